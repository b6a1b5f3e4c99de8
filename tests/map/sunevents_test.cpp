#include "map/sunevents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zn {
namespace {

constexpr std::int64_t kHour = 3600000;

constexpr std::int64_t Utc(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * kMSecsPerDay + ((h * 60 + mi) * 60 + s) * 1000LL;
}

constexpr std::optional<std::int64_t> kNone;

// The offsets of the reference rows, written out here so that no time-zone
// data of the machine is read.
template <int Hours>
int FixedOffset(std::int64_t) {
    return Hours * 3600;
}

// European summer time: an hour ahead from 01:00 UTC on the last Sunday of
// March to 01:00 UTC on the last Sunday of October.
std::int64_t LastSundayAtOneUtc(int year, int month) {
    const std::int64_t last = DaysFromCivil(year, month, DaysInMonth(year, month));
    return (last - (WeekdayFromDays(last) - 1)) * kMSecsPerDay + kHour;
}
bool EuSummerTime(std::int64_t utc) {
    const int year = CivilFromDays(utc / kMSecsPerDay - (utc % kMSecsPerDay < 0)).year;
    return utc >= LastSundayAtOneUtc(year, 3) && utc < LastSundayAtOneUtc(year, 10);
}
int CentralEurope(std::int64_t utc) {
    return EuSummerTime(utc) ? 7200 : 3600;
}
int EasternEurope(std::int64_t utc) {
    return EuSummerTime(utc) ? 10800 : 7200;
}

// Made-up clock changes on Tromsø's days whose sunset comes close to midnight.
int ForwardAtNoon(std::int64_t utc) {  // UTC+1 to UTC+2 at 12:00 UTC: a 23-hour day
    return utc < Utc(2026, 5, 16, 12, 0, 0) ? 3600 : 7200;
}
int BackAtMidnight(std::int64_t utc) {  // 00:00 UTC+2 back to 23:00 UTC+1: 25 hours
    return utc < Utc(2026, 5, 16, 22, 0, 0) ? 7200 : 3600;
}
int MidnightSkipped(std::int64_t utc) {  // 23:30 UTC+1 on to 00:30 UTC+2
    return utc < Utc(2026, 5, 16, 22, 30, 0) ? 3600 : 7200;
}

// The reference: tests/map/sunevents_reference.py, from python3-astral 1.6.1's
// copy of the NOAA formulas with the Sun's place taken at each instant, and a
// search of its own. Both sides use the same formulas and the rows are rounded
// to the second, so 5 s is rounding only; taking the Sun's place once for the
// day, as a single pass of the hour-angle formula does, is off by 30 s and more
// at 60 degrees and by minutes near the polar circles.
constexpr std::int64_t kToleranceMSecs = 5000;

struct EventRow {
    struct {
        const char* name;
        double latitudeNorth;
        double longitudeWest;
        CivilDate date;
        int (*offset)(std::int64_t);
    } where;
    struct {
        std::optional<std::int64_t> sunrise;
        std::optional<std::int64_t> sunset;
        SunDayKind kind;
    } want;
};

const EventRow kEventRows[] = {
    {{"Quito, equinox", -0.1807, 78.4678, {2026, 3, 20}, FixedOffset<-5>},
     {Utc(2026, 3, 20, 11, 17, 59), Utc(2026, 3, 20, 23, 24, 30), SunDayKind::RisesOrSets}},
    {{"0 N 0 E, equinox", 0.0, 0.0, {2026, 9, 23}, FixedOffset<0>},
     {Utc(2026, 9, 23, 5, 49, 9), Utc(2026, 9, 23, 17, 55, 38), SunDayKind::RisesOrSets}},
    {{"Singapore, December solstice", 1.2897, -103.8501, {2026, 12, 21}, FixedOffset<8>},
     {Utc(2026, 12, 20, 23, 1, 1), Utc(2026, 12, 21, 11, 4, 3), SunDayKind::RisesOrSets}},
    {{"Helsinki, midsummer", 60.1699, -24.9384, {2026, 6, 21}, EasternEurope},
     {Utc(2026, 6, 21, 0, 54, 1), Utc(2026, 6, 21, 19, 50, 6), SunDayKind::RisesOrSets}},
    {{"Helsinki, midwinter", 60.1699, -24.9384, {2026, 12, 21}, EasternEurope},
     {Utc(2026, 12, 21, 7, 23, 49), Utc(2026, 12, 21, 13, 12, 45), SunDayKind::RisesOrSets}},
    {{"60 S 45 W, December solstice", -60.0, 45.0, {2026, 12, 21}, FixedOffset<-3>},
     {Utc(2026, 12, 21, 5, 31, 59), Utc(2026, 12, 22, 0, 24, 19), SunDayKind::RisesOrSets}},
    {{"60 S 45 W, June solstice", -60.0, 45.0, {2026, 6, 21}, FixedOffset<-3>},
     {Utc(2026, 6, 21, 12, 5, 47), Utc(2026, 6, 21, 17, 57, 56), SunDayKind::RisesOrSets}},
    {{"Berlin, 23-hour day", 52.52, -13.405, {2026, 3, 29}, CentralEurope},
     {Utc(2026, 3, 29, 4, 48, 2), Utc(2026, 3, 29, 17, 35, 18), SunDayKind::RisesOrSets}},
    {{"Berlin, 25-hour day", 52.52, -13.405, {2026, 10, 25}, CentralEurope},
     {Utc(2026, 10, 25, 5, 49, 38), Utc(2026, 10, 25, 15, 50, 24), SunDayKind::RisesOrSets}},
    {{"Apia, UTC+13", -13.8333, 171.7667, {2026, 6, 21}, FixedOffset<13>},
     {Utc(2026, 6, 20, 17, 49, 29), Utc(2026, 6, 21, 5, 8, 4), SunDayKind::RisesOrSets}},
    {{"Kiritimati, UTC+14", 1.8721, 157.4278, {2026, 1, 1}, FixedOffset<14>},
     {Utc(2025, 12, 31, 16, 32, 28), Utc(2026, 1, 1, 4, 33, 34), SunDayKind::RisesOrSets}},
    {{"Houston, 1969", 29.7604, 95.3698, {1969, 7, 20}, FixedOffset<-5>},
     {Utc(1969, 7, 20, 11, 33, 45), Utc(1969, 7, 21, 1, 21, 29), SunDayKind::RisesOrSets}},
    {{"Tromso, equinox", 69.6496, -18.956, {2026, 3, 20}, CentralEurope},
     {Utc(2026, 3, 20, 4, 43, 52), Utc(2026, 3, 20, 17, 1, 33), SunDayKind::RisesOrSets}},
    {{"Tromso, midsummer", 69.6496, -18.956, {2026, 6, 21}, CentralEurope},
     {kNone, kNone, SunDayKind::UpAllDay}},
    {{"Tromso, midwinter", 69.6496, -18.956, {2026, 12, 21}, CentralEurope},
     {kNone, kNone, SunDayKind::DownAllDay}},
    {{"Tromso, rises, sets next day", 69.6496, -18.956, {2026, 5, 16}, CentralEurope},
     {Utc(2026, 5, 15, 23, 31, 41), kNone, SunDayKind::RisesOrSets}},
    {{"Tromso, sets after midnight", 69.6496, -18.956, {2026, 5, 17}, CentralEurope},
     {Utc(2026, 5, 16, 23, 17, 13), Utc(2026, 5, 16, 22, 3, 3), SunDayKind::RisesOrSets}},
    // Sets at 00:14 and at 23:59 local time: the last is given.
    {{"Tromso, sets twice", 69.6496, -18.956, {2026, 7, 27}, CentralEurope},
     {Utc(2026, 7, 26, 23, 28, 58), Utc(2026, 7, 27, 21, 59, 11), SunDayKind::RisesOrSets}},
    {{"Tromso, 21 minutes of Sun", 69.6496, -18.956, {2026, 11, 27}, CentralEurope},
     {Utc(2026, 11, 27, 10, 20, 54), Utc(2026, 11, 27, 10, 41, 55), SunDayKind::RisesOrSets}},
    {{"Syowa, June solstice", -69.0, -39.58, {2026, 6, 21}, FixedOffset<3>},
     {kNone, kNone, SunDayKind::DownAllDay}},
    {{"Syowa, December solstice", -69.0, -39.58, {2026, 12, 21}, FixedOffset<3>},
     {kNone, kNone, SunDayKind::UpAllDay}},
    {{"Syowa, rises, sets next day", -69.0, -39.58, {2026, 11, 22}, FixedOffset<3>},
     {Utc(2026, 11, 21, 21, 31, 42), kNone, SunDayKind::RisesOrSets}},
    {{"Syowa, 27 minutes of Sun", -69.0, -39.58, {2026, 5, 30}, FixedOffset<3>},
     {Utc(2026, 5, 30, 9, 5, 6), Utc(2026, 5, 30, 9, 32, 49), SunDayKind::RisesOrSets}},
    // The sunset at 00:03 the next day, at UTC+2, falls on this day only when
    // the day's 25th hour is kept; moved into the next day when it is 23 hours.
    {{"Tromso, clocks forward at noon", 69.6496, -18.956, {2026, 5, 16}, ForwardAtNoon},
     {Utc(2026, 5, 15, 23, 31, 41), kNone, SunDayKind::RisesOrSets}},
    {{"Tromso, clocks back at midnight", 69.6496, -18.956, {2026, 5, 16}, BackAtMidnight},
     {Utc(2026, 5, 15, 23, 31, 41), Utc(2026, 5, 16, 22, 3, 3), SunDayKind::RisesOrSets}},
    // The day starts at 00:30, with the clock change: its sunset at 23:03 UTC+1
    // belongs to the day before.
    {{"Tromso, midnight skipped", 69.6496, -18.956, {2026, 5, 17}, MidnightSkipped},
     {Utc(2026, 5, 16, 23, 17, 13), kNone, SunDayKind::RisesOrSets}},
};

void ExpectNear(const std::optional<std::int64_t>& got, const std::optional<std::int64_t>& want,
                const char* what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        EXPECT_LE(std::abs(*got - *want), kToleranceMSecs)
            << what << ": off by " << (*got - *want) / 1000.0 << " s";
    }
}

