// The display lists a first start shows: a view whose list was never saved
// (its section is missing from the settings file) shows a dozen well-spread
// cities of the built-in table instead of an empty map. A section that exists
// is the user's list, used as it is even when empty. Nothing is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cities/citylist.h"

namespace zn {

// The starter list of a display-list section ("World Cities", "EU Cities",
// "USA Cities"); the world's list for any other name.
const std::vector<std::string>& StarterList(std::string_view section);

// Entry n of the list DisplayListOrStarter gives, read when the reader is
// made: the reader ResolveCityList takes.
CityListReader DisplayListReader(const std::string& settingsFile, std::string_view section);

// The whole display list of `section` in list order (at most 31 entries, up to
// the first empty one), from the settings file or the starter list.
std::vector<std::string> DisplayListOrStarter(const std::string& settingsFile,
                                              std::string_view section);

}  // namespace zn
