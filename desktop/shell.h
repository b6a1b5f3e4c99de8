// The desktop shell's services: "open" for documents, folders and web
// addresses, the system folder, and checks of files.
#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>

namespace zn {

// Asks the desktop to carry out `verb` on `file`: a document or folder path, or
// a web address. Parameters and working folder are accepted for the callers'
// sake; the desktop's opener takes neither. Failures are not reported to the
// user.
bool ShellOpen(const QString& verb, const QString& file, const QString& parameters = {},
               const QString& folder = {});

// Whether the desktop has a program for documents of `mimeType`
// ("text/html"): its default one (xdg-mime), or a $BROWSER. Where the
// opener is replaced, the replacement answers in ShellOpen.
bool DesktopOpens(const QString& mimeType);

// Tests replace the desktop's opener; an empty function restores it.
void SetShellOpenHandler(std::function<bool(const QUrl&)> handler);

// The folder of the system's tools, without a trailing separator.
std::string SystemDirectory();

// Whether `path` names a regular file (through any symbolic link).
bool IsRegularFile(const std::string& path);

// Size in bytes of the regular file at exactly `path`, whatever characters its
// name holds (a Linux name may contain * and ?); 0 when there is none.
std::int64_t ExactFileSize(const std::string& path);

}  // namespace zn
