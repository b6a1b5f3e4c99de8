// What a world clock answers at a glance about a displayed city at one
// instant: how far ahead of the PC it is, which day it is there, and its
// zone's name and offset. Computed from a city's local time (its zone, or
// its offset and daylight-saving rule) and the PC's; nothing here reads the
// clock.
#pragma once

#include <QString>
#include <cstdint>

#include "cities/citydata.h"
#include "core/datetime.h"

namespace zn {

// One instant seen from the PC: UTC and the PC's local date-time then.
struct Moment {
    TDateTime utc = 0.0;
    TDateTime pcLocal = 0.0;
};

struct CityGlance {
    TDateTime local = 0.0;      // the city's local date-time
    int utcOffsetSeconds = 0;   // the city's offset from UTC, east positive
    int differenceSeconds = 0;  // the city's offset minus the PC's: ahead positive
    int dayDifference = 0;      // the city's date minus the PC's, in days
    QString abbreviation;       // "JST"; empty for numeric names and rows without a zone
};

// city at `moment`: its local time from CityLocalTime (cities/localtime.h).
CityGlance GlanceAt(const TCityData& city, const Moment& moment);
// The city's offset from UTC in whole minutes' seconds at the instant
// utcMSecs, east positive: as its local time has it.
int CityOffsetSecondsAt(const TCityData& city, std::int64_t utcMSecs);

// The texts, in the user's language. A minus sign is U+2212.
// "+9 h", "−5 h 30 min", "+45 min"; "same time as here" for none.
QString DifferenceText(int differenceSeconds);
// "9 hours ahead", "5 hours 30 minutes behind", "same time as here".
QString SpokenDifference(int differenceSeconds);
// "tomorrow", "yesterday", "2 days later"...; empty for the PC's own date.
QString DayDifferenceText(int dayDifference);
// "UTC+9", "UTC−3:30", "UTC".
QString UtcOffsetText(int utcOffsetSeconds);
// The zone's part of a hint: "JST (UTC+9)", or "UTC+4" when it has no name.
QString ZoneText(const CityGlance& glance);

}  // namespace zn
