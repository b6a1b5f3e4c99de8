// The program's date-time value: a double counting days since 1899-12-30 00:00,
// the fraction being the time of day. Every conversion here is pure; only
// NowLocal() reads the clock.
#pragma once

#include <cstdint>

namespace zn {

using TDateTime = double;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kMinutesPerDay = 1440.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr std::int64_t kMSecsPerDay = 86400000;
inline constexpr double kOneHour = 1.0 / kHoursPerDay;
inline constexpr double kOneMinute = 1.0 / kMinutesPerDay;
inline constexpr double kOneSecond = 1.0 / kSecondsPerDay;

// Days from 1970-01-01 to 1899-12-30: the date-time value of the Unix epoch.
inline constexpr std::int64_t kUnixEpochDays = 25569;

struct CivilDate {
    int year;   // proleptic Gregorian, may be 0 or negative
    int month;  // [1, 12]
    int day;    // [1, 31]
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct ClockTime {
    int hour;    // [0, 23]
    int minute;  // [0, 59]
    int second;  // [0, 59]
    int msec;    // [0, 999]
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
constexpr std::int64_t DaysFromCivil(int y, int m, int d) noexcept {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);                       // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + unsigned(d) - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                      // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);                // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                // [1, 31]
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                   // [1, 12]
    const int y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400) + (m <= 2);
    return {y, m, d};
}

constexpr bool IsLeapYear(int y) noexcept {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

constexpr int DaysInMonth(int y, int m) noexcept {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Weekday of a day count since 1970-01-01: 1 = Sunday .. 7 = Saturday.
constexpr int WeekdayFromDays(std::int64_t z) noexcept {
    const std::int64_t w = (z + 4) % 7;  // 1970-01-01 was a Thursday; [-6, 6]
    return static_cast<int>(w >= 0 ? w : w + 7) + 1;
}

// The date-time value of a calendar date at midnight.
constexpr TDateTime EncodeDate(int y, int m, int d) noexcept {
    return static_cast<double>(DaysFromCivil(y, m, d) + kUnixEpochDays);
}

constexpr TDateTime EncodeTime(int h, int mi, int s, int ms) noexcept {
    return (((h * 60 + mi) * 60 + s) * 1000 + ms) / static_cast<double>(kMSecsPerDay);
}

// Splits a date-time into its date and time of day. As in the toolkit the value
// is first rounded to whole milliseconds; for negative values the date is the
// whole part towards zero and the time of day is the fraction's magnitude.
CivilDate DecodeDate(TDateTime t) noexcept;
ClockTime DecodeTime(TDateTime t) noexcept;

// Weekday of the date of t: 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime t) noexcept;

// Conversions between Unix seconds (UTC) and a UTC date-time value.
constexpr TDateTime FromUnixSeconds(double s) noexcept {
    return s / kSecondsPerDay + kUnixEpochDays;
}
constexpr double ToUnixSeconds(TDateTime t) noexcept {
    return (t - kUnixEpochDays) * kSecondsPerDay;
}
constexpr TDateTime FromUnixMSecs(std::int64_t ms) noexcept {
    return static_cast<double>(ms) / kMSecsPerDay + kUnixEpochDays;
}
// Whole milliseconds since 1970-01-01 of t, an exact half rounded to even. t
// must lie within about 290 million years of 1970.
std::int64_t ToUnixMSecs(TDateTime t) noexcept;
// The minute a clock shows at t, counted from 1899-12-30: t taken to the
// nearest millisecond first, as the clock panel shows it.
std::int64_t ShownMinute(TDateTime t) noexcept;

// The PC's local date and time now, from the real-time clock and the time zone
// in force at the call.
TDateTime NowLocal() noexcept;

}  // namespace zn
