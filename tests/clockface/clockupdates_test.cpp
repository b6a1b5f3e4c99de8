// The main window's clock updates without a window: what an attempt writes,
// when a failed store of its status is told, the tick's schedule, the
// settings dialog's "Update Now", and the window's own state with the tray.
#include "clockface/clockupdates.h"

#include <gtest/gtest.h>

#include <QString>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "clockface/clockface.h"
#include "core/inifile.h"
#include "core/localefmt.h"
#include "settings/settingsfile.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

constexpr const char* kServer = "127.0.0.99";

class ClockUpdatesTest : public ::testing::Test {
protected:
    test::TempFolder dir_;
    ProcessValues values_ = MakeProcessValues(dir_.Path().string());
    TDateTime now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 30, 0);
    std::vector<std::string> boxes_;
    std::vector<std::string> storeFailures_;
    int statusShown_ = 0;

    // A model started as the window starts it; every fetch finds no server,
    // at once.
    std::unique_ptr<ClockFace> Start() {
        auto face = std::make_unique<ClockFace>(values_, [] { return qreal(1); });
        face->SetClock([this] { return ZonedTime{now_, 0}; });
        face->Updates().SetServerTimeFetch(
            [](const std::string&, std::int64_t, std::function<void(const ServerTime&)> done) {
                done(ServerTime{});
            });
        FaceView view;
        view.showMessage = [this](const std::string& text, MessageIcon, const std::string&) {
            boxes_.push_back(text);
        };
        view.showStoreFailure = [this](const ini::WriteFailure& failure) {
            storeFailures_.push_back(failure.file);
        };
        view.statusSaved = [this] { ++statusShown_; };
        face->SetView(std::move(view));
        face->Load();
        return face;
    }
    // One tick at now_, with its schedule step, as the window runs it.
    static void Tick(ClockFace& face) {
        if (face.TimerTick().secondChanged) face.CheckUpdateSchedule();
    }
    void Set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(WriteSetting(values_.SettingsFile, section, key, value));
    }
    std::string Get(const char* section, const char* key) {
        return ReadSetting(values_.SettingsFile, section, key, "<missing>");
    }
    static void FullDisk(bool full) {
        ini::StoreCalls calls;
        if (full)
            calls.write = [](auto&&...) -> ssize_t {
                errno = ENOSPC;
                return -1;
            };
        ini::SetStoreCalls(calls);
    }
    void TearDown() override { ini::SetStoreCalls({}); }
};

// Moved here from the window's tests: the schedule starts a silent update at
// second 30 of a due minute, for update type 2 only.
TEST_F(ClockUpdatesTest, TheScheduleStartsASilentUpdateAtSecondThirty) {
    struct Case {
        const char* updateType;
        int second;
        bool updates;
    } cases[] = {{"2", 29, false}, {"2", 30, true}, {"1", 30, false}, {"0", 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.updateType) + " at second " + std::to_string(c.second));
        Set("Clock", "Time server", kServer);
        Set("Clock", "Update type", c.updateType);
        ASSERT_TRUE(WriteSetting(values_.SettingsFile, "Clock", "Log", "none"));
        now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, c.second, 0);
        boxes_.clear();
        auto face = Start();
        const TDateTime before = face->LastUpdate();
        Tick(*face);
        EXPECT_FALSE(face->ClockUpdateRunning());
        EXPECT_TRUE(boxes_.empty());
        if (c.updates) {
            EXPECT_TRUE(Get("Clock", "Log").ends_with("  Unable to access server 127.0.0.99"));
            EXPECT_EQ(face->LastUpdate(), now_);
            EXPECT_EQ(Get("Clock", "Last update"), FormatLastUpdate(now_));
        } else {
            EXPECT_EQ(Get("Clock", "Log"), "none");
            EXPECT_EQ(face->LastUpdate(), before);
        }
    }
}

// Moved here from the window's tests. A status line the disk does not take
// is told: after every update asked for by hand, but of the scheduled ones,
// every few hours with nobody there, only the first of a run of failures,
// until one is stored again.
TEST_F(ClockUpdatesTest, AStatusTheDiskRefusesIsToldOncePerRunUnlessByHand) {
    Set("Clock", "Time server", kServer);
    Set("Clock", "Update type", "2");
    Set("Clock", "Update interval", "3");
    auto face = Start();
    const auto scheduled = [&] {
        now_ += 3.5 / 24;
        Tick(*face);
    };
    FullDisk(true);
    Tick(*face);  // the first tick's update: the log was never written
    EXPECT_EQ(storeFailures_, std::vector<std::string>{values_.SettingsFile});
    scheduled();
    scheduled();
    EXPECT_EQ(storeFailures_.size(), 1u);
    EXPECT_EQ(Get("Clock", "Log"), "<missing>");
    now_ += kOneSecond;
    Tick(*face);
    face->UpdateClock(kServer, true);  // by hand: told at once
    EXPECT_EQ(storeFailures_.size(), 2u);
    EXPECT_EQ(boxes_, std::vector<std::string>{"Unable to access server 127.0.0.99"});
    now_ -= kOneSecond;  // the schedule looks at second 30
    FullDisk(false);
    scheduled();
    EXPECT_EQ(storeFailures_.size(), 2u);
    EXPECT_TRUE(Get("Clock", "Log").ends_with("Unable to access server 127.0.0.99"));
    FullDisk(true);
    const std::string saved = Get("Clock", "Last update");
    scheduled();  // a new run of failures
    EXPECT_EQ(storeFailures_.size(), 3u);
    EXPECT_EQ(Get("Clock", "Last update"), saved);
    // Every attempt's end showed the status to an open settings dialog.
    EXPECT_EQ(statusShown_, 6);
}

