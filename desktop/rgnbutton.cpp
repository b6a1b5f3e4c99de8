#include "desktop/rgnbutton.h"

#include <QKeyEvent>
#include <QPainter>

#include "desktop/focusmark.h"

namespace zn {

TEzRgnBtn::TEzRgnBtn(QWidget* parent) : QAbstractButton(parent) {
    // A click leaves the focus where it was; Tab brings it here.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void TEzRgnBtn::SetPicIdle(const QImage& pic) {
    idle_ = pic;
    FitToPicture();
}
void TEzRgnBtn::SetPicUp(const QImage& pic) {
    up_ = pic;
    update();
}
void TEzRgnBtn::SetPicDown(const QImage& pic) {
    down_ = pic;
    update();
}
void TEzRgnBtn::SetPicDisabled(const QImage& pic) {
    disabled_ = pic;
    update();
}
void TEzRgnBtn::SetPaintMode(PaintMode mode) {
    mode_ = mode;
    update();
}

const QImage& TEzRgnBtn::CurrentPicture() const {
    if (!isEnabled() && !disabled_.isNull()) return disabled_;
    if (isDown() && !down_.isNull()) return down_;
    if (hovered_ && !up_.isNull()) return up_;
    return idle_;
}

// A picture for a denser screen (devicePixelRatio above 1) covers fewer
// logical pixels than it has.
QSize TEzRgnBtn::sizeHint() const {
    return idle_.isNull() ? QSize(0, 0) : idle_.deviceIndependentSize().toSize();
}

void TEzRgnBtn::FitToPicture() {
    if (!idle_.isNull()) resize(idle_.deviceIndependentSize().toSize());
    update();
}

void TEzRgnBtn::paintEvent(QPaintEvent*) {
    const QImage& pic = CurrentPicture();
    if (pic.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, mode_ == PaintMode::Normal ? Opaque(pic) : Keyed(pic));
    if (ShowsFocusMark()) {
        // Black and white dots in turn read on any skin.
        const QRect mark = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}

void TEzRgnBtn::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = KeyboardMarkAfter(event->reason(), keyboardFocus_);
    QAbstractButton::focusInEvent(event);
    update();
}

void TEzRgnBtn::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

void TEzRgnBtn::keyPressEvent(QKeyEvent* event) {
    // Space presses on its own (QAbstractButton); Enter too, as on a dialog's
    // buttons. Queued, so that a modal window it opens starts after the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TEzRgnBtn::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TEzRgnBtn::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QImage TEzRgnBtn::Opaque(const QImage& pic) {
    return pic.convertToFormat(QImage::Format_RGB32);
}

QImage TEzRgnBtn::Keyed(const QImage& pic) {
    QImage out = pic.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, 0);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (row[x] == key) row[x] = 0;
    }
    return out;
}

}  // namespace zn
