#include "cities/dstrules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>

#include "cities/localtime.h"

namespace zn {
namespace {

using namespace std::chrono;

TDateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return EncodeDate(y, m, d) + EncodeTime(h, mi, s, 0);
}

bool AddsHour(int rule, TDateTime standardTime) {
    const TDateTime shown = DstAdjust(rule, standardTime);
    EXPECT_TRUE(shown == standardTime || shown == standardTime + kOneHour) << rule;
    return shown != standardTime;
}

TEST(DstSwitches, DaysOf2001) {
    struct Case {
        int code;
        int startMonth, startDay, endMonth, endDay;
        bool southern;
    };
    const Case cases[] = {
        {1, 3, 25, 10, 28, false}, {2, 4, 1, 10, 28, false}, {4, 4, 6, 9, 7, false},
        {5, 4, 27, 9, 27, false},  {6, 4, 1, 10, 1, false},  {7, 10, 7, 3, 11, true},
        {8, 10, 7, 2, 25, true},   {9, 10, 28, 3, 25, true}, {10, 10, 14, 3, 11, true},
        {11, 9, 9, 4, 8, true},    {12, 9, 2, 4, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto switches = DstSwitchesIn(c.code, 2001);
        ASSERT_TRUE(switches);
        EXPECT_EQ(switches->start, At(2001, c.startMonth, c.startDay, 2));
        EXPECT_EQ(switches->end, At(2001, c.endMonth, c.endDay, 2));
        EXPECT_EQ(switches->southern, c.southern);
    }
    for (int code : {0, 3, 13, -1, INT_MIN, INT_MAX})
        EXPECT_FALSE(DstSwitchesIn(code, 2001)) << code;
}

TEST(DstAdjust, HourByHourEdges) {
    struct Case {
        const char* what;
        int rule;
        TDateTime standardTime;
        bool addsHour;
    };
    const Case cases[] = {
        {"code 1 start, a second before", 1, At(2001, 3, 25, 1, 59, 59), false},
        {"code 1 start", 1, At(2001, 3, 25, 2), true},
        {"code 1 end, a second before", 1, At(2001, 10, 28, 1, 59, 59), true},
        {"code 1 end", 1, At(2001, 10, 28, 2), false},
        {"code 9 on 1 January", 9, At(2001, 1, 1, 12), true},
        {"code 9 on 31 December", 9, At(2001, 12, 31, 12), true},
        {"code 9 on 1 July", 9, At(2001, 7, 1, 12), false},
        {"code 9 today, 1 January", 9, At(2026, 1, 1, 12), true},
        {"code 9 today, 1 July", 9, At(2026, 7, 1, 12), false},
        {"code 7 in 2001 not over on 4 March", 7, At(2001, 3, 4, 12), true},
        {"code 7 in 2001 ends on 11 March", 7, At(2001, 3, 11, 1, 59, 59), true},
        {"code 7 in 2001 ended", 7, At(2001, 3, 11, 2), false},
        {"code 8 in 2004 still on 29 February", 8, At(2004, 2, 29, 1, 59, 59), true},
        {"code 8 in 2004 ends on 29 February", 8, At(2004, 2, 29, 2), false},
        {"code 8 in 2004 not over on 22 February", 8, At(2004, 2, 22, 12), true},
        {"code 8 in 2001 ends on 25 February", 8, At(2001, 2, 25, 2), false},
        {"code 9 year of the standard time: 31 December 23:30", 9, At(2001, 12, 31, 23, 30), true},
        {"code 9 year of the standard time: 1 January 00:30", 9, At(2002, 1, 1, 0, 30), true},
        {"code 2 in 2006 starts in April", 2, At(2006, 3, 12, 12), false},
        {"code 2 from 2007 starts on the second Sunday of March", 2, At(2007, 3, 11, 2), true},
        {"code 2 from 2007 ends on the first Sunday of November", 2, At(2026, 11, 1, 1, 59, 59),
         true},
        {"code 2 in 2026 ended", 2, At(2026, 11, 1, 2), false},
        {"code 4 from 2013 starts on the Friday before the last Sunday of March", 4,
         At(2026, 3, 27, 2), true},
        {"code 4 in 2026 ends on the last Sunday of October", 4, At(2026, 10, 25, 2), false},
        {"code 5 from 2023 ends the day after the last Thursday of October", 5,
         At(2024, 11, 1, 1, 59, 59), true},
        {"code 5 in 2024 ended on 1 November", 5, At(2024, 11, 1, 2), false},
        {"code 10 from 2023 starts on the first Sunday on or after 2 September", 10,
         At(2026, 9, 6, 2), true},
        {"code 10 in 2026 ends on the first Sunday on or after 2 April", 10, At(2026, 4, 5, 2),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(AddsHour(c.rule, c.standardTime), c.addsHour) << c.what;
}

TEST(DstAdjust, CodesWithoutRuleNeverAddTheHour) {
    for (int code : {0, 3, 13, -1, 100, INT_MIN, INT_MAX})
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(DstAdjust(code, At(2001, month, 15, 12)), At(2001, month, 15, 12)) << code;
}

// The switch days written independently with the calendar types of <chrono>.
struct OracleSwitches {
    sys_days start;
    sys_days end;
    bool southern;
};

sys_days OnOrAfter(year y, month m, unsigned d, weekday wd) {
    const sys_days from{y / m / day{d}};
    return from + (wd - weekday{from});
}

std::optional<OracleSwitches> Oracle(int code, int yi) {
    const year y{yi};
    const auto last = [&](month m, weekday wd) { return sys_days{y / m / wd[std::chrono::last]}; };
    const auto nth = [&](month m, weekday wd, unsigned n) { return sys_days{y / m / wd[n]}; };
    switch (code) {
        case 1:
            return OracleSwitches{last(March, Sunday), last(October, Sunday), false};
        case 2:
            if (yi >= 2007)
                return OracleSwitches{nth(March, Sunday, 2), nth(November, Sunday, 1), false};
            return OracleSwitches{nth(April, Sunday, 1), last(October, Sunday), false};
        case 4:
            if (yi >= 2013)
                return OracleSwitches{last(March, Sunday) - days{2}, last(October, Sunday), false};
            return OracleSwitches{nth(April, Friday, 1), nth(September, Friday, 1), false};
        case 5:
            if (yi >= 2023)
                return OracleSwitches{last(April, Friday), last(October, Thursday) + days{1},
                                      false};
            return OracleSwitches{last(April, Friday), last(September, Thursday), false};
        case 6:
            return OracleSwitches{sys_days{y / April / 1}, sys_days{y / October / 1}, false};
        case 7:
            if (yi >= 2007)
                return OracleSwitches{last(September, Sunday), nth(April, Sunday, 1), true};
            return OracleSwitches{nth(October, Sunday, 1), OnOrAfter(y, March, 5, Sunday), true};
        case 8:
            return OracleSwitches{nth(October, Sunday, 1), last(February, Sunday), true};
        case 9:
            if (yi >= 2008)
                return OracleSwitches{nth(October, Sunday, 1), nth(April, Sunday, 1), true};
            return OracleSwitches{last(October, Sunday), last(March, Sunday), true};
        case 10:
            if (yi >= 2023)
                return OracleSwitches{OnOrAfter(y, September, 2, Sunday),
                                      OnOrAfter(y, April, 2, Sunday), true};
            return OracleSwitches{OnOrAfter(y, October, 9, Sunday), OnOrAfter(y, March, 9, Sunday),
                                  true};
        case 11:
            return OracleSwitches{OnOrAfter(y, September, 8, Sunday),
                                  OnOrAfter(y, April, 6, Sunday), true};
        case 12:
            return OracleSwitches{nth(September, Sunday, 1), nth(April, Sunday, 1), true};
        default:
            return std::nullopt;
    }
}

TDateTime SwitchInstant(sys_days day) {
    const sys_days epoch{1899y / December / 30};
    return static_cast<double>((day - epoch).count()) + 2.0 / 24;
}

TEST(DstAdjust, EveryYear1901To2099AgreesWithTheCalendarOracle) {
    for (int code = -1; code <= 13; ++code) {
        for (int y = 1901; y <= 2099; ++y) {
            SCOPED_TRACE(testing::Message() << "code " << code << " year " << y);
            const auto want = Oracle(code, y);
            const auto got = DstSwitchesIn(code, y);
            ASSERT_EQ(got.has_value(), want.has_value());
            if (!want) {
                EXPECT_FALSE(AddsHour(code, At(y, 7, 1, 12)));
                EXPECT_FALSE(AddsHour(code, At(y, 1, 1, 12)));
                continue;
            }
            const TDateTime start = SwitchInstant(want->start);
            const TDateTime end = SwitchInstant(want->end);
            ASSERT_EQ(got->start, start);
            ASSERT_EQ(got->end, end);
            ASSERT_EQ(got->southern, want->southern);
            EXPECT_FALSE(AddsHour(code, start - kOneSecond));
            EXPECT_TRUE(AddsHour(code, start));
            EXPECT_TRUE(AddsHour(code, end - kOneSecond));
            EXPECT_FALSE(AddsHour(code, end));
            // Midway through and midway outside the daylight-saving period.
            const TDateTime inside = want->southern ? At(y, 1, 1, 12) : (start + end) / 2;
            const TDateTime outside = want->southern ? (start + end) / 2 : At(y, 1, 1, 12);
            EXPECT_TRUE(AddsHour(code, inside));
            EXPECT_FALSE(AddsHour(code, outside));
        }
    }
}

TEST(DstAdjust, AnswersFarFromToday) {
    EXPECT_TRUE(AddsHour(1, At(1, 7, 1, 12)));
    EXPECT_FALSE(AddsHour(1, At(1, 1, 1)));
    EXPECT_TRUE(AddsHour(9, At(9999, 12, 31, 23, 59, 59)));
    EXPECT_TRUE(AddsHour(9, At(1, 1, 1)));
    // Before 1899-12-30 the value counts days backwards on the same scale.
    EXPECT_TRUE(AddsHour(1, At(1850, 7, 1, 6)));
    EXPECT_FALSE(AddsHour(1, At(1850, 3, 31, 1, 59, 59)));  // last Sunday of March 1850
    EXPECT_TRUE(AddsHour(1, At(1850, 3, 31, 2)));
    EXPECT_FALSE(AddsHour(1, -0.25));  // 29 December 1899, 18:00
    EXPECT_TRUE(AddsHour(8, -0.25));
    for (const double t :
         {1e300, -1e300, 1e12, -1e12, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
          std::numeric_limits<double>::lowest()})
        for (int code = 0; code <= 12; ++code) EXPECT_EQ(DstAdjust(code, t), t);
    EXPECT_TRUE(std::isnan(DstAdjust(1, std::numeric_limits<double>::quiet_NaN())));
    // The far ends of the range still work out a year.
    EXPECT_TRUE(AddsHour(9, At(-900000, 1, 1, 12)));
    EXPECT_TRUE(AddsHour(9, At(900000, 1, 1, 12)));
}

TEST(CityLocalTime, StandardOffsetThenTheRule) {
    TCityData kabul;
    kabul.UtcOffset = 5.5 / 24;
    const TDateTime utc = At(2026, 7, 1, 10, 15);
    EXPECT_EQ(CityLocalTime(kabul, utc), utc + 5.5 / 24);

    TCityData newYork;
    newYork.UtcOffset = -5.0 / 24;
    newYork.DstRule = 2;
    // 02:00 standard time on 8 March 2026 is 07:00 UTC.
    EXPECT_NEAR(CityLocalTime(newYork, At(2026, 3, 8, 6, 59, 59)), At(2026, 3, 8, 1, 59, 59), 1e-9);
    EXPECT_NEAR(CityLocalTime(newYork, At(2026, 3, 8, 7)), At(2026, 3, 8, 3), 1e-9);
    // In November the shown time runs from 02:59:59 back to 02:00.
    EXPECT_NEAR(CityLocalTime(newYork, At(2026, 11, 1, 6, 59, 59)), At(2026, 11, 1, 2, 59, 59),
                1e-9);
    EXPECT_NEAR(CityLocalTime(newYork, At(2026, 11, 1, 7)), At(2026, 11, 1, 2), 1e-9);
}

}  // namespace
}  // namespace zn
