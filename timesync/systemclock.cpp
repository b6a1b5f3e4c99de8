#include "timesync/systemclock.h"

#include <cerrno>

namespace zn {

namespace {

class RealClock final : public SystemClock {
public:
    std::error_code SetTime(const timespec& utc) override {
        if (::clock_settime(CLOCK_REALTIME, &utc) == 0) return {};
        return {errno, std::generic_category()};
    }
    ProcessResult RunTimeService(const std::string& commandLine) override {
        return RunHiddenAndWait(commandLine);
    }
};

class RefusingClock final : public SystemClock {
public:
    std::error_code SetTime(const timespec&) override {
        return std::make_error_code(std::errc::operation_not_supported);
    }
};

}  // namespace

ProcessResult SystemClock::RunTimeService(const std::string&) {
    return {};
}

bool SystemClock::TimeSyncRuns() {
    return false;
}

std::error_code SystemClock::SyncWithTimeSync() {
    return std::make_error_code(std::errc::operation_not_supported);
}

void SystemClock::SetTimeThen(const timespec& utc, Done done) {
    done(SetTime(utc));
}

void SystemClock::SyncWithTimeSyncThen(Done done) {
    done(SyncWithTimeSync());
}

SystemClock& DirectSystemClock() {
    static RealClock direct;
    return direct;
}

SystemClock& RefusingSystemClock() {
    static RefusingClock clock;
    return clock;
}

std::string ClockSetFailureReason(std::error_code error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return error.message();
    if (error == std::errc::operation_not_permitted || error == std::errc::permission_denied)
        return "no right to set the clock";
    // Linux refuses a time outside the range it keeps.
    if (error == std::errc::invalid_argument) return "the system does not accept this time";
    if (error == std::errc::operation_not_supported || error == std::errc::function_not_supported)
        return "this system offers no way to set the clock";
    return "the system refused: " + error.message();
}

}  // namespace zn
