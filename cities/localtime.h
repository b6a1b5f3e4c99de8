// The PC's offset from UTC and, with the daylight-saving rules, every city's
// local time. Offsets are in days (one hour is 1/24).
#pragma once

#include <cstdint>
#include <functional>

#include "cities/citydata.h"
#include "core/datetime.h"

namespace zn {

// Days to add to the PC's local time to get UTC, for the time zone in force
// at the moment of the call; positive west of Greenwich.
double PcUtcOffset() noexcept;
// The PC's offset from UTC in seconds at the instant utcMSecs, east positive
// (+3600 in CET): the time zone's rule for that instant, not today's.
int PcOffsetSecondsAt(std::int64_t utcMSecs) noexcept;
// A PC's zone as its offset in seconds at an instant, as PcOffsetSecondsAt:
// the seam through which tests give the PC another zone.
using PcOffsetFn = std::function<int(std::int64_t utcMSecs)>;

// standardTime plus one hour when daylight saving is in force under rule code
// `rule` at standardTime (a date-time in the city's local standard time), else
// standardTime unchanged. The switch days are those of the calendar year of
// standardTime. The value is taken to the nearest millisecond, on one
// continuous scale of days (before 1899-12-30 the date is the whole part
// rounded down); values that are not finite or lie a million years or more
// from 1899 are returned unchanged.
TDateTime DstAdjust(int rule, TDateTime standardTime) noexcept;

// The local date-time of `city` at the UTC instant utcNow: utcNow plus the
// offset of the city's time zone at that instant when the city has one (to the
// millisecond); otherwise its standard time (utcNow plus the city's UtcOffset)
// adjusted by its daylight-saving rule.
TDateTime CityLocalTime(const TCityData& city, TDateTime utcNow) noexcept;

}  // namespace zn
