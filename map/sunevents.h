// The Sun seen from a place on the ground: its altitude at an instant, and
// the day's sunrise and sunset. The Sun's place in the sky comes from the
// NOAA solar calculator's formulas (after Meeus, Astronomical Algorithms),
// taken at each event's own instant rather than once for the day. Nothing
// here reads the clock.
//
// LONGITUDES ARE WEST POSITIVE, as everywhere on the map and in the city rows
// (DotLongitude): Berlin is at -13.4, New York at +74.0. Latitudes are north
// positive. Both are in degrees: a latitude within [-90, 90] and a finite
// longitude, as the city rows are checked to hold.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/datetime.h"

namespace zn {

// The altitude of sunrise and sunset, in degrees: the upper limb of the Sun
// on a sea horizon under a standard atmosphere (34' of refraction plus the
// Sun's 16' half-diameter).
inline constexpr double kSunriseAltitude = -0.833;

// The altitude of the Sun's centre above the horizon in degrees [-90, 90],
// geometric (no refraction), at the instant utcMSecs (milliseconds since
// 1970-01-01 UTC) from the place at latitudeNorth and longitudeWest. It is
// day there while this is kSunriseAltitude or more: the line that sunrise and
// sunset cross.
double SunAltitude(std::int64_t utcMSecs, double latitudeNorth, double longitudeWest) noexcept;

enum class SunDayKind {
    RisesOrSets,  // the Sun crosses kSunriseAltitude at least once that day
    UpAllDay,     // no crossing; above it all day (polar day)
    DownAllDay,   // no crossing; below it all day (polar night)
};

struct SunDay {
    // Absent when the Sun does not rise, or does not set, within the day:
    // near the polar circles a day can hold one without the other. When it
    // holds two of one (a few days a year, as a sunset near midnight crosses
    // it), the first sunrise and the last sunset are given.
    std::optional<std::int64_t> SunriseUtcMSecs;
    std::optional<std::int64_t> SunsetUtcMSecs;
    SunDayKind Kind = SunDayKind::RisesOrSets;
};

// The place's UTC offset in seconds (east positive, +3600 for CET) at the
// instant utcMSecs; CityZone::OffsetSecondsAt has this shape. Offsets beyond
// 15 hours either way are taken as 15.
using UtcOffsetAt = std::function<int(std::int64_t utcMSecs)>;

// The instants, in milliseconds since 1970-01-01 UTC, at which the Sun's upper
// limb rises above and sets below the horizon (kSunriseAltitude) within the
// local calendar day localDate of the place: from its first instant to the
// first instant of the next day, read through offsetSecondsAt. That day can
// last 23 or 25 hours on a daylight-saving switch, and starts at the first
// instant after a clock change when local midnight is skipped.
SunDay SunEventsOn(CivilDate localDate, double latitudeNorth, double longitudeWest,
                   const UtcOffsetAt& offsetSecondsAt);

}  // namespace zn
