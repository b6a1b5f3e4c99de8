// Reading and writing a map view's display list in the settings file: keys
// "City 1", "City 2", ... of the view's section, ended by the first empty or
// missing value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zn {

// The entries of `section`, up to but not including the first empty or
// missing value, and at most kMaxDisplayedCities of them.
std::vector<std::string> ReadDisplayList(const std::string& settingsFile, std::string_view section);

// Writes the keys 1 to k with the k entries in order, then key k + 1 with an
// empty value, which ends the list for every reader. Only the first
// kMaxDisplayedCities entries are written. Failed writes are not reported.
void WriteDisplayList(const std::string& settingsFile, std::string_view section,
                      const std::vector<std::string>& entries);

}  // namespace zn
