#include "desktop/image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace zn {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture, const QImage& shown) {
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    // A shown picture with transparency keeps it: it is the window's outline.
    shown_ = shown.isNull() || shown.hasAlphaChannel()
                 ? shown
                 : shown.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, ShownPicture());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    emit mouseDown(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    emit paint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event);
}
void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event);
}
void TPaintBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
    emit wheel(event);
}
void TPaintBox::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit keyPress(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

}  // namespace zn
