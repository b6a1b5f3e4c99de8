// Utilities shared by every subsystem: the settings file's reader and writer,
// the shell's "open", the system folder and file sizes.
#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zn {

// The value of key in section of the settings file, at most 259 characters;
// `def` when the file, the section or the key is missing.
std::string ReadSetting(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view def);

// Whether the settings file holds `section`, even an empty one.
bool SettingsSectionExists(const std::string& file, std::string_view section);

// Writes key in section; false when the write failed (nobody is told).
bool WriteSetting(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value);

// Lets the writes of the settings file, batched or not, make its missing
// folder and those above it up to `base`, each readable by the user alone: an
// installed copy's folder under the user's configuration folder appears with
// the first setting stored. `base` must exist and is never made; an empty one
// makes nothing.
void AllowSettingsFolder(const std::string& file, const std::string& base);

// Asks the desktop to carry out `verb` on `file`: a document or folder path, or
// a web address. Parameters and working folder are accepted for the callers'
// sake; the desktop's opener takes neither. Failures are not reported to the
// user.
bool ShellOpen(const QString& verb, const QString& file, const QString& parameters = {},
               const QString& folder = {});

// Tests replace the desktop's opener; an empty function restores it.
void SetShellOpenHandler(std::function<bool(const QUrl&)> handler);

// The folder of the system's tools, without a trailing separator.
std::string SystemDirectory();

// Size in bytes of the first regular file that path names; the last path
// component may hold the wildcards * and ?. 0 when nothing matches.
std::int64_t FileSizeOf(const std::string& path);

// Whether `path` names a regular file (through any symbolic link).
bool IsRegularFile(const std::string& path);

// Size in bytes of the regular file at exactly `path`, whatever characters its
// name holds (a Linux name may contain * and ?); 0 when there is none.
std::int64_t ExactFileSize(const std::string& path);

}  // namespace zn
