#include "cities/localtime.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "cities/dstrules.h"

namespace zn {

namespace {

// Beyond this many days from 1899-12-30 no calendar year is worked out: the
// value is nonsense for a clock, and the day count must stay an exact integer.
constexpr double kMaxAdjustableDays = 365.2425 * 1e6;

}  // namespace

double PcUtcOffset() noexcept {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<double>(-local.tm_gmtoff / 60) / kMinutesPerDay;
}

int PcOffsetSecondsAt(std::int64_t utcMSecs) noexcept {
    const std::time_t at =
        static_cast<std::time_t>(utcMSecs >= 0 ? utcMSecs / 1000 : (utcMSecs - 999) / 1000);
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

TDateTime DstAdjust(int rule, TDateTime standardTime) noexcept {
    if (!(std::abs(standardTime) < kMaxAdjustableDays)) return standardTime;  // also NaN
    // Compared in whole milliseconds since 1970-01-01, so that a UTC time plus
    // an offset that lands a rounding error short of a switch still counts.
    const std::int64_t ms = ToUnixMSecs(standardTime);
    const std::int64_t day = ms >= 0 ? ms / kMSecsPerDay : (ms + 1) / kMSecsPerDay - 1;  // floor
    const auto switches = DstSwitchDaysIn(rule, CivilFromDays(day).year);
    if (!switches) return standardTime;
    const bool afterStart = ms >= switches->start * kMSecsPerDay + kSwitchMSecs;
    const bool beforeEnd = ms < switches->end * kMSecsPerDay + kSwitchMSecs;
    const bool inForce = switches->southern ? afterStart || beforeEnd : afterStart && beforeEnd;
    return inForce ? standardTime + kOneHour : standardTime;
}

TDateTime CityLocalTime(const TCityData& city, TDateTime utcNow) noexcept {
    if (city.Zone.IsValid() && std::abs(utcNow) < kMaxAdjustableDays) {
        return utcNow + city.Zone.OffsetSecondsAt(ToUnixMSecs(utcNow)) / kSecondsPerDay;
    }
    return DstAdjust(city.DstRule, utcNow + city.UtcOffset);
}

}  // namespace zn
