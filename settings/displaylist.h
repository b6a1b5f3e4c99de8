// The display lists in the settings file: for each map view an ordered list of
// city labels, kept as keys "City 1", "City 2", ... of the view's section and
// ended by the first empty or missing value.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settingsfile.h"

namespace zn {

// The most entries a display list holds: one fewer than the main window's
// city slots, so that the last slot always stays empty.
inline constexpr int kMaxDisplayListEntries = 31;

// The display-list sections: views 3 and 4 have their own, every other view
// shares the world's.
inline constexpr std::string_view kWorldCitiesSection = "World Cities";
struct ViewSection {
    int mapView;
    std::string_view section;
};
inline constexpr std::array<ViewSection, 2> kOwnListSections = {{
    {3, "EU Cities"},
    {4, "USA Cities"},
}};

// The settings section of a map view's display list: "EU Cities" for view 3,
// "USA Cities" for view 4, "World Cities" for every other value.
std::string CityListSection(int mapView);

// The key of entry n of a display list: "City n".
std::string CityListKey(int n);

// The entries of `section`, up to but not including the first empty or
// missing value, and at most kMaxDisplayListEntries of them.
std::vector<std::string> ReadDisplayList(const std::string& settingsFile, std::string_view section);

// Writes the keys 1 to k with the k entries in order, then key k + 1 with an
// empty value, which ends the list for every reader. Only the first
// kMaxDisplayListEntries entries are written. Failed writes are not reported.
void WriteDisplayList(const std::string& settingsFile, std::string_view section,
                      const std::vector<std::string>& entries);
// The same, held in `batch`.
void WriteDisplayList(SettingsBatch& batch, std::string_view section,
                      const std::vector<std::string>& entries);

}  // namespace zn
