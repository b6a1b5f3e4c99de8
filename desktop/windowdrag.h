// Moving a frameless window by a press on its picture: the window manager
// moves it where it can; without one, the window follows the pointer itself.
#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace zn {

class TWindowDrag : public QObject {
public:
    // Drags `window`; presses on any of its handles (see Watch) start a drag.
    explicit TWindowDrag(QWidget* window);

    // The pointer's moves and release over `handle` carry a drag it started.
    void Watch(QWidget* handle);
    // A left press on a handle: the drag starts.
    void Start(QMouseEvent* press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool dragging_ = false;
    QPoint offset_;  // from the window's place to the pointer
};

}  // namespace zn
