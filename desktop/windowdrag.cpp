/*
 * Hands a left press to the window system's own move and, where that does not start, moves the
 * window itself from an event filter on the watched handles.
 */
#include "desktop/windowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zn {

TWindowDrag::TWindowDrag(QWidget* window) : QObject(window), window_(window) {}

void TWindowDrag::Watch(QWidget* handle) {
    handle->installEventFilter(this);
}

void TWindowDrag::Start(QMouseEvent* press) {
    if (press->button() != Qt::LeftButton) return;
    if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove()) return;
    dragging_ = true;
    // Stays fixed for the whole drag: a press at (110, 70) on a window at (100, 50) stores (10,
    // 20).
    offset_ = press->globalPosition().toPoint() - window_->pos();
}

bool TWindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (dragging_) {
        if (event->type() == QEvent::MouseMove) {
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zn
