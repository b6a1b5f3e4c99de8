// The main window's clock updates: the clock they read and the driver they
// set, the attempt's report to the settings file and when a failed store of
// it is told, the question before a large step, and the tick's schedule.
// The window shows the boxes and the cursor through FaceView.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/datetime.h"
#include "core/inifile.h"
#include "settings/appsettings.h"
#include "settings/settingsfile.h"
#include "timesync/clockupdate.h"

namespace zn {

class SystemClock;

// The PC's local date-time and its offset from UTC, read at one instant.
using LocalClock = std::function<ZonedTime()>;

// What the model asks of the window above it. Any piece may be empty: then
// nothing is shown (a yes/no question answers no).
struct FaceView {
    // A box, title "Zonaria" and OK, with a text in the user's language.
    // The box's text, its icon and, under it, why the attempt failed.
    std::function<void(const std::string& text, MessageIcon icon, const std::string& reason)>
        showMessage;
    // A yes/no box over the same owner; true: yes.
    std::function<bool(const QString& question)> askYesNo;
    std::function<void(bool busy)> setBusyCursor;  // true: hourglass; false: the default
    // The box that says a store of the settings failed, and why.
    std::function<void(const ini::WriteFailure& failure)> showStoreFailure;
    // A clock update ended and its status is saved: an open settings
    // dialog shows it.
    std::function<void()> statusSaved;
    // The tray icon shown (true) or removed, as tray mode switches.
    std::function<void(bool on)> setTrayMode;
    // The map was redrawn outside the tick: the window shows it.
    std::function<void()> mapRedrawn;
};

// Tells `failure` through the view, unless there is no settings file at all
// (no home folder): then nothing is ever saved, by design.
void TellStoreFailure(const FaceView& view, const std::string& settingsFile,
                      const std::optional<ini::WriteFailure>& failure);

// The question asked, by hand, before a correction beyond the panic threshold.
QString StepQuestionText(const StepQuestion& question);

class ClockUpdates {
public:
    // `currentTime` is the tick's CurrentTime; `view` the window's, read at
    // each use.
    ClockUpdates(std::string settingsFile, std::function<TDateTime()> currentTime,
                 const FaceView& view);
    ~ClockUpdates();
    ClockUpdates(const ClockUpdates&) = delete;
    ClockUpdates& operator=(const ClockUpdates&) = delete;

    // Where "now" comes from: the tick, the updates and the calendar read
    // this one clock; by default the PC's own.
    void SetClock(LocalClock clock) { clock_ = std::move(clock); }
    ZonedTime Now() const { return clock_(); }
    // What an update sets the clock with. Until given one, a driver that
    // refuses (RefusingSystemClock): only main() hands over the real one.
    // Set before Start.
    void SetClockDriver(SystemClock& driver) { driver_ = &driver; }
    SystemClock& ClockDriver() const { return *driver_; }
    // How the server's time is fetched; empty (the default) for the
    // updater's own network time client.
    void SetServerTimeFetch(ServerTimeFetch fetch) { fetch_ = std::move(fetch); }

    // Makes the updater, with the time-service tool's path and "Last update"
    // as start-up read them. Until then no update starts.
    void Start(const std::string& w32tmPath, TDateTime lastUpdate);

    // One update with `server`, ending in a box when `interactive`; refused
    // while one runs or when one began this tick.
    void UpdateClock(const std::string& server, bool interactive);
    // The settings dialog's "Update Now": `ended` runs once the attempt has
    // reported, or at once when it was refused.
    void UpdateFromDialog(const std::string& server, std::function<void()> ended);
    // The tick's step: an automatic update when the settings' schedule says so.
    void CheckUpdateSchedule(const SettingsValues& settings);

    bool Running() const;
    TDateTime LastUpdate() const;

private:
    // The attempt's status line, then its time, in one store.
    void Report(const std::string& logLine, TDateTime lastUpdate);

    std::string settingsFile_;
    std::function<TDateTime()> currentTime_;
    const FaceView& view_;
    LocalClock clock_;
    SystemClock* driver_;
    ServerTimeFetch fetch_;
    std::unique_ptr<ClockUpdater> updater_;
    // What the dialog's "Update Now" runs once its attempt reports.
    std::function<void()> dialogUpdateEnded_;
    StatusStoreNotice statusStoreNotice_;
};

}  // namespace zn
