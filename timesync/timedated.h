// Setting the clock through the system's time service when the program itself
// may not: systemd-timedated's SetTime over D-Bus, which asks polkit, and so
// the user through the desktop's password prompt, for the right. Desktop date
// settings go the same way.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "timesync/systemclock.h"

class QDBusMessage;
class QDBusPendingCall;

namespace zn {

// How the time service answered when it did not set the clock.
enum class TimeServiceError {
    NotAuthorised = 1,  // polkit or the bus refused the right
    AutomaticTimeSync,  // timedated keeps the clock by NTP and refuses
    NoTimeService,      // no system bus, or nobody serves timedated on it
    NoAnswer,           // no answer within the bound
    Refused,            // any other error answer
    UnexpectedAnswer,   // a return of another kind than the call's
    ForeignAnswer,      // a return from a connection that does not hold the service's name
};
const std::error_category& TimeServiceCategory();
std::error_code make_error_code(TimeServiceError e);

// The error a D-Bus error name stands for (an empty name: no error).
std::error_code TimeServiceErrorFromDBus(const std::string& errorName);

// The unit systemd restarts to have the clock synchronised, and the name
// timesyncd holds on the system bus while it runs.
inline constexpr const char* kTimeSyncUnit = "systemd-timesyncd.service";
inline constexpr const char* kTimeSyncBusName = "org.freedesktop.timesync1";

// How long the bus may take to say whether timesyncd runs; the bus daemon
// itself answers, at once.
inline constexpr int kBusQueryTimeoutMs = 2000;

// The longest the program waits for the service's answer: long enough for a
// person to read the password prompt and type the password.
inline constexpr std::uint32_t kTimeServiceAnswerMs = 120000;

// The timedated driver: SetTimeThen asks org.freedesktop.timedate1.SetTime on
// the bus at `busAddress` (empty: the system bus) for the instant given, in
// microseconds, absolute, with interactive authorisation allowed. The call is
// asynchronous: nothing waits for it, the answer (or, after answerTimeoutMs,
// NoAnswer) reaches `done` from the event loop, and the ticks, paints and
// clicks go on meanwhile. SetTime is the same call waited for, blocking the
// thread up to the call's bound, for tools without an event loop.
// RunTimeService starts nothing.
// TimeSyncRuns asks the bus whether systemd-timesyncd holds its name;
// SyncWithTimeSync(Then) has systemd restart it (org.freedesktop.systemd1's
// RestartUnit, interactive as SetTime), and a starting timesyncd asks its
// servers at once.
class TimedatedClock final : public SystemClock {
public:
    explicit TimedatedClock(std::string busAddress = {},
                            std::uint32_t answerTimeoutMs = kTimeServiceAnswerMs);
    std::error_code SetTime(const timespec& utc) override;
    void SetTimeThen(const timespec& utc, Done done) override;
    bool TimeSyncRuns() override;
    std::error_code SyncWithTimeSync() override;
    void SyncWithTimeSyncThen(Done done) override;

private:
    // Sends the call with interactive authorisation allowed; nothing when
    // there is no bus. Success is only a method return with `signature` from
    // the connection that owns the call's service name.
    std::optional<QDBusPendingCall> Send(QDBusMessage& call);
    std::error_code Ask(QDBusMessage call, const char* signature);
    void AskThen(QDBusMessage call, const char* signature, Done done);

    std::string busAddress_;
    std::uint32_t answerTimeoutMs_;
};

// Sets the clock with `direct` and, when it has no right to (EPERM), with
// `service` instead, the instant moved on by the time the first try took.
// The time-service tool is run by `direct`.
class ClockWithServiceFallback final : public SystemClock {
public:
    ClockWithServiceFallback(SystemClock& direct, SystemClock& service)
        : direct_(direct), service_(service) {}
    std::error_code SetTime(const timespec& utc) override;
    void SetTimeThen(const timespec& utc, Done done) override;
    ProcessResult RunTimeService(const std::string& commandLine) override;
    bool TimeSyncRuns() override { return service_.TimeSyncRuns(); }
    std::error_code SyncWithTimeSync() override { return service_.SyncWithTimeSync(); }
    void SyncWithTimeSyncThen(Done done) override {
        service_.SyncWithTimeSyncThen(std::move(done));
    }

private:
    // The instant moved on from `utc` by the time since startNs, when the
    // direct try began.
    static timespec Later(const timespec& utc, std::int64_t startNs);

    SystemClock& direct_;
    SystemClock& service_;
};

// The real driver: it sets the clock itself when the process has CAP_SYS_TIME
// (DirectSystemClock), and otherwise asks the system's time service, which
// may ask the user for the right.
SystemClock& RealSystemClock();

// Microseconds since 1970 UTC of `utc`, to the nearest one, as timedated
// takes them.
std::int64_t MicrosecondsOf(const timespec& utc);

}  // namespace zn

template <>
struct std::is_error_code_enum<zn::TimeServiceError> : std::true_type {};
