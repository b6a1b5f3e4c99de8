#include "desktop/linklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/focusmark.h"
#include "desktop/shell.h"

namespace zn {

namespace {

// A link's face: blue and underlined, in the face of the window around it.
void LookLikeALink(QLabel& label) {
    QFont underlined;
    underlined.setUnderline(true);  // the rest follows the parent's face
    label.setFont(underlined);
    QPalette blue = label.palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(blue);
    label.setCursor(Qt::PointingHandCursor);
}

bool IsActivationKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Space;
}

class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) {
            const QString given = widget()->accessibleName();
            return given.isEmpty() ? Link()->text() : given;
        }
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            Link()->Activate();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TLinkLabel* Link() const { return static_cast<TLinkLabel*>(widget()); }
};

QAccessibleInterface* LinkFactory(const QString& /*className*/, QObject* object) {
    auto* link = qobject_cast<TLinkLabel*>(object);
    return link ? new LinkInterface(link) : nullptr;
}

}  // namespace

bool IsLinkAddress(const QUrl& address) {
    if (!address.isValid()) return false;
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !address.host().isEmpty();
    return scheme == QLatin1String("mailto") && !address.path().isEmpty();
}

bool OpenLinkAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return IsLinkAddress(url) && ShellOpen(QStringLiteral("open"), url.toString());
}

// The text is set once the link is a link: QLabel's own constructor would
// tell a listening screen reader of it while the object is still a plain
// label, which would keep a label's interface.
TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // Screen readers find a link, not the label Qt would make of it.
    QAccessible::installFactory(&LinkFactory);
    setTextFormat(Qt::PlainText);
    setText(text);
    // Tab reaches it; a click gives it no focus frame.
    setFocusPolicy(Qt::TabFocus);
    LookLikeALink(*this);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    if (IsActivationKey(*event)) {
        event->accept();
        Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Activate();
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusFrame(painter, *this, rect());
}

}  // namespace zn
