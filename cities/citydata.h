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
    QString Name;                // label (columns 1-32) before its first comma
    std::int32_t Latitude = 0;   // whole degrees, north positive
    std::int32_t Longitude = 0;  // whole degrees, west positive
    double UtcOffset = 0.0;      // standard offset from UTC, in days
    std::int32_t DstRule = 0;    // daylight-saving rule code
    std::int32_t MapX = 0;       // set by the map drawing
    std::int32_t MapY = 0;       // set by the map drawing
    QString TimeText;            // local time and date, set by the map drawing
    CityZone Zone;               // the row's time zone, when the database holds it
};

inline constexpr int kCitySlotCount = 32;
inline constexpr int kMaxDisplayedCities = kCitySlotCount - 1;

// Slot n, counted from 1, is element n - 1.
using TCitySlots = std::array<TCityData, kCitySlotCount>;

}  // namespace zn
