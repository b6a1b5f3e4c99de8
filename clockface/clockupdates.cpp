/*
 * Connects the clock updater to the window's callbacks and the settings file. Start hands the
 * updater a set of callbacks that lead back into this object. An attempt's outcome arrives in
 * Report, which stores it and then tells either the waiting dialog or the view. Before Start there
 * is no updater: update requests start nothing, Running is false and LastUpdate is 0.
 */
#include "clockface/clockupdates.h"

#include <QCoreApplication>
#include <utility>

#include "core/localefmt.h"
#include "timesync/ras.h"
#include "timesync/systemclock.h"

namespace zn {

void TellStoreFailure(const FaceView& view, const std::string& settingsFile,
                      const std::optional<ini::WriteFailure>& failure) {
    if (failure && !settingsFile.empty() && view.showStoreFailure) view.showStoreFailure(*failure);
}

QString StepQuestionText(const StepQuestion& question) {
    const QString span = ShownSpan(question.seconds);
    // A positive difference means the server is ahead: 90 seconds takes the first sentence, -90
    // the second. Each direction is a whole sentence, so a translation can word it freely.
    const QString difference =
        question.seconds > 0
            ? QCoreApplication::translate("ClockUpdates",
                                          "The time server's clock is %1 ahead of this PC's clock.")
                  .arg(span)
            : QCoreApplication::translate("ClockUpdates",
                                          "The time server's clock is %1 behind this PC's clock.")
                  .arg(span);
    // Both times go into one arg call, which fills the places in a single pass, so a percent sign
    // in the first cannot be taken for a place.
    const QString times =
        QCoreApplication::translate("ClockUpdates", "This PC: %1\nTime server: %2")
            .arg(FormatDateTimeShort(question.pcTime.local),
                 FormatDateTimeShort(question.serverTime.local));
    const QString ask =
        QCoreApplication::translate("ClockUpdates", "Set this PC's clock to the server's time?");
    return difference + QStringLiteral("\n\n") + times + QStringLiteral("\n\n") + ask;
}

// The view is held by reference and must outlive this object. Its callbacks are tested at each
// use, so they may be filled in later.
ClockUpdates::ClockUpdates(std::string settingsFile, std::function<TDateTime()> currentTime,
                           const FaceView& view)
    : settingsFile_(std::move(settingsFile)),
      currentTime_(std::move(currentTime)),
      view_(view),
      clock_(PcClockNow),
      driver_(&RefusingSystemClock()) {}

ClockUpdates::~ClockUpdates() = default;

void ClockUpdates::Start(const std::string& w32tmPath, TDateTime lastUpdate) {
    ClockUpdateSeams seams;
    seams.w32tmPath = w32tmPath;
    seams.currentTime = currentTime_;
    // Reads clock_ at each call, so a later SetClock still takes effect. fetch_ and driver_ are
    // read only here, so they must be set before Start. The callbacks hold `this`, which stays
    // valid because the class can be neither copied nor moved.
    seams.pcClock = [this] { return clock_(); };
    seams.getServerTime = fetch_;
    seams.systemClock = driver_;
    seams.report = [this](const std::string& logLine, TDateTime at) { Report(logLine, at); };
    seams.showMessage = [this](const std::string& text, MessageIcon icon,
                               const std::string& reason) {
        if (view_.showMessage) view_.showMessage(text, icon, reason);
    };
    seams.confirmStep = [this](const StepQuestion& question) {
        return view_.askYesNo && view_.askYesNo(StepQuestionText(question));
    };
    seams.setBusyCursor = [this](bool busy) {
        if (view_.setBusyCursor) view_.setBusyCursor(busy);
    };
    updater_ = std::make_unique<ClockUpdater>(std::move(seams), lastUpdate);
}

void ClockUpdates::Report(const std::string& logLine, TDateTime lastUpdate) {
    // One store for both, so that a failing disk is told once.
    SettingsBatch batch(settingsFile_);
    batch.Write(kClockSection, "Log", logLine);
    batch.Write(kClockSection, "Last update", FormatLastUpdate(lastUpdate));
    batch.Commit();
    // Failure is asked only after Commit, so it covers the write to disk as well. Whether the
    // attempt was started by hand goes into the decision to show a box.
    if (statusStoreNotice_.ShowAfter(!batch.Failure(), updater_->HandStarted()))
        TellStoreFailure(view_, settingsFile_, batch.Failure());
    // The settings dialog shows the status as the attempt ends, whoever
    // started it ("Update Now" returns as it starts).
    if (dialogUpdateEnded_)
        std::exchange(dialogUpdateEnded_, {})();
    else if (view_.statusSaved)
        view_.statusSaved();
}

void ClockUpdates::UpdateClock(const std::string& server, bool interactive) {
    if (updater_) updater_->UpdateClock(server, interactive);
}

void ClockUpdates::UpdateFromDialog(const std::string& server, std::function<void()> ended) {
    // Stored before the attempt starts, so that a report arriving before UpdateClock returns would
    // find it. While an attempt is running it waits here for Report. Both places that run it empty
    // the member first, so it runs once and may itself ask for another update.
    dialogUpdateEnded_ = std::move(ended);
    UpdateClock(server, true);
    // An attempt refused at once (another runs, or one began this tick)
    // reports nothing: the dialog hears of its end now.
    if (!Running() && dialogUpdateEnded_) std::exchange(dialogUpdateEnded_, {})();
}

void ClockUpdates::CheckUpdateSchedule(const SettingsValues& settings) {
    if (updater_)
        updater_->CheckUpdateSchedule(settings.TimeServer, settings.UpdateType,
                                      settings.UpdateInterval, IsDialupActive);
}

bool ClockUpdates::Running() const {
    return updater_ && updater_->Running();
}

TDateTime ClockUpdates::LastUpdate() const {
    return updater_ ? updater_->LastUpdate() : 0.0;
}

}  // namespace zn
