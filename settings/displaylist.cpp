#include "settings/displaylist.h"

#include <algorithm>
#include <functional>

namespace zn {

namespace {

using KeyWriter = std::function<void(const std::string& key, const std::string& value)>;

void WriteEntries(const std::vector<std::string>& entries, const KeyWriter& write) {
    const int k = std::min<int>(static_cast<int>(entries.size()), kMaxDisplayListEntries);
    for (int n = 1; n <= k; ++n) write(CityListKey(n), entries[static_cast<std::size_t>(n - 1)]);
    write(CityListKey(k + 1), "");
}

}  // namespace

std::string CityListSection(int mapView) {
    for (const ViewSection& own : kOwnListSections)
        if (own.mapView == mapView) return std::string(own.section);
    return std::string(kWorldCitiesSection);
}

std::string CityListKey(int n) {
    return "City " + std::to_string(n);
}

std::vector<std::string> ReadDisplayList(const std::string& settingsFile,
                                         std::string_view section) {
    std::vector<std::string> entries;
    for (int n = 1; n <= kMaxDisplayListEntries; ++n) {
        std::string value = ReadSetting(settingsFile, section, CityListKey(n), "");
        if (value.empty()) break;
        entries.push_back(std::move(value));
    }
    return entries;
}

void WriteDisplayList(const std::string& settingsFile, std::string_view section,
                      const std::vector<std::string>& entries) {
    WriteEntries(entries, [&](const std::string& key, const std::string& value) {
        WriteSetting(settingsFile, section, key, value);
    });
}

void WriteDisplayList(SettingsBatch& batch, std::string_view section,
                      const std::vector<std::string>& entries) {
    WriteEntries(entries, [&](const std::string& key, const std::string& value) {
        batch.Write(section, key, value);
    });
}

}  // namespace zn
