#include "settings/settingsfile.h"

namespace zn {

std::string ReadSetting(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view def) {
    return ini::ReadString(file, section, key, def);
}

bool SettingsSectionExists(const std::string& file, std::string_view section) {
    return ini::SectionExists(file, section);
}

bool WriteSetting(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    return ini::WriteString(file, section, key, value);
}

void AllowSettingsFolder(const std::string& file, const std::string& base) {
    ini::AllowFolderMaking(file, base);
}

}  // namespace zn