// Without a settings file (no home folder) nothing is ever saved, by design:
// no failure is told.
TEST_F(ClockUpdatesTest, WithoutASettingsFileNoFailureIsTold) {
    values_.SettingsFile.clear();
    auto face = Start();
    Tick(*face);
    face->UpdateClock(kServer, true);
    EXPECT_EQ(boxes_, std::vector<std::string>{"Unable to access server 127.0.0.99"});
    EXPECT_TRUE(storeFailures_.empty());
}

// The dialog's "Update Now" hears of the attempt's end once, whether it ran
// or was refused (a second one within the same tick), and the status goes to
// it rather than to the dialog's own refresh.
TEST_F(ClockUpdatesTest, UpdateNowEndsOnceWhetherItRanOrWasRefused) {
    auto face = Start();
    Tick(*face);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "ran" : "refused in the same tick");
        int ended = 0;
        face->Updates().UpdateFromDialog(kServer, [&] { ++ended; });
        EXPECT_EQ(ended, 1);
        face->UpdateClock(kServer, false);  // refused either way: nothing more ends
        EXPECT_EQ(ended, 1);
    }
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(statusShown_, 0);
}

TEST(StepQuestionTextTest, SaysTheDirectionTheSpanAndBothTimes) {
    const TDateTime pc = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0);
    struct Case {
        double seconds;
        const char* opening;
    } cases[] = {{1096.0 * 86400, "The time server's clock is 1096 days ahead of this PC's clock."},
                 {-2.0 * 3600, "The time server's clock is 2 hours behind this PC's clock."}};
    for (const Case& c : cases) {
        const StepQuestion q{{pc, 0}, {pc + c.seconds / 86400, 0}, c.seconds};
        const QString text = StepQuestionText(q);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.opening))) << text.toStdString();
        EXPECT_TRUE(text.contains("This PC: " + FormatDateTimeShort(pc)));
        EXPECT_TRUE(text.contains("Time server: " + FormatDateTimeShort(pc + c.seconds / 86400)));
        EXPECT_TRUE(text.endsWith("\n\nSet this PC's clock to the server's time?"));
    }
}

// The window's own state: minimised only while it sits in the tray.
TEST(WindowStateTest, MinimiseAndRestoreMoveTheWindowAsTheTrayAllows) {
    struct Case {
        const char* name;
        bool trayMode;
        bool inTray;
        bool trayTakes;
        WindowMove minimize;  // the minimise button, from the shown window
        WindowMove toggle;    // the tray menu's first item
        TWindowState after;   // the state after the toggle
    } cases[] = {
        {"tray mode, a tray", true, false, true, WindowMove::ToTray, WindowMove::ToTray,
         TWindowState::wsMinimized},
        {"tray mode, no tray", true, false, false, WindowMove::ToTaskbar, WindowMove::ToTaskbar,
         TWindowState::wsNormal},
        {"no tray mode", false, false, true, WindowMove::ToTaskbar, WindowMove::ToTray,
         TWindowState::wsMinimized},
        {"in the tray", true, true, true, WindowMove::ToTray, WindowMove::Restored,
         TWindowState::wsNormal},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockFace face(MakeProcessValues(dir.Path().string()), [] { return qreal(1); });
        face.Settings.TrayMode = c.trayMode;
        const auto takes = [&] { return c.trayTakes; };
        if (!c.inTray) {
            EXPECT_EQ(face.Minimize(takes), c.minimize);
            EXPECT_EQ(face.InTray(), c.minimize == WindowMove::ToTray);
        }
        face.WindowState = c.inTray ? TWindowState::wsMinimized : TWindowState::wsNormal;
        EXPECT_EQ(face.ToggleRestore(takes), c.toggle);
        EXPECT_EQ(face.WindowState, c.after);
    }
}

TEST(WindowStateTest, AWindowInTheTrayComesBackWhenNothingCouldCallItBack) {
    test::TempFolder dir;
    ClockFace face(MakeProcessValues(dir.Path().string()), [] { return qreal(1); });
    int asked = 0;
    const auto host = [&](bool available) {
        return [&asked, available] {
            ++asked;
            return available;
        };
    };
    EXPECT_FALSE(face.TrayLost(host(false)));
    EXPECT_EQ(asked, 0);  // a shown window never asks for the tray
    face.EnteredTray();
    EXPECT_FALSE(face.TrayLost(host(true)));
    EXPECT_TRUE(face.TrayLost(host(false)));
    EXPECT_FALSE(face.SwitchTrayMode(true));
    EXPECT_TRUE(face.SwitchTrayMode(false));
    EXPECT_FALSE(face.Settings.TrayMode);
    face.WindowState = TWindowState::wsNormal;
    EXPECT_FALSE(face.SwitchTrayMode(false));
}

}  // namespace
}  // namespace zn
