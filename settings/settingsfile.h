// The settings file's reader and writer: every setting goes through these, so
// that the INI engine's rules (core/inifile.h) hold for all of them, and its
// store's (core/filestore.h) for every write.
#pragma once

#include <string>
#include <string_view>

#include "core/inifile.h"

namespace zn {

// The value of key in section of the settings file, at most 259 characters;
// `def` when the file, the section or the key is missing.
std::string ReadSetting(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view def);

// Whether the settings file holds `section`, even an empty one.
bool SettingsSectionExists(const std::string& file, std::string_view section);

// Writes key in section; false when the write failed, and then `failure`,
// when given, says why.
bool WriteSetting(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value, ini::WriteFailure* failure = nullptr);

// Writes to the settings file held and stored together, in one replacement of
// the file: at Commit, before a read through the batch, and when it ends.
// Its Write follows WriteSetting's rule, its Read ReadSetting's.
using SettingsBatch = ini::WriteBatch;

// Lets the writes of the settings file, batched or not, make its missing
// folder and those above it up to `base`, each readable by the user alone: an
// installed copy's folder under the user's configuration folder appears with
// the first setting stored. `base` must exist and is never made; an empty one
// makes nothing.
void AllowSettingsFolder(const std::string& file, const std::string& base);

// Removes the copies that writes of `file` cut short (the program killed
// mid-write) left in its folder: this user's own, older than a minute
// (ini::RemoveLeftoverCopies). Start-up calls it for each file it writes so.
void RemoveLeftoverCopies(const std::string& file);

// Whether a failed store of the clock update's status is shown to the user.
// An update asked for by hand always shows it: someone waits for its answer.
// A scheduled one runs with nobody there, every few hours, so only the
// failure that ends a run of stored statuses is shown; those after it stay
// quiet until a store succeeds again. A full disk thus brings one box, not
// one per interval.
class StatusStoreNotice {
public:
    // After each status store: true when its failure is to be shown.
    bool ShowAfter(bool stored, bool byHand);

private:
    bool lastStored_ = true;
};

}  // namespace zn
