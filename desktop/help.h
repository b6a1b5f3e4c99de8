// The help the "?" buttons open.
#pragma once

#include <string>

namespace zn {

// Asks the desktop to open `helpFile` ("zonaria.chm") when it exists, else the
// HTML manual shipped with the program. A missing manual is still handed to
// the desktop, whose opener reports it; nothing is reported here. Returns
// whether the desktop took the request.
bool OpenHelp(const std::string& helpFile, const std::string& manualFile);

}  // namespace zn
