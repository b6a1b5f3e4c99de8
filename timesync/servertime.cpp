#include "timesync/servertime.h"

#include <cmath>

#include "timesync/systemclock.h"

namespace zn {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr std::int64_t kNsPerMs = 1'000'000;

// The instant unixSeconds + msOfSecond as local time, under the offset in
// force at that instant.
ZonedTime LocalTimeAt(std::int64_t unixSeconds, int msOfSecond) {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    const std::int32_t offset =
        localtime_r(&instant, &local) ? static_cast<std::int32_t>(-local.tm_gmtoff) : 0;
    return {FromUnixSeconds(static_cast<double>(unixSeconds - offset) + msOfSecond / 1000.0),
            offset};
}

std::optional<timespec> OffsetTarget(std::int64_t offsetNs) {
    std::int64_t target = 0;
    if (__builtin_add_overflow(RealtimeNs(), offsetNs, &target) || target < 0) return std::nullopt;
    return timespec{static_cast<std::time_t>(target / kNsPerSecond),
                    static_cast<long>(target % kNsPerSecond)};
}

}  // namespace

ZonedTime PcClockNow() {
    return LocalTimeAtMs(RealtimeNs() / kNsPerMs);
}

std::int64_t PcClockUnixSeconds() {
    return RealtimeNs() / kNsPerSecond;
}

std::int64_t RealtimeNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * kNsPerSecond + now.tv_nsec;
}

ServerTime ServerTimeAt(std::int64_t unixSeconds) {
    // The offset in force at the server's instant, not at the PC's current
    // reading: the PC's clock is the one that may be wrong.
    return LocalTimeAt(unixSeconds, 0);
}

ZonedTime LocalTimeAtMs(std::int64_t unixMs) {
    const std::int64_t msOfSecond = (unixMs % 1000 + 1000) % 1000;  // [0, 999]
    return LocalTimeAt((unixMs - msOfSecond) / 1000, static_cast<int>(msOfSecond));
}

std::optional<timespec> InstantOf(const ZonedTime& t) {
    constexpr double kMaxDays = 365.25e6;  // a million years
    const double days = t.local - kUnixEpochDays;
    if (!(std::abs(days) < kMaxDays)) return std::nullopt;  // also NaN
    const std::int64_t ms =
        std::llround(days * kMSecsPerDay) + std::int64_t{t.utcOffsetSeconds} * 1000;
    const std::int64_t msOfSecond = (ms % 1000 + 1000) % 1000;  // [0, 999]
    return timespec{static_cast<std::time_t>((ms - msOfSecond) / 1000),
                    static_cast<long>(msOfSecond * kNsPerMs)};
}

std::int64_t UnixSecondsOf(const ZonedTime& t) {
    const std::optional<timespec> instant = InstantOf(t);
    return instant ? std::int64_t{instant->tv_sec} : 0;
}

double SecondsBetween(const ZonedTime& from, const ZonedTime& to) {
    return (to.local - from.local) * kSecondsPerDay +
           static_cast<double>(to.utcOffsetSeconds - from.utcOffsetSeconds);
}

std::int64_t MonotonicClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * kNsPerSecond + now.tv_nsec;
}

ServerTime ServerTimeNow(const ServerTime& t, std::int64_t monotonicNowNs) {
    if (!t.readNs || t.clockOffsetNs) return t;
    const std::optional<timespec> instant = InstantOf(t);
    if (!instant) return t;
    const std::int64_t sinceMs = (monotonicNowNs - *t.readNs + kWholeSecondGuessNs) / kNsPerMs;
    ServerTime now = t;
    static_cast<ZonedTime&>(now) =
        LocalTimeAtMs(std::int64_t{instant->tv_sec} * 1000 + instant->tv_nsec / kNsPerMs + sinceMs);
    now.readNs.reset();
    return now;
}

std::optional<timespec> ClockTarget(const ServerTime& t) {
    if (t.clockOffsetNs) return OffsetTarget(*t.clockOffsetNs);
    return InstantOf(ServerTimeNow(t));
}

std::error_code SetPcClock(const ServerTime& t, SystemClock& clock) {
    const std::optional<timespec> target = ClockTarget(t);
    if (!target) return std::make_error_code(std::errc::invalid_argument);
    return clock.SetTime(*target);
}

void SetPcClockThen(const ServerTime& t, SystemClock& clock,
                    std::function<void(std::error_code)> done) {
    const std::optional<timespec> target = ClockTarget(t);
    if (!target) {
        done(std::make_error_code(std::errc::invalid_argument));
        return;
    }
    clock.SetTimeThen(*target, std::move(done));
}

std::error_code SetPcClockByOffset(std::int64_t offsetNs, SystemClock& clock) {
    const std::optional<timespec> target = OffsetTarget(offsetNs);
    if (!target) return std::make_error_code(std::errc::invalid_argument);
    return clock.SetTime(*target);
}

}  // namespace zn
