#include "cities/localtime.h"

#include <ctime>

namespace zn {

double PcUtcOffset() noexcept {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<double>(-local.tm_gmtoff / 60) / kMinutesPerDay;
}

}  // namespace zn