TEST(SunEventsOn, MatchesReference) {
    for (const auto& [where, want] : kEventRows) {
        SCOPED_TRACE(where.name);
        const SunDay day =
            SunEventsOn(where.date, where.latitudeNorth, where.longitudeWest, where.offset);
        EXPECT_EQ(day.Kind, want.kind);
        ExpectNear(day.SunriseUtcMSecs, want.sunrise, "sunrise");
        ExpectNear(day.SunsetUtcMSecs, want.sunset, "sunset");
    }
}

TEST(SunAltitude, MatchesReference) {
    const struct {
        const char* name;
        double latitudeNorth;
        double longitudeWest;
        std::int64_t utc;
        double altitude;  // degrees, from sunevents_reference.py
    } rows[] = {
        {"0 N 0 E, equinox noon", 0.0, 0.0, Utc(2026, 3, 20, 12, 7, 30), 89.955342},
        {"Berlin, June morning", 52.52, -13.405, Utc(2026, 6, 21, 7, 0, 0), 35.267977},
        {"Tromso, midnight Sun", 69.6496, -18.956, Utc(2026, 6, 21, 22, 45, 0), 3.086700},
        {"Sydney, winter morning", -33.8688, -151.2093, Utc(2026, 6, 21, 0, 0, 0), 26.308777},
        {"Quito, night", -0.1807, 78.4678, Utc(2026, 1, 1, 6, 0, 0), -64.604998},
        {"South Pole, December", -90.0, 0.0, Utc(2026, 12, 21, 18, 0, 0), 23.437784},
        {"Houston, 1969", 29.7604, 95.3698, Utc(1969, 7, 20, 20, 17, 40), 63.578008},
        {"Honolulu, 2099", 21.3069, 157.8583, Utc(2099, 12, 31, 23, 59, 59), 41.051218},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(SunAltitude(r.utc, r.latitudeNorth, r.longitudeWest), r.altitude, 1e-4)
            << r.name;
    }
    // West is positive: at 15:00 UTC it is noon at 45 degrees west and 18:00
    // at 45 degrees east.
    const std::int64_t t = Utc(2026, 3, 20, 15, 0, 0);
    EXPECT_GT(SunAltitude(t, 0.0, 45.0), 85.0);
    EXPECT_LT(SunAltitude(t, 0.0, -45.0), 5.0);
}

