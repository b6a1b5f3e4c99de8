// The help the "?" buttons, F1 and the dialogs' Help buttons open.
#pragma once

#include <string>

class QWidget;

namespace zn {

// Asks the desktop to open `helpFile` ("zonaria.chm") when it exists, else the
// HTML manual shipped with the program. Where the desktop has nothing to
// show the manual with, or its opener refuses, the manual opens in the
// program's own viewer, a window of `owner`'s. Returns whether the desktop
// took the request (false when the program's viewer shows it).
bool OpenHelp(const std::string& helpFile, const std::string& manualFile, QWidget* owner);

}  // namespace zn
