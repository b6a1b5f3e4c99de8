// One displayed city, and the main window's 32 slots of the current display
// list. Walks over the slots start at slot 1 and end at the first slot whose
// Name is empty; slot 32 always stays empty.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "cities/cityzone.h"

namespace zn {

struct TCityData {
    QString Name;                // label (columns 1-32) before its first comma, or the
                                 // city's name in the user's language (ResolveCityList)
    std::int32_t Latitude = 0;   // whole degrees, north positive
    std::int32_t Longitude = 0;  // whole degrees, west positive
    double UtcOffset = 0.0;      // standard offset from UTC, in days
    std::int32_t DstRule = 0;    // daylight-saving rule code
    std::int32_t MapX = 0;       // set by the map drawing
    std::int32_t MapY = 0;       // set by the map drawing
    QString TimeText;            // local time and date, set by the map drawing
    double LocalTime = 0.0;      // the local date-time TimeText shows, set with it
    CityZone Zone;               // the row's time zone, when the database holds it
    // The row's exact position, where it has one (a city added from the
    // world atlas): the map's dot goes there rather than to whole degrees.
    bool HasExactPosition = false;
    double ExactLatitude = 0.0;   // degrees, north positive
    double ExactLongitude = 0.0;  // degrees, west positive
};

// Where the map's dot of `city` goes, in degrees: north positive, west positive.
inline double DotLatitude(const TCityData& city) noexcept {
    return city.HasExactPosition ? city.ExactLatitude : city.Latitude;
}
inline double DotLongitude(const TCityData& city) noexcept {
    return city.HasExactPosition ? city.ExactLongitude : city.Longitude;
}

inline constexpr int kCitySlotCount = 32;
inline constexpr int kMaxDisplayedCities = kCitySlotCount - 1;

// Slot n, counted from 1, is element n - 1.
using TCitySlots = std::array<TCityData, kCitySlotCount>;

}  // namespace zn
