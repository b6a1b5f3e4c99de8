// The window's own state as it moves between the screen, the taskbar and the
// tray. It is minimised only while it sits in the tray.
#include "clockface/clockface.h"

namespace zn {

WindowMove ClockFace::Minimize(const std::function<bool()>& hideInTray) {
    // To the taskbar also while no tray runs to hold the icon.
    if (Settings.TrayMode && hideInTray()) {
        EnteredTray();
        return WindowMove::ToTray;
    }
    return WindowMove::ToTaskbar;
}

WindowMove ClockFace::ToggleRestore(const std::function<bool()>& hideInTray) {
    if (WindowState != TWindowState::wsNormal) {
        WindowState = TWindowState::wsNormal;
        return WindowMove::Restored;
    }
    if (hideInTray()) {
        EnteredTray();
        return WindowMove::ToTray;
    }
    return WindowMove::ToTaskbar;
}

bool ClockFace::SwitchTrayMode(bool on) {
    Settings.TrayMode = on;
    return !on && InTray();
}

bool ClockFace::TrayLost(const std::function<bool()>& trayHostAvailable) const {
    return InTray() && !trayHostAvailable();
}

}  // namespace zn
