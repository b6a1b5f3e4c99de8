#include "timesync/clockupdate.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/localefmt.h"
#include "core/timeservers.h"
#include "timesync/sntp.h"
#include "timesync/systemclock.h"

namespace zn {

namespace {

// The status messages, in the words the "Log" keeps.
constexpr const char* kServiceUpdated = QT_TRANSLATE_NOOP(
    "ClockUpdater", "Clock updated using %1 Check Control Panel, Date and Time for status report");
constexpr const char* kServerUpdated =
    QT_TRANSLATE_NOOP("ClockUpdater", "Clock updated using %1  (Correction: %2 seconds)");
constexpr const char* kClockNotSet =
    QT_TRANSLATE_NOOP("ClockUpdater", "Unable to update system clock");
constexpr const char* kServiceFailed = QT_TRANSLATE_NOOP("ClockUpdater", "%1 failed");
constexpr const char* kNoServer = QT_TRANSLATE_NOOP("ClockUpdater", "Unable to access server %1");

// The places filled in one pass: a server's name that holds "%2" stays as it is.
QString Fill(const QString& text, const StatusMessage& m) {
    const QString server = QString::fromStdString(m.server);
    if (!text.contains(QLatin1String("%2")))
        return text.contains(QLatin1String("%1")) ? text.arg(server) : text;
    return text.arg(server, QString::fromStdString(m.correction));
}

}  // namespace

std::string EnglishText(const StatusMessage& message) {
    return Fill(QString::fromUtf8(message.source), message).toStdString();
}

QString ShownText(const StatusMessage& message) {
    return Fill(QCoreApplication::translate("ClockUpdater", message.source), message);
}

namespace {

// The units of a span in words, largest first; the translated texts carry
// the plural forms of each language.
struct SpanUnit {
    double seconds;
    const char* one;
    const char* many;
    const char* shown;
};
constexpr SpanUnit kSpanUnits[] = {
    {kSecondsPerDay, "day", "days", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n day(s)")},
    {3600, "hour", "hours", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n hour(s)")},
    {60, "minute", "minutes", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n minute(s)")},
    {1, "second", "seconds", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n second(s)")},
};

struct Span {
    const SpanUnit* unit;
    long long count;
};

Span SpanOf(double seconds) {
    const double size = std::abs(seconds);
    const SpanUnit* unit = std::find_if(std::begin(kSpanUnits), std::end(kSpanUnits) - 1,
                                        [size](const SpanUnit& u) { return size >= u.seconds; });
    return {unit, std::llround(size / unit->seconds)};
}

}  // namespace

std::string EnglishSpan(double seconds) {
    const Span span = SpanOf(seconds);
    return std::to_string(span.count) + " " + (span.count == 1 ? span.unit->one : span.unit->many);
}

QString ShownSpan(double seconds) {
    const Span span = SpanOf(seconds);
    const int n = static_cast<int>(std::min<long long>(span.count, INT_MAX));
    const QString shown = QCoreApplication::translate("ClockUpdater", span.unit->shown, nullptr, n);
    // Untranslated, Qt gives the source with its "(s)": English has its own words.
    if (shown == QString::fromLatin1(span.unit->shown).replace("%n", QString::number(n)))
        return QString::fromStdString(EnglishSpan(seconds));
    return shown;
}

namespace {

// The reasons the status line gives in brackets, as sentences for the
// result box; "%1" stands for the part that varies.
struct ReasonWords {
    const char* english;
    const char* shown;
};
constexpr ReasonWords kReasonWords[] = {
    {"not authorised",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The system asked for an administrator's password, and it was not given.")},
    {"no time service", QT_TRANSLATE_NOOP("ClockUpdater", "No time service answered.")},
    {"the system keeps its clock by NTP",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "The system keeps its clock right by NTP itself and lets no program set it.")},
    {"the time service did not answer",
     QT_TRANSLATE_NOOP("ClockUpdater", "The time service did not answer in time.")},
    {"the time service gave an unexpected answer",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The time service gave an answer this program does not understand.")},
    {"the answer did not come from the time service",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "An answer came from another program than the time service and was not trusted.")},
    {"the time service refused",
     QT_TRANSLATE_NOOP("ClockUpdater", "The time service refused to set the clock.")},
    {"the time service refused, exit status %1",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The time service refused to set the clock (exit status %1).")},
    {"no right to set the clock",
     QT_TRANSLATE_NOOP("ClockUpdater", "This program has no right to set the system clock.")},
    {"the system does not accept this time",
     QT_TRANSLATE_NOOP("ClockUpdater", "The system does not accept the server's time.")},
    {"this system offers no way to set the clock",
     QT_TRANSLATE_NOOP("ClockUpdater", "This system offers no way to set its clock.")},
    {"the system refused: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The system refused to set the clock: %1")},
    {"the user declined", QT_TRANSLATE_NOOP("ClockUpdater", "You chose not to set the clock.")},
    {"the server's time is %1 off; set the clock by hand",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "The server's time is %1 off this PC's: if it is right, set the clock by hand.")},
    {"the server asks not to be asked again: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server asks not to be asked again (%1).")},
    {"the request could not be sent",
     QT_TRANSLATE_NOOP("ClockUpdater", "The request could not be sent to the server.")},
    {"no answer within %1 s",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server did not answer within %1 s.")},
    {"the server's name is not known",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's name is not known.")},
    {"no such port", QT_TRANSLATE_NOOP("ClockUpdater", "The server's address names no such port.")},
    {"the server's time is out of range",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The server's time is out of the range a clock can be set to.")},
    {"the server answered with kiss code %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server refused to give its time (%1).")},
    {"the server's clock is not synchronised: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's own clock is not synchronised (%1).")},
    {"the answer carries no time",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's answer carries no time.")},
};

// The English span of a reason ("1096 days") in the user's language.
QString ShownEnglishSpan(const std::string& english) {
    const auto space = english.find(' ');
    if (space == std::string::npos) return QString::fromStdString(english);
    const std::string count = english.substr(0, space), unit = english.substr(space + 1);
    for (const SpanUnit& u : kSpanUnits)
        if (unit == u.one || unit == u.many)
            return ShownSpan(std::strtod(count.c_str(), nullptr) * u.seconds);
    return QString::fromStdString(english);
}

}  // namespace

QString ShownReason(const std::string& reason) {
    for (const ReasonWords& words : kReasonWords) {
        const std::string_view pattern = words.english;
        const auto hole = pattern.find("%1");
        const QString shown = QCoreApplication::translate("ClockUpdater", words.shown);
        if (hole == std::string_view::npos) {
            if (reason == pattern) return shown;
            continue;
        }
        const std::string_view before = pattern.substr(0, hole), after = pattern.substr(hole + 2);
        if (reason.size() < before.size() + after.size() || !reason.starts_with(before) ||
            !reason.ends_with(after))
            continue;
        const std::string part =
            reason.substr(before.size(), reason.size() - before.size() - after.size());
        const bool span = before.starts_with("the server's time is");
        // One pass: a part holding "%1" stays as it is.
        return shown.arg(span ? ShownEnglishSpan(part) : QString::fromStdString(part));
    }
    return QString::fromStdString(reason);
}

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

std::string FormatCorrection(double seconds, int decimals) {
    char buf[400];  // room for any double in fixed notation
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string FormatStatusLine(TDateTime reportTime, const std::string& message,
                             const std::string& reason) {
    // The date-time format "c": the time is left out at exactly midnight.
    const QString when = DecodeTime(reportTime) == ClockTime{0, 0, 0, 0}
                             ? FormatShortDate(reportTime)
                             : FormatDateTimeShort(reportTime);
    return when.toStdString() + "  " + message + (reason.empty() ? "" : "  (" + reason + ")");
}

}  // namespace zn
