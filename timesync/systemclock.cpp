#include "timesync/systemclock.h"

namespace zn {

namespace {

class RealClock final : public SystemClock {
public:
    bool SetTime(const timespec& utc) override {
        return ::clock_settime(CLOCK_REALTIME, &utc) == 0;
    }
};

}  // namespace

SystemClock& RealSystemClock() {
    static RealClock clock;
    return clock;
}

}  // namespace zn
