#include "settings/settingsfile.h"

#include <unistd.h>

#include <chrono>

#include "core/filestore.h"

namespace zn {

std::string ReadSetting(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view def) {
    return ini::ReadString(file, section, key, def);
}

bool SettingsSectionExists(const std::string& file, std::string_view section) {
    return ini::SectionExists(file, section);
}

bool WriteSetting(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value, ini::WriteFailure* failure) {
    return ini::WriteString(file, section, key, value, failure);
}

void AllowSettingsFolder(const std::string& file, const std::string& base) {
    ini::AllowFolderMaking(file, base);
}

void RemoveLeftoverCopies(const std::string& file) {
    if (!file.empty())
        ini::RemoveLeftoverCopies(file, std::chrono::system_clock::now(), ::geteuid());
}

bool StatusStoreNotice::ShowAfter(bool stored, bool byHand) {
    const bool show = !stored && (byHand || lastStored_);
    lastStored_ = stored;
    return show;
}

}  // namespace zn
