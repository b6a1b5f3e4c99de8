#include "cities/displaylist.h"

#include <algorithm>

#include "app/utils.h"
#include "cities/citydata.h"
#include "cities/citylist.h"

namespace zn {

std::vector<std::string> ReadDisplayList(const std::string& settingsFile,
                                         std::string_view section) {
    std::vector<std::string> entries;
    for (int n = 1; n <= kMaxDisplayedCities; ++n) {
        std::string value = ReadSetting(settingsFile, section, CityListKey(n), "");
        if (value.empty()) break;
        entries.push_back(std::move(value));
    }
    return entries;
}

void WriteDisplayList(const std::string& settingsFile, std::string_view section,
                      const std::vector<std::string>& entries) {
    const int k = std::min<int>(static_cast<int>(entries.size()), kMaxDisplayedCities);
    for (int n = 1; n <= k; ++n)
        WriteSetting(settingsFile, section, CityListKey(n),
                     entries[static_cast<std::size_t>(n - 1)]);
    WriteSetting(settingsFile, section, CityListKey(k + 1), "");
}

}  // namespace zn
