// Finding texts a user sees that were never marked for translation. A
// pseudo-translation wraps every text that goes through Qt's translation in
// marks; whatever a window then shows without the marks never went through
// it. The caller says which unmarked texts are data (city names, times,
// numbers, file names) rather than the program's own words.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace zn::test {

inline const QString kMarkOpen = QStringLiteral("\u27E6");   // ⟦
inline const QString kMarkClose = QStringLiteral("\u27E7");  // ⟧

// Translates every text into itself between the marks; the layout direction
// stays left to right.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) return QStringLiteral("LTR");
        Q_UNUSED(context);
        return kMarkOpen + QString::fromUtf8(source) + kMarkClose;
    }
};

// Whether every word of `text` lies between the marks (a text may join a
// marked text with data, e.g. "⟦Version⟧ 1.0": the data part must pass
// isData).
inline bool IsMarked(const QString& text, const std::function<bool(const QString&)>& isData) {
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kMarkOpen[0]) {
            ++depth;
            rest += QLatin1Char(' ');
        } else if (c == kMarkClose[0]) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0) {
            rest += c;
        }
    }
    // What stands outside the marks: nothing but blanks, punctuation and data.
    const QString outside = rest.simplified();
    if (outside.isEmpty()) return true;
    static const QRegularExpression kNoWords(QStringLiteral("^[\\s\\p{P}\\p{S}\\d]*$"));
    if (kNoWords.match(outside).hasMatch()) return true;
    return isData && isData(outside);
}

// Every text `root` and its children show (window titles, captions, labels,
// tool tips, list and combo items, tab texts, menu items, accessible names
// and descriptions) that is not marked; "where: text" each.
inline QStringList UnmarkedTexts(QWidget* root,
                                 const std::function<bool(const QString&)>& isData = {}) {
    QStringList found;
    const auto check = [&](const QObject* where, const char* what, const QString& text) {
        QString plain = text;
        if (Qt::mightBeRichText(plain)) {
            QTextDocument doc;
            doc.setHtml(plain);
            plain = doc.toPlainText();
        }
        plain.remove(QLatin1Char('&'));  // mnemonics
        if (!plain.trimmed().isEmpty() && !IsMarked(plain, isData))
            found << QStringLiteral("%1 %2 %3: %4")
                         .arg(QString::fromLatin1(where->metaObject()->className()),
                              where->objectName(), QString::fromLatin1(what), plain);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow()) check(w, "title", w->windowTitle());
        check(w, "tool tip", w->toolTip());
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) check(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) check(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(w, "placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) check(w, "tab", t->tabText(i));
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) check(w, "item", c->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) check(w, "item", list->item(i)->text());
        for (QAction* a : w->actions()) {
            check(a, "action", a->text());
            check(a, "action tip", a->toolTip() == a->text() ? QString() : a->toolTip());
        }
        if (auto* m = qobject_cast<QMenu*>(w)) check(w, "menu", m->title());
    }
    return found;
}

}  // namespace zn::test
