// The daylight-saving rules. A rule code names a pair of yearly switch days;
// daylight saving starts and ends at 02:00 local standard time on them. A rule
// is a small value that, given a year, yields its two switch instants; nothing
// here reads the clock. Days are counted since 1970-01-01 (DaysFromCivil),
// instants are date-time values in the city's local standard time.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>

#include "core/datetime.h"

namespace zn {

// Weekday numbers as everywhere in the program: 1 = Sunday .. 7 = Saturday.
inline constexpr int kSunday = 1;
inline constexpr int kThursday = 5;
inline constexpr int kFriday = 6;

// One switch day of a year: a weekday of a month found from the month's end
// (kLast) or from a given day on (kOnOrAfter; the first W of M is the first W
// on or after the 1st), or a fixed date; then moved by `shift` whole days
// ("the Friday before the last Sunday" is the last Sunday, shift -2).
struct DayRule {
    enum Kind : std::uint8_t { kLast, kOnOrAfter, kFixed };
    Kind kind;
    int month;      // [1, 12]
    int weekday;    // [1, 7]; unused by kFixed
    int day;        // first day looked at by kOnOrAfter, the date of kFixed; unused by kLast
    int shift = 0;  // whole days, added last
};

// Days since 1970-01-01 of the day `rule` picks in `year`.
std::int64_t SwitchDay(const DayRule& rule, int year) noexcept;

// The switch days a law sets, from the year `fromYear` on.
struct DstLaw {
    int fromYear;
    DayRule start;
    DayRule end;
};

inline constexpr int kNoLaterLaw = INT_MAX;

// A rule code's laws, oldest first: laws[1] replaces laws[0] from
// laws[1].fromYear on (kNoLaterLaw when the code's days never changed).
// A southern rule starts late in the year and ends early in it, so its
// daylight saving runs over the turn of the year.
struct DstRule {
    bool southern;
    std::array<DstLaw, 2> laws;
};

// The rule of a code; nullptr for the codes that keep standard time all year
// (0, 3 and every value outside 1 to 12).
const DstRule* FindDstRule(int code) noexcept;

// The law of `rule` in force in `year`.
const DstLaw& LawInForce(const DstRule& rule, int year) noexcept;

// The two switch days of a code in a year, in days since 1970-01-01; the
// switches fall at 02:00 local standard time on them.
struct DstSwitchDays {
    std::int64_t start;
    std::int64_t end;
    bool southern;
};

// nullopt for the codes that keep standard time all year.
std::optional<DstSwitchDays> DstSwitchDaysIn(int code, int year) noexcept;

// Time of day of both switches, in local standard time.
inline constexpr std::int64_t kSwitchMSecs = 2 * 3600 * 1000;  // 02:00

// The two switch instants of a code in a year, both in local standard time.
struct DstSwitches {
    TDateTime start;
    TDateTime end;
    bool southern;
};

// nullopt for the codes that keep standard time all year.
std::optional<DstSwitches> DstSwitchesIn(int code, int year) noexcept;

}  // namespace zn
