// The PC's offset from UTC and, with the daylight-saving rules, every city's
// local time. Offsets are in days (one hour is 1/24).
#pragma once

#include "platform/datetime.h"

namespace zn {

// Days to add to the PC's local time to get UTC, for the time zone in force
// at the moment of the call; positive west of Greenwich.
double PcUtcOffset() noexcept;

}  // namespace zn
