// The times a fetch hands on and the PC's clock: local times with the offset
// they were made with, the instants they name, and setting the PC's clock to
// a server's time through a SystemClock.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "core/datetime.h"

namespace zn {

class SystemClock;

// A local time with the offset it was made with: the server's time as a fetch
// hands it on, or a reading of the PC's clock. In the hour that repeats when
// daylight saving ends a local time names two instants; the offset says which.
struct ZonedTime {
    TDateTime local = 0.0;  // local time; 0.0: no usable time came
    // Seconds to add to `local` to get UTC: positive west of Greenwich, as
    // PcUtcOffset, e.g. -7200 for 02:30 CEST and -3600 for 02:30 CET.
    std::int32_t utcOffsetSeconds = 0;
};
// The server's time as a fetch hands it on. An NTP server's answer also gives
// how far the server's clock is ahead of the PC's, to the nanosecond: the
// clock is then set to the PC's clock plus that offset at the moment it is
// set, where `local` (a date-time double) would carry only about 10 µs.
struct ServerTime : ZonedTime {
    ServerTime() = default;
    ServerTime(TDateTime local, std::int32_t utcOffsetSeconds)
        : ZonedTime{local, utcOffsetSeconds} {}
    ServerTime(const ZonedTime& t) : ZonedTime(t) {}  // a Time Protocol answer

    std::optional<std::int64_t> clockOffsetNs;  // NTP only
    // Time Protocol only: when the answer's last byte came (MonotonicClockNs). The
    // time read is that of this moment, and goes stale in the waits after it.
    std::optional<std::int64_t> readNs;
    // NTP only: the code of a kiss-o'-death answer (four letters, see KissCode).
    std::string kissCode;
    // When no usable time came: why, in a few English words for the status
    // line; empty when there is nothing more to say than that.
    std::string failure;
};

// The PC's clock now: its local time and the offset in force.
ZonedTime PcClockNow();
// Seconds since 1970-01-01 UTC on the PC's clock now.
std::int64_t PcClockUnixSeconds();
// The PC's clock now in nanoseconds since 1970-01-01 UTC.
std::int64_t RealtimeNs();

// The instant unixSeconds (seconds since 1970-01-01 UTC) as PC local time,
// under the offset the PC's time zone has at that instant; LocalTimeAtMs the
// same to the millisecond.
ServerTime ServerTimeAt(std::int64_t unixSeconds);
ZonedTime LocalTimeAtMs(std::int64_t unixMs);

// The instant a zoned time names, to the millisecond; nothing when its local
// time is not a finite date-time within a million years of 1970.
std::optional<timespec> InstantOf(const ZonedTime& t);

// The whole seconds since 1970-01-01 UTC of the instant t names; 0 when it
// names none.
std::int64_t UnixSecondsOf(const ZonedTime& t);

// Seconds from the instant `from` names to the one `to` names. Local times
// alone would be an hour off whenever the two lie on different sides of a
// change of offset.
double SecondsBetween(const ZonedTime& from, const ZonedTime& to);

// The monotonic clock in nanoseconds: what the time gone since an answer came
// is measured on, whatever happens to the PC's clock meanwhile.
std::int64_t MonotonicClockNs();

// The Time Protocol sends whole seconds, cutting off a fraction of 0 to 1 s:
// half a second is the best guess of what was cut.
inline constexpr std::int64_t kWholeSecondGuessNs = 500'000'000;

// The server's time at monotonicNowNs. A Time Protocol answer (one with
// readNs) is the instant read, plus the time gone since it was read, plus
// kWholeSecondGuessNs, with the offset in force then and without readNs; any
// other answer is returned as it is (an NTP answer's offset holds whenever it
// is applied).
ServerTime ServerTimeNow(const ServerTime& t, std::int64_t monotonicNowNs = MonotonicClockNs());

// The instant the PC's clock is to be set to for t, at this moment: the PC's
// clock plus an NTP answer's offset, else the instant of ServerTimeNow(t).
// Nothing when that is no instant.
std::optional<timespec> ClockTarget(const ServerTime& t);

// Sets the PC's clock through `clock` to the server's time now (ClockTarget).
// Empty when it was set, else why not: the system's error (EPERM: no right to
// set the clock), or EINVAL for a t that names no instant. The caller passes
// a value from a fetch whose local time is not 0.0. SetPcClockThen does the
// same through a driver that may answer later (one that asks the system's
// time service), and hands the answer to `done`.
std::error_code SetPcClock(const ServerTime& t, SystemClock& clock);
void SetPcClockThen(const ServerTime& t, SystemClock& clock,
                    std::function<void(std::error_code)> done);

// Sets the PC's clock through `clock` to its own reading, taken now, plus
// offsetNs. Empty when it was set; EINVAL when the sum is no instant.
std::error_code SetPcClockByOffset(std::int64_t offsetNs, SystemClock& clock);

}  // namespace zn
