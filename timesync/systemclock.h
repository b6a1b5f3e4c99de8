// The one way into the PC's real-time clock. The rest of the program never
// calls clock_settime itself; tests pass a recording fake instead of the real
// driver, so no test can move this machine's clock.
#pragma once

#include <ctime>
#include <string>
#include <system_error>

namespace zn {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    // Steps the clock to the instant `utc` (CLOCK_REALTIME: seconds and
    // nanoseconds since 1970-01-01 00:00 UTC). Empty when the clock was set,
    // else the system's error. An instant, not a local time: a local time in
    // the hour that repeats when daylight saving ends names two instants.
    virtual std::error_code SetTime(const timespec& utc) = 0;
};

// The real driver. It fails with EPERM without CAP_SYS_TIME.
SystemClock& RealSystemClock();

// Why the clock could not be set, in a few plain words for the status line:
// "no right to set the clock" for EPERM.
std::string ClockSetFailureReason(std::error_code error);

}  // namespace zn