// Every day of a year at places from the equator to beside the pole: the
// events agree with a walk of the day in one-minute steps through
// SunAltitude, so none is missed or misnamed, at the polar transitions least
// of all, and the first sunrise and the last sunset are the ones given.
TEST(SunEventsOn, AgreesWithAMinuteByMinuteWalk) {
    const struct {
        double latitudeNorth;
        double longitudeWest;
    } places[] = {{0.0, -100.0}, {45.0, 70.0},  {66.0, 160.0}, {67.5, -25.0},   {69.65, -18.96},
                  {78.2, -15.6}, {89.5, 120.0}, {-60.0, 45.0}, {-69.0, -39.58}, {-89.9, -170.0}};
    for (const auto& p : places) {
        const int hours = static_cast<int>(std::lround(-p.longitudeWest / 15));
        const auto offset = [hours](std::int64_t) { return hours * 3600; };
        for (std::int64_t days = DaysFromCivil(2026, 1, 1); days < DaysFromCivil(2027, 1, 1);
             ++days) {
            const std::int64_t start = days * kMSecsPerDay - hours * kHour;
            std::optional<std::int64_t> rise, set;
            bool up = SunAltitude(start, p.latitudeNorth, p.longitudeWest) >= kSunriseAltitude;
            const bool upAtStart = up;
            for (std::int64_t t = start + 60000; t <= start + kMSecsPerDay; t += 60000) {
                const std::int64_t at = std::min(t, start + kMSecsPerDay - 1);
                const bool nowUp =
                    SunAltitude(at, p.latitudeNorth, p.longitudeWest) >= kSunriseAltitude;
                if (nowUp && !up && !rise) rise = at;
                if (!nowUp && up) set = at;
                up = nowUp;
            }
            const CivilDate date = CivilFromDays(days);
            const SunDay day = SunEventsOn(date, p.latitudeNorth, p.longitudeWest, offset);
            SCOPED_TRACE(testing::Message() << p.latitudeNorth << " N " << p.longitudeWest << " W "
                                            << date.year << "-" << date.month << "-" << date.day);
            ASSERT_EQ(day.SunriseUtcMSecs.has_value(), rise.has_value());
            ASSERT_EQ(day.SunsetUtcMSecs.has_value(), set.has_value());
            if (rise) {
                EXPECT_LE(std::abs(*day.SunriseUtcMSecs - (*rise - 30000)), 30000);
            }
            if (set) {
                EXPECT_LE(std::abs(*day.SunsetUtcMSecs - (*set - 30000)), 30000);
            }
            const SunDayKind kind = rise || set ? SunDayKind::RisesOrSets
                                    : upAtStart ? SunDayKind::UpAllDay
                                                : SunDayKind::DownAllDay;
            ASSERT_EQ(day.Kind, kind);
        }
    }
}

}  // namespace
}  // namespace zn
