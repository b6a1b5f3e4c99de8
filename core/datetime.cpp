#include "core/datetime.h"

#include <cmath>
#include <ctime>

namespace zn {

namespace {

// Whole milliseconds of t, an exact half rounded to even.
std::int64_t RoundedMSecs(TDateTime t) noexcept {
    return static_cast<std::int64_t>(std::nearbyint(t * static_cast<double>(kMSecsPerDay)));
}

}  // namespace

CivilDate DecodeDate(TDateTime t) noexcept {
    const std::int64_t days = RoundedMSecs(t) / kMSecsPerDay;  // towards zero
    return CivilFromDays(days - kUnixEpochDays);
}

ClockTime DecodeTime(TDateTime t) noexcept {
    std::int64_t ms = RoundedMSecs(t) % kMSecsPerDay;
    if (ms < 0) ms = -ms;
    const int msec = static_cast<int>(ms % 1000);
    const int secs = static_cast<int>(ms / 1000);  // [0, 86399]
    return {secs / 3600, secs / 60 % 60, secs % 60, msec};
}

std::int64_t ToUnixMSecs(TDateTime t) noexcept {
    return RoundedMSecs(t) - kUnixEpochDays * kMSecsPerDay;
}

std::int64_t ShownMinute(TDateTime t) noexcept {
    return static_cast<std::int64_t>(
        std::floor(std::nearbyint(t * static_cast<double>(kMSecsPerDay)) / 60'000.0));
}

int DayOfWeek(TDateTime t) noexcept {
    return WeekdayFromDays(RoundedMSecs(t) / kMSecsPerDay - kUnixEpochDays);
}

TDateTime NowLocal() noexcept {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec,
                      static_cast<int>(ts.tv_nsec / 1000000));
}

}  // namespace zn
