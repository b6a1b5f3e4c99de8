#include "cities/citylist.h"

#include "app/utils.h"

namespace zn {

std::string CityListSection(int mapView) {
    switch (mapView) {
        case 3:
            return "EU Cities";
        case 4:
            return "USA Cities";
        default:
            return "World Cities";
    }
}

std::string CityListKey(int n) {
    return "City " + std::to_string(n);
}

int FindCityRow(const CityTable& table, QStringView label) noexcept {
    for (int i = table.Count() - 1; i >= 0; --i) {
        if (RowLabel(table.Row(i)) == label) return i;
    }
    return -1;
}

void ResolveCityList(const CityTable& table, const CityListReader& readEntry,
                     TCitySlots& citySlots) {
    citySlots.fill(TCityData{});
    for (int n = 1; n <= kMaxDisplayedCities; ++n) {
        const std::string value = readEntry(n);
        if (value.empty()) break;
        const int row = FindCityRow(table, QString::fromUtf8(value));
        if (row >= 0) citySlots[static_cast<std::size_t>(n - 1)] = CityFromRow(table.Row(row));
    }
}

void ResolveCityList(const CityTable& table, const std::string& settingsFile,
                     std::string_view section, TCitySlots& citySlots) {
    ResolveCityList(
        table, [&](int n) { return ReadSetting(settingsFile, section, CityListKey(n), ""); },
        citySlots);
}

}  // namespace zn
