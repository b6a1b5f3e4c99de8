// The one way into the PC's real-time clock: set it to an instant, or have the
// system's time service step it. The rest of the program never calls
// clock_settime nor starts the time-service tool itself; the main window takes
// its driver from main(), and anything that asks for none gets one that
// refuses, so no test can move this machine's clock unless it names the real
// driver.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <system_error>

#include "timesync/process.h"

namespace zn {

class SystemClock {
public:
    using Done = std::function<void(std::error_code)>;
    virtual ~SystemClock() = default;
    // Steps the clock to the instant `utc` (CLOCK_REALTIME: seconds and
    // nanoseconds since 1970-01-01 00:00 UTC). Empty when the clock was set,
    // else the system's error. An instant, not a local time: a local time in
    // the hour that repeats when daylight saving ends names two instants.
    virtual std::error_code SetTime(const timespec& utc) = 0;
    // The same, with the answer handed to `done`: at once by a driver that
    // sets the clock itself (the default runs SetTime), later, from the event
    // loop, by one that asks a service that may first ask the user.
    virtual void SetTimeThen(const timespec& utc, Done done);
    // Runs the time-service tool's command line hidden and waits for it. A
    // driver that does not override this starts nothing.
    virtual ProcessResult RunTimeService(const std::string& commandLine);
    // Where no time-service tool is installed, the system may keep its clock
    // with systemd-timesyncd instead: whether it runs, and asking it to
    // synchronise now. A driver that does not override these finds none and
    // refuses (ENOTSUP).
    virtual bool TimeSyncRuns();
    virtual std::error_code SyncWithTimeSync();
    // SyncWithTimeSync with its answer handed to `done` (see SetTimeThen).
    virtual void SyncWithTimeSyncThen(Done done);
};

// The driver that sets the clock itself (clock_settime, which needs
// CAP_SYS_TIME) and runs the time-service tool. The real driver, which falls
// back to the system's time service, is RealSystemClock (timedated.h).
SystemClock& DirectSystemClock();

// A driver that sets nothing: SetTime fails with ENOTSUP and no tool is
// started. What the main window uses unless it is given another.
SystemClock& RefusingSystemClock();

// Why the clock could not be set, in a few plain words for the status line:
// "no right to set the clock" for EPERM; the errors of a category of our own
// (the time service's refusals, TimeServiceError) in their own words.
std::string ClockSetFailureReason(std::error_code error);

}  // namespace zn
