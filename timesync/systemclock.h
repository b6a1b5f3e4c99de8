// The one way into the PC's real-time clock. The rest of the program never
// calls clock_settime itself; tests pass a recording fake instead of the real
// driver, so no test can move this machine's clock.
#pragma once

#include <ctime>

namespace zn {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    // Steps the clock to the instant `utc` (CLOCK_REALTIME: seconds and
    // nanoseconds since 1970-01-01 00:00 UTC); true when the clock was set.
    // An instant, not a local time: a local time in the hour that repeats when
    // daylight saving ends names two instants.
    virtual bool SetTime(const timespec& utc) = 0;
};

// The real driver. It fails (false) without CAP_SYS_TIME.
SystemClock& RealSystemClock();

}  // namespace zn
