#include "desktop/accessiblenames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

namespace zn {

namespace {

// The name last given from a caption, so that a name the program gave is
// told from it.
constexpr const char* kNameFromCaption = "znNameFromCaption";

bool IsPlainText(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// Whether Qt names `widget` from a caption of its own: a button's text, a
// group box's title, or a label's text (of which only a label that leads to
// a control holds a mnemonic). Sets `caption` when so.
bool CaptionOf(const QWidget* widget, QString* caption) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        *caption = button->text();
        return true;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        *caption = group->title();
        return true;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->buddy() && IsPlainText(*label)) *caption = label->text();
        return true;
    }
    return false;
}

// Gives `widget` the name `words` (none: Qt's own again), unless the program
// named it itself.
void FollowCaption(QWidget* widget, const QString& words) {
    const QString name = widget->accessibleName();
    const QVariant given = widget->property(kNameFromCaption);
    const bool ours = given.isValid() && name == given.toString();
    if (!name.isEmpty() && !ours) return;
    if (name == words) return;
    widget->setProperty(kNameFromCaption, words.isEmpty() ? QVariant() : QVariant(words));
    widget->setAccessibleName(words);
}

}  // namespace

QString WithoutMnemonic(const QString& caption) {
    // "(&N)", "（&N）", " (&N)": the whole mark goes, with one blank before it.
    static const QRegularExpression kBracketed(
        QStringLiteral("[ \\x{00A0}\\x{3000}]?[(\\x{FF08}]&[^&\\s][)\\x{FF09}]"));
    QString marked = caption;
    marked.remove(kBracketed);
    QString words;
    words.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        // "&X" gives "X" and "&&" gives "&"; a last "&" stays.
        if (marked[i] == u'&' && i + 1 < marked.size()) ++i;
        words += marked[i];
    }
    return words;
}

void NameByCaption(QWidget* widget) {
    QString caption;
    if (!widget || !CaptionOf(widget, &caption)) return;
    const QString words = caption.contains(u'&') ? WithoutMnemonic(caption) : QString();
    FollowCaption(widget, words);
    // A control that a label leads to is named by the label, unless it has a
    // caption of its own.
    const auto* label = qobject_cast<const QLabel*>(widget);
    QString own;
    if (label && label->buddy() && !CaptionOf(label->buddy(), &own))
        FollowCaption(label->buddy(), words);
}

void NameByCaptions(QWidget* root) {
    if (!root) return;
    NameByCaption(root);
    for (QWidget* widget : root->findChildren<QWidget*>()) NameByCaption(widget);
}

}  // namespace zn
