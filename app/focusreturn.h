// Where the keyboard's focus goes when a window of the program closes that
// was opened from the main window, its tray menu or a shortcut (the
// calendar, the settings, the planner): back to the program's window that
// was active before it opened, else to the main window. A main window in the
// tray or on the taskbar stays there, and the desktop keeps the focus where
// it has it: nothing is brought forward.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zn {

class FocusReturn {
public:
    // Notes the active window now; `mainWindow` must outlive this or be
    // destroyed with its QPointer noticing.
    explicit FocusReturn(QWidget* mainWindow);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> before_;
};

}  // namespace zn
