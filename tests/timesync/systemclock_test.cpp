#include "timesync/systemclock.h"

#include <gtest/gtest.h>

#include "fakeserver.h"

namespace zn {
namespace {

// The real driver's conversion (its setter is never called here): a local
// time is the instant at which the zone's clocks read it.
TEST(LocalTimeToInstant, FollowsTheTimeZone) {
    struct Case {
        const char* tz;
        TDateTime local;
        std::time_t seconds;
        long nanoseconds;
    };
    const TDateTime noon = EncodeDate(2004, 1, 1) + EncodeTime(12, 30, 15, 250);
    const TDateTime summer = EncodeDate(2004, 7, 1) + EncodeTime(12, 0, 0, 0);
    const Case cases[] = {
        {"UTC0", noon, 1072960215, 250000000},
        {"CET-1", noon, 1072960215 - 3600, 250000000},
        {"EST5EDT,M4.1.0,M10.5.0", noon, 1072960215 + 5 * 3600, 250000000},
        {"EST5EDT,M4.1.0,M10.5.0", summer, 1088683200 + 4 * 3600, 0},
        {"UTC0", EncodeDate(1970, 1, 1), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        test::ScopedTz tz(c.tz);
        const std::optional<timespec> instant = LocalTimeToInstant(c.local);
        ASSERT_TRUE(instant.has_value());
        EXPECT_EQ(instant->tv_sec, c.seconds);
        EXPECT_EQ(instant->tv_nsec, c.nanoseconds);
    }
}

}  // namespace
}  // namespace zn
