// The clock update: one attempt to set the PC's clock from a time server or
// through the system's time service, reported to the caller (a status line and
// the attempt's time, which the main window keeps in the settings file) and,
// when the user asked for it, in a message box; and the schedule that starts
// automatic attempts from the one-second tick.
#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/datetime.h"
#include "timesync/nettime.h"
#include "timesync/process.h"
#include "timesync/statusline.h"

namespace zn {

class SystemClock;

// The icon of the message box that reports an attempt (the values of the
// message-box flags they stand for).
enum class MessageIcon : unsigned { Information = 0x40, Exclamation = 0x30 };

// The largest correction an automatic attempt makes, in seconds either way,
// and the largest one asked for by hand makes without asking first: a server
// whose answer is further off is more likely wrong than the PC's clock.
inline constexpr double kPanicThresholdSeconds = 1000;

// What the user is asked before a correction beyond kPanicThresholdSeconds.
struct StepQuestion {
    ZonedTime pcTime;      // the PC's clock when asked
    ZonedTime serverTime;  // the server's time at that moment
    double seconds = 0;    // serverTime minus pcTime: positive when the server is ahead
};

// Fetches the server's time, its count read in the era nearest the given
// reading of the PC's clock (seconds since 1970 UTC), and hands it to the
// callback: later, from the event loop, or at once.
using ServerTimeFetch = std::function<void(const std::string& server, std::int64_t pcUnixSeconds,
                                           std::function<void(const ServerTime&)> done)>;

// Everything an attempt reaches outside itself; the main window fills it in,
// tests replace each piece.
struct ClockUpdateSeams {
    std::string w32tmPath;                            // empty: no time-service tool
    std::function<TDateTime()> currentTime;           // the tick's CurrentTime
    std::function<ZonedTime()> pcClock = PcClockNow;  // the PC's clock now
    // Empty: the updater's own network time client, on the event loop.
    ServerTimeFetch getServerTime;
    // Sets the clock and runs the time-service tool; nullptr: neither can be done.
    SystemClock* systemClock = nullptr;
    // Every attempt's end: its status line (FormatStatusLine) and the time it
    // reports, the one "Last update" takes.
    std::function<void(const std::string& logLine, TDateTime lastUpdate)> report;
    // The box, title "Zonaria" and OK, with the message in the user's language.
    // The box's text, its icon, and why the attempt failed, in a sentence of
    // the user's language (empty on success).
    std::function<void(const std::string& text, MessageIcon icon, const std::string& reason)>
        showMessage;
    std::function<void(bool)> setBusyCursor;  // true: hourglass; false: back to the default
    // Asks whether to make a correction beyond kPanicThresholdSeconds that was
    // asked for by hand; true: make it. Empty: it is not made.
    std::function<bool(const StepQuestion&)> confirmStep;
};

// One attempt at a time. An attempt runs from UpdateClock to its report: the
// fetch, the question about a large step and the setting of the clock may
// each end later, from the event loop, and the tick, paints and clicks go on
// meanwhile. While it runs (Running) every other start is refused.
class ClockUpdater {
public:
    explicit ClockUpdater(ClockUpdateSeams seams, TDateTime lastUpdate = 0);
    ~ClockUpdater();
    ClockUpdater(const ClockUpdater&) = delete;
    ClockUpdater& operator=(const ClockUpdater&) = delete;

    // Starts one attempt with `server` (a host name, or "Windows Time
    // Service"), ending with a message box when `interactive`. Refused, with
    // nothing shown or written, when LastUpdate equals CurrentTime (a second
    // click within the tick) or while another attempt is still running (a
    // click or tick once the time has moved on): the running attempt is left
    // undisturbed. The busy cursor is on from the start to the report.
    void UpdateClock(const std::string& server, bool interactive);

    // Step 7 of the tick: starts UpdateClock(timeServer, false) when the
    // schedule says an automatic update is due, unless that server has told
    // us to stop asking (see Silenced).
    void CheckUpdateSchedule(const std::string& timeServer, int updateType, int updateInterval,
                             const std::function<bool()>& isDialupActive);

    // When the last attempt began: as given at construction (start-up reads
    // it from the settings file), moved to CurrentTime by every attempt that
    // passes the guard, and back to the server's time when the attempt set the
    // clock back before it.
    TDateTime LastUpdate() const { return lastUpdate_; }
    void SetLastUpdate(TDateTime t) { lastUpdate_ = t; }
    bool Running() const { return attempt_.has_value(); }
    // Whether the running attempt was asked for by hand (so also while its
    // report is made).
    bool HandStarted() const { return attempt_ && attempt_->interactive; }

    // Whether an NTP server answered a kiss-o'-death that asks us to stop
    // (RATE, DENY, RSTR): automatic attempts leave it alone until the next
    // start; one asked for by hand still goes.
    bool Silenced(const std::string& server) const { return silenced_.count(server) != 0; }

private:
    struct Attempt {
        std::string server;
        bool interactive;
    };
    struct Outcome {
        StatusMessage message;
        TDateTime reportTime;
        MessageIcon icon;
        std::string reason = {};  // why it failed, for the status line only
    };
    void UseTimeService();
    void UseTimeServer();
    void Answered(const ServerTime& t);
    void ClockSet(std::error_code error, const ServerTime& t, const ServerTime& target,
                  const ZonedTime& pcAtSet, const ZonedTime& now);
    // The outcome of an attempt whose correction is beyond
    // kPanicThresholdSeconds and is not to be made; nothing when it may be.
    std::optional<Outcome> RefuseLargeStep(const ServerTime& t, const ZonedTime& now,
                                           bool interactive);
    // The attempt's end, on every path: the report, the default cursor, the
    // box.
    void Finish(const Outcome& outcome);
    // `step` run later only while this updater lives.
    template <class F>
    auto WhileAlive(F step);

    ClockUpdateSeams seams_;
    TDateTime lastUpdate_;
    std::optional<Attempt> attempt_;
    std::set<std::string> silenced_;
    std::unique_ptr<TimeClient> client_;  // made at the first fetch it serves
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The range of "Update interval" in hours that the settings dialog offers,
// and the schedule uses whatever the settings file holds.
inline constexpr int kMinUpdateIntervalHours = 3;
inline constexpr int kMaxUpdateIntervalHours = 100;
constexpr int ClampUpdateInterval(int hours) noexcept {
    return std::clamp(hours, kMinUpdateIntervalHours, kMaxUpdateIntervalHours);
}

// Whether an automatic update is due at the tick of currentTime: update type
// 2, or 3 with an active dial-up link (asked only when everything else holds);
// the tick at second 30; strictly more than updateInterval hours since
// lastUpdate, the interval taken within the dialog's range (a hand-edited 0
// would start an attempt every minute, a huge one none ever). Types 0, 1 and
// anything above 3 never are.
bool CheckUpdateSchedule(TDateTime currentTime, TDateTime lastUpdate, int updateType,
                         int updateInterval, const std::function<bool()>& isDialupActive);

}  // namespace zn
