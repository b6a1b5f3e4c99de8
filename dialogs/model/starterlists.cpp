#include "dialogs/model/starterlists.h"

#include "settings/displaylist.h"
#include "settings/settingsfile.h"

namespace zn {

const std::vector<std::string>& StarterList(std::string_view section) {
    // Spread so that the two-line labels keep clear of each other on each
    // view's 316 x 158 map.
    static const std::vector<std::string> world = {
        "Honolulu, Hawaii",   "Los Angeles, California",
        "New York, New York", "Rio de Janeiro, Brazil",
        "London, England",    "Cairo, Egypt",
        "Moscow, Russia",     "Johannesburg, South Africa",
        "New Delhi, India",   "Singapore, Singapore",
        "Tokyo, Japan",       "Sydney, Australia",
    };
    // Europe and central Asia: 20 W to 100 E, 10 N to 70 N.
    static const std::vector<std::string> europe = {
        "Lisbon, Portugal", "London, England",   "Rome, Italy",        "Stockholm, Sweden",
        "Athens, Greece",   "Cairo, Egypt",      "Moscow, Russia",     "Jeddah, Saudi Arabia",
        "Tehran, Iran",     "Karachi, Pakistan", "Almaty, Kazakhstan", "Novosibirsk, Russia",
    };
    // North America: 170 W to 50 W, 20 N to 80 N.
    static const std::vector<std::string> northAmerica = {
        "Anchorage, Alaska",  "Vancouver, Canada",     "San Francisco, California",
        "Phoenix, Arizona",   "Denver, Colorado",      "Winnipeg, Canada",
        "Houston, Texas",     "Saint Louis, Missouri", "Atlanta, Georgia",
        "New York, New York", "Halifax, Nova Scotia",
    };
    if (section == CityListSection(3)) return europe;
    if (section == CityListSection(4)) return northAmerica;
    return world;
}

CityListReader DisplayListReader(const std::string& settingsFile, std::string_view section) {
    return [list = DisplayListOrStarter(settingsFile, section)](int n) {
        return n >= 1 && static_cast<std::size_t>(n) <= list.size()
                   ? list[static_cast<std::size_t>(n - 1)]
                   : std::string();
    };
}

std::vector<std::string> DisplayListOrStarter(const std::string& settingsFile,
                                              std::string_view section) {
    if (!SettingsSectionExists(settingsFile, section)) return StarterList(section);
    return ReadDisplayList(settingsFile, section);
}

}  // namespace zn
