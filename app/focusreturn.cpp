#include "app/focusreturn.h"

#include <QApplication>

namespace zn {

namespace {

bool Shown(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

}  // namespace

FocusReturn::FocusReturn(QWidget* mainWindow)
    : mainWindow_(mainWindow), before_(QApplication::activeWindow()) {}

FocusReturn::~FocusReturn() {
    QWidget* to = Shown(before_) ? before_.data() : nullptr;
    if (!to && Shown(mainWindow_)) to = mainWindow_.data();
    // Without a window manager nothing else gives the focus back: X leaves
    // it with no window once the closed one goes.
    if (to && !to->isActiveWindow()) to->activateWindow();
}

}  // namespace zn
