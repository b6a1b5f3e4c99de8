// The one way into the PC's real-time clock. The rest of the program never
// calls clock_settime itself; tests pass a recording fake instead of the real
// driver, so no test can move this machine's clock.
#pragma once

#include <ctime>
#include <optional>

#include "platform/datetime.h"

namespace zn {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    // Steps the clock so that the PC's local time reads t; true when the
    // clock was set.
    virtual bool SetLocalTime(TDateTime t) = 0;
};

// The real driver: converts the local time to an instant under the time zone
// in force and sets CLOCK_REALTIME. It fails (false) without CAP_SYS_TIME.
SystemClock& RealSystemClock();

// The instant at which the PC's local time reads t (to the millisecond), under
// the time zone in force; nothing when t is outside what time_t can hold. In a
// local time that occurs twice (the hour after a switch back) the system's
// choice is taken; one that does not occur is moved past the gap.
std::optional<timespec> LocalTimeToInstant(TDateTime t);

}  // namespace zn
