#include "timesync/clockupdate.h"

#include <algorithm>
#include <cmath>

#include "core/timeservers.h"
#include "timesync/sntp.h"
#include "timesync/systemclock.h"

namespace zn {

ClockUpdater::ClockUpdater(ClockUpdateSeams seams, TDateTime lastUpdate)
    : seams_(std::move(seams)), lastUpdate_(lastUpdate) {}

ClockUpdater::~ClockUpdater() = default;

// A step that ends later (a fetch's answer, the time service's) may come when
// the updater is gone; it is then dropped.
template <class F>
auto ClockUpdater::WhileAlive(F step) {
    return [alive = std::weak_ptr<char>(alive_), step = std::move(step)](auto&&... args) {
        if (alive.lock()) step(std::forward<decltype(args)>(args)...);
    };
}

void ClockUpdater::UpdateClock(const std::string& server, bool interactive) {
    // The running attempt (its socket, the socket layer's bookkeeping,
    // LastUpdate) is not to be disturbed.
    if (Running()) return;
    const TDateTime current = seams_.currentTime ? seams_.currentTime() : 0.0;
    if (lastUpdate_ == current) return;
    lastUpdate_ = current;

    attempt_ = Attempt{server, interactive};
    if (seams_.setBusyCursor) seams_.setBusyCursor(true);
    if (server == kTimeServiceEntry)
        UseTimeService();
    else
        UseTimeServer();
}

void ClockUpdater::Finish(const Outcome& outcome) {
    const bool interactive = attempt_ && attempt_->interactive;
    if (seams_.report)
        seams_.report(
            FormatStatusLine(outcome.reportTime, EnglishText(outcome.message), outcome.reason),
            outcome.reportTime);
    if (seams_.setBusyCursor) seams_.setBusyCursor(false);
    attempt_.reset();
    if (interactive && seams_.showMessage)
        seams_.showMessage(ShownText(outcome.message).toStdString(), outcome.icon,
                           ShownReason(outcome.reason).toStdString());
}

// The time-service tool is waited for as it runs: a short local command.
void ClockUpdater::UseTimeService() {
    const std::string& server = attempt_->server;
    const TDateTime now = seams_.pcClock().local;
    const Outcome updated{{kServiceUpdated, server}, now, MessageIcon::Information};
    // Without chrony's tool, systemd-timesyncd may keep the clock instead.
    if (seams_.w32tmPath.empty() && seams_.systemClock && seams_.systemClock->TimeSyncRuns()) {
        seams_.systemClock->SyncWithTimeSyncThen(WhileAlive([this, now,
                                                             updated](std::error_code error) {
            if (error)
                return Finish(
                    {{kClockNotSet}, now, MessageIcon::Exclamation, ClockSetFailureReason(error)});
            Finish(updated);
        }));
        return;
    }
    // With no tool there is nothing to start, whatever the command line.
    ProcessResult run;
    if (!seams_.w32tmPath.empty() && seams_.systemClock)
        run = seams_.systemClock->RunTimeService(TimeServiceCommandLine(seams_.w32tmPath));
    if (!run.started) return Finish({{kServiceFailed, server}, now, MessageIcon::Exclamation});
    // chronyc ends with a non-zero status when chronyd refuses (an ordinary
    // user may not make it step the clock) or cannot be reached: no success.
    if (run.exitCode != 0)
        return Finish({{kClockNotSet},
                       now,
                       MessageIcon::Exclamation,
                       "the time service refused, exit status " + std::to_string(run.exitCode)});
    Finish(updated);
}

void ClockUpdater::UseTimeServer() {
    const std::string& server = attempt_->server;
    const std::int64_t pcUnixSeconds = UnixSecondsOf(seams_.pcClock());
    auto answered = WhileAlive([this](const ServerTime& t) { Answered(t); });
    if (seams_.getServerTime) return seams_.getServerTime(server, pcUnixSeconds, answered);
    if (!client_) client_ = std::make_unique<TimeClient>(MakeEventLoopWaiter());
    client_->Fetch(server, pcUnixSeconds, answered);
}

// A failure reports the PC's own time, never the server's: a time that did
// not set the clock must not stand as "Last update", or a bogus future answer
// would hold the schedule off until that date.
void ClockUpdater::Answered(const ServerTime& t) {
    if (!attempt_) return;
    const std::string& server = attempt_->server;
    const ZonedTime now = seams_.pcClock();
    if (std::optional<Outcome> refused = RefuseLargeStep(t, now, attempt_->interactive))
        return Finish(*refused);
    // The Time Protocol's answer is the time when it came: what is set, and
    // the correction reported, is the server's time at the moment of setting.
    const ZonedTime pcAtSet = seams_.pcClock();
    const ServerTime target = ServerTimeNow(t);
    if (!t.kissCode.empty() && KissStopsAttempts(t.kissCode)) {
        silenced_.insert(server);
        return Finish({{kNoServer, server},
                       now.local,
                       MessageIcon::Exclamation,
                       "the server asks not to be asked again: " + t.kissCode});
    }
    if (t.local == 0.0)
        return Finish({{kNoServer, server}, now.local, MessageIcon::Exclamation, t.failure});
    if (!seams_.systemClock)
        return ClockSet(std::make_error_code(std::errc::operation_not_supported), t, target,
                        pcAtSet, now);
    SetPcClockThen(target, *seams_.systemClock,
                   WhileAlive([this, t, target, pcAtSet, now](std::error_code error) {
                       ClockSet(error, t, target, pcAtSet, now);
                   }));
}

void ClockUpdater::ClockSet(std::error_code error, const ServerTime& t, const ServerTime& target,
                            const ZonedTime& pcAtSet, const ZonedTime& now) {
    if (!attempt_) return;
    if (error)
        return Finish(
            {{kClockNotSet}, now.local, MessageIcon::Exclamation, ClockSetFailureReason(error)});
    // A clock set back before this tick's time stamp would otherwise leave
    // LastUpdate ahead of the clock, and no automatic attempt would come until
    // the clock had caught up with it.
    lastUpdate_ = std::min(lastUpdate_, target.local);
    const std::string correction =
        t.clockOffsetNs ? FormatCorrection(static_cast<double>(*t.clockOffsetNs) / 1e9, 3)
                        : FormatCorrection(SecondsBetween(pcAtSet, target));
    Finish(
        {{kServerUpdated, attempt_->server, correction}, target.local, MessageIcon::Information});
}

namespace {

// How far the server's time is ahead of the PC's reading pc, in seconds: an
// NTP answer's measured offset, else the distance to the server's time now.
double SecondsAhead(const ServerTime& t, const ZonedTime& pc) {
    if (t.clockOffsetNs) return static_cast<double>(*t.clockOffsetNs) / 1e9;
    return SecondsBetween(pc, ServerTimeNow(t));
}

// The server's time at the PC's reading pc.
ZonedTime ServerTimeAgainst(const ServerTime& t, const ZonedTime& pc) {
    if (!t.clockOffsetNs) return ServerTimeNow(t);
    const std::optional<timespec> instant = InstantOf(pc);
    if (!instant) return t;
    return LocalTimeAtMs(std::int64_t{instant->tv_sec} * 1000 + instant->tv_nsec / 1000000 +
                         *t.clockOffsetNs / 1000000);
}

}  // namespace

// A server that far off is likelier wrong than the PC's clock: the schedule,
// with nobody there to ask, leaves the clock alone and says why; by hand, the
// user is asked first, and the clock is set only on a yes.
std::optional<ClockUpdater::Outcome> ClockUpdater::RefuseLargeStep(const ServerTime& t,
                                                                   const ZonedTime& now,
                                                                   bool interactive) {
    if (t.local == 0.0) return std::nullopt;  // no time came, nothing to weigh
    const ZonedTime pc = seams_.pcClock();
    const double seconds = SecondsAhead(t, pc);
    if (!(std::abs(seconds) > kPanicThresholdSeconds)) return std::nullopt;
    if (!interactive)
        return Outcome{
            {kClockNotSet},
            now.local,
            MessageIcon::Exclamation,
            "the server's time is " + EnglishSpan(seconds) + " off; set the clock by hand"};
    if (seams_.confirmStep && seams_.confirmStep({pc, ServerTimeAgainst(t, pc), seconds}))
        return std::nullopt;
    return Outcome{{kClockNotSet}, now.local, MessageIcon::Exclamation, "the user declined"};
}

void ClockUpdater::CheckUpdateSchedule(const std::string& timeServer, int updateType,
                                       int updateInterval,
                                       const std::function<bool()>& isDialupActive) {
    const TDateTime current = seams_.currentTime ? seams_.currentTime() : 0.0;
    if (zn::CheckUpdateSchedule(current, lastUpdate_, updateType, updateInterval, isDialupActive) &&
        !Silenced(timeServer))
        UpdateClock(timeServer, false);
}

bool CheckUpdateSchedule(TDateTime currentTime, TDateTime lastUpdate, int updateType,
                         int updateInterval, const std::function<bool()>& isDialupActive) {
    if (updateType <= 1) return false;
    if (DecodeTime(currentTime).second != 30) return false;
    const int hours = ClampUpdateInterval(updateInterval);
    if (!(currentTime - lastUpdate > hours / kHoursPerDay)) return false;
    return updateType == 2 || (updateType == 3 && isDialupActive && isDialupActive());
}

}  // namespace zn
