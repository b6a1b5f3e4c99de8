// Starting with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/zonaria.desktop, that runs this copy of the
// program. The entry itself is the truth of the setting, not the settings
// file: the desktop's own tools may remove or disable it.
#pragma once

#include <string>

#include "core/filestore.h"

namespace zn {

// The Exec value that runs `program` (a path) as it is: quoted by the
// desktop entry rules, so that spaces, quotes, "$", "`", "\" and "%" in the
// path reach the program untouched and start nothing else.
std::string DesktopExecFor(const std::string& program);
// The whole autostart entry for `program`.
std::string AutostartEntryText(const std::string& program);

// Whether `entryFile` starts `program` at login: it exists, runs exactly
// that program, and is neither hidden nor switched off (Hidden=true,
// X-GNOME-Autostart-enabled=false).
bool StartsAtLogin(const std::string& entryFile, const std::string& program);
// Writes the entry (on) or removes it (off), leaving an entry that starts
// another copy alone when turned off. False when the file could not be
// written or removed; then `failure`, when given, says why.
bool SetStartAtLogin(const std::string& entryFile, const std::string& program, bool on,
                     ini::WriteFailure* failure = nullptr);

}  // namespace zn
