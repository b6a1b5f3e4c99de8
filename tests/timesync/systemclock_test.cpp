// What reaches the SystemClock seam: the instant the server named, whatever
// the PC's time zone does around it (its setter is a recording fake here).
#include "timesync/systemclock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fakeserver.h"
#include "timesync/nettime.h"

namespace zn {
namespace {

class RecordingClock : public SystemClock {
public:
    std::error_code SetTime(const timespec& utc) override {
        set.push_back(utc);
        return {};
    }
    std::vector<timespec> set;
};

// The rules of Europe/Berlin and America/New_York, written out so that the
// test does not depend on the installed time-zone data.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Both occurrences of the hour that repeats when daylight saving ends read
// alike as local times; the clock must still be set to the one the server
// sent. Across the skipped hour the local time jumps, the instant does not.
TEST(SetPcClock, SetsTheInstantTheServerNamed) {
    struct Case {
        const char* name;
        const char* tz;
        std::int64_t utc;
        TDateTime local;
        std::int32_t offset;
    };
    const TDateTime berlinBack = EncodeDate(2025, 10, 26), berlinForward = EncodeDate(2025, 3, 30);
    const TDateTime nyBack = EncodeDate(2025, 11, 2), nyForward = EncodeDate(2025, 3, 9);
    const Case cases[] = {
        {"Berlin, 02:30 CEST", kBerlin, 1761438600, berlinBack + EncodeTime(2, 30, 0, 0), -7200},
        {"Berlin, 02:30 CET", kBerlin, 1761442200, berlinBack + EncodeTime(2, 30, 0, 0), -3600},
        {"Berlin, before the gap", kBerlin, 1743296399, berlinForward + EncodeTime(1, 59, 59, 0),
         -3600},
        {"Berlin, after the gap", kBerlin, 1743296400, berlinForward + EncodeTime(3, 0, 0, 0),
         -7200},
        {"New York, 01:30 EDT", kNewYork, 1762061400, nyBack + EncodeTime(1, 30, 0, 0), 4 * 3600},
        {"New York, 01:30 EST", kNewYork, 1762065000, nyBack + EncodeTime(1, 30, 0, 0), 5 * 3600},
        {"New York, before the gap", kNewYork, 1741503599, nyForward + EncodeTime(1, 59, 59, 0),
         5 * 3600},
        {"New York, after the gap", kNewYork, 1741503600, nyForward + EncodeTime(3, 0, 0, 0),
         4 * 3600},
        {"UTC, the era's last second", "UTC0", 1767225600 + (std::int64_t{1} << 32) - 1,
         EncodeDate(2162, 2, 7) + EncodeTime(6, 28, 15, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedTz tz(c.tz);
        const ServerTime t = ServerTimeAt(c.utc);
        EXPECT_NEAR(t.local, c.local, 1e-3 * kOneSecond);
        EXPECT_EQ(t.utcOffsetSeconds, c.offset);

        RecordingClock clock;
        ASSERT_FALSE(SetPcClock(t, clock));
        ASSERT_EQ(clock.set.size(), 1u);
        EXPECT_EQ(clock.set[0].tv_sec, c.utc);
        EXPECT_EQ(clock.set[0].tv_nsec, 0);
    }
}

// Milliseconds carry over, before 1970 too; a local time that is no date-time
// sets nothing and says so.
TEST(SetPcClock, KeepsMillisecondsAndRefusesNonsense) {
    struct Case {
        ServerTime t;
        bool sets;
        std::time_t sec;
        long nsec;
    };
    const Case cases[] = {
        {{EncodeDate(2027, 1, 1) + EncodeTime(12, 30, 15, 250), -3600},
         true,
         1798806615 - 3600,
         250000000},
        {{EncodeDate(1969, 12, 31) + EncodeTime(23, 59, 59, 750), 0}, true, -1, 750000000},
        {{NAN, 0}, false, 0, 0},
        {{INFINITY, 0}, false, 0, 0},
        {{1e300, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.local);
        RecordingClock clock;
        const std::error_code error = SetPcClock(c.t, clock);
        EXPECT_EQ(!error, c.sets);
        if (!c.sets) {
            EXPECT_EQ(error, std::errc::invalid_argument);
        }
        ASSERT_EQ(clock.set.size(), c.sets ? 1u : 0u);
        if (c.sets) {
            EXPECT_EQ(clock.set[0].tv_sec, c.sec);
            EXPECT_EQ(clock.set[0].tv_nsec, c.nsec);
        }
    }
}

// The status line's words for each way the system refuses.
TEST(ClockSetFailureReason, PlainWordsForEachRefusal) {
    struct Case {
        std::errc error;
        std::string reason;
    };
    const Case cases[] = {
        {std::errc::operation_not_permitted, "no right to set the clock"},
        {std::errc::permission_denied, "no right to set the clock"},
        {std::errc::invalid_argument, "the system does not accept this time"},
        {std::errc::operation_not_supported, "this system offers no way to set the clock"},
        {std::errc::bad_address,
         "the system refused: " + std::make_error_code(std::errc::bad_address).message()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        EXPECT_EQ(ClockSetFailureReason(std::make_error_code(c.error)), c.reason);
    }
}

}  // namespace
}  // namespace zn
