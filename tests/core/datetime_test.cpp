#include "core/datetime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zn {
namespace {

// Every day from year 1 to 9999 round-trips through the day count, agrees with
// <chrono> and steps the weekday by one.
TEST(DateTime, WholeRangeRoundTripsAndStepsWeekday) {
    using namespace std::chrono;
    const std::int64_t first = DaysFromCivil(1, 1, 1);
    const std::int64_t last = DaysFromCivil(9999, 12, 31);
    int prevWeekday = WeekdayFromDays(first - 1);
    for (std::int64_t z = first; z <= last; ++z) {
        const CivilDate c = CivilFromDays(z);
        ASSERT_EQ(DaysFromCivil(c.year, c.month, c.day), z);
        const year_month_day ymd{sys_days{days{z}}};
        ASSERT_EQ(
            c, (CivilDate{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))}));
        const int w = WeekdayFromDays(z);
        ASSERT_EQ(w, prevWeekday % 7 + 1);
        ASSERT_EQ(w, int(weekday{sys_days{days{z}}}.c_encoding()) + 1);
        prevWeekday = w;
    }
}

TEST(DateTime, KnownValues) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2004, 1, 1), 37987.0);
    EXPECT_EQ(DayOfWeek(EncodeDate(2001, 1, 1)), 2);   // a Monday
    EXPECT_EQ(DayOfWeek(EncodeDate(2004, 2, 29)), 1);  // a Sunday
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

TEST(DateTime, DecodesLikeTheToolkit) {
    struct Case {
        double t;
        CivilDate date;
        ClockTime time;
    };
    const Case cases[] = {
        {EncodeDate(2001, 3, 25) + EncodeTime(1, 59, 59, 0), {2001, 3, 25}, {1, 59, 59, 0}},
        {EncodeDate(2026, 12, 16) + 0.5, {2026, 12, 16}, {12, 0, 0, 0}},
        // Rounded to whole milliseconds first: a hair before midnight is midnight.
        {EncodeDate(2001, 1, 1) - 1e-10, {2001, 1, 1}, {0, 0, 0, 0}},
        // Negative values: the date counts towards zero, the time is the fraction's size.
        {-1.25, {1899, 12, 29}, {6, 0, 0, 0}},
        {-0.5, {1899, 12, 30}, {12, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(DecodeDate(c.t), c.date);
        EXPECT_EQ(DecodeTime(c.t), c.time);
    }
}

TEST(DateTime, UnixConversions) {
    EXPECT_EQ(FromUnixSeconds(0), 25569.0);
    EXPECT_DOUBLE_EQ(ToUnixSeconds(EncodeDate(2004, 1, 1)), 1072915200.0);
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// The minute a clock shows: the time to the nearest millisecond first, so a
// hair before the minute's turn shows the new minute, as the panel does.
TEST(ShownMinute, TakesTheNearestMillisecondFirst) {
    const TDateTime day = EncodeDate(2026, 12, 31);
    const std::int64_t first = DaysFromCivil(2026, 12, 31) * 1440 + kUnixEpochDays * 1440;
    EXPECT_EQ(ShownMinute(day), first);
    EXPECT_EQ(ShownMinute(day + EncodeTime(12, 0, 59, 999)), first + 720);
    EXPECT_EQ(ShownMinute(day + EncodeTime(12, 0, 59, 999) + 0.6 / 86'400'000), first + 721);
    EXPECT_EQ(ShownMinute(day - kOneSecond), first - 1);  // before the day: floor, not towards zero
    EXPECT_EQ(ShownMinute(-kOneSecond), -1);
}

}  // namespace
}  // namespace zn
