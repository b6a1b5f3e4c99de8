#include "timesync/systemclock.h"

#include <cerrno>

namespace zn {

namespace {

class RealClock final : public SystemClock {
public:
    bool SetLocalTime(TDateTime t) override {
        const std::optional<timespec> instant = LocalTimeToInstant(t);
        return instant && ::clock_settime(CLOCK_REALTIME, &*instant) == 0;
    }
};

}  // namespace

SystemClock& RealSystemClock() {
    static RealClock clock;
    return clock;
}

std::optional<timespec> LocalTimeToInstant(TDateTime t) {
    const CivilDate d = DecodeDate(t);
    const ClockTime c = DecodeTime(t);
    std::tm local{};
    local.tm_year = d.year - 1900;
    local.tm_mon = d.month - 1;
    local.tm_mday = d.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;  // let the zone's rules say whether daylight time is in force
    errno = 0;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return timespec{seconds, static_cast<long>(c.msec) * 1000000L};
}

}  // namespace zn
