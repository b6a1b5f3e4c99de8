#include "timesync/clockupdate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "fakentpserver.h"
#include "fakeserver.h"
#include "settings/appsettings.h"
#include "settings/settingsfile.h"
#include "timesync/systemclock.h"
#include "timesync/timedated.h"

namespace zn {
namespace {

constexpr TDateTime kSecond = 1.0 / 86400;

TEST(FormatCorrection, FixedWithTwoDecimalsOrTheThreeOfNtp) {
    EXPECT_EQ(FormatCorrection(0.0015, 3), "0.002");
    EXPECT_EQ(FormatCorrection(-1.2345678, 3), "-1.235");
    EXPECT_EQ(FormatCorrection(127, 3), "127.000");

    EXPECT_EQ(FormatCorrection(3.25), "3.25");
    EXPECT_EQ(FormatCorrection(-0.5), "-0.50");
    EXPECT_EQ(FormatCorrection(127), "127.00");
    EXPECT_EQ(FormatCorrection(0), "0.00");
    EXPECT_EQ(FormatCorrection(0.004), "0.00");
    EXPECT_EQ(FormatCorrection(-86400 * 365.0), "-31536000.00");
}

TEST(FormatStatusLine, ShortDateLongTimeAndTheMessage) {
    test::EnsureQtApp();
    if (QLocale::system().name() != QLatin1String("C"))
        GTEST_SKIP() << "the expected texts are those of the C locale (LANG=C.UTF-8)";
    const TDateTime day = EncodeDate(2004, 1, 2);
    EXPECT_EQ(FormatStatusLine(day + EncodeTime(13, 5, 9, 0), "Unable to update system clock"),
              "2 Jan 2004 13:05:09  Unable to update system clock");
    // At exactly midnight the time is left out.
    EXPECT_EQ(FormatStatusLine(day, "x"), "2 Jan 2004  x");
    EXPECT_EQ(FormatStatusLine(day + EncodeTime(0, 0, 0, 1), "x"), "2 Jan 2004 00:00:00  x");
}

// The message is English for the Log and translated for the box; a server's
// name is filled in once, whatever it holds.
TEST(StatusMessage, EnglishForTheLogTranslatedForTheBox) {
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            if (qstrcmp(context, "ClockUpdater") != 0) return {};
            if (qstrcmp(source, "Clock updated using %1  (Correction: %2 seconds)") == 0)
                return QStringLiteral("Korrektur %2 Sekunden mit %1");
            return {};
        }
    } german;
    const StatusMessage updated{"Clock updated using %1  (Correction: %2 seconds)", "x%2.org",
                                "3.25"};
    const StatusMessage noServer{"Unable to access server %1", "%1%2"};
    const StatusMessage notSet{"Unable to update system clock"};
    EXPECT_EQ(EnglishText(updated), "Clock updated using x%2.org  (Correction: 3.25 seconds)");
    EXPECT_EQ(EnglishText(noServer), "Unable to access server %1%2");
    EXPECT_EQ(EnglishText(notSet), "Unable to update system clock");
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    EXPECT_EQ(ShownText(updated), QString("Korrektur 3.25 Sekunden mit x%2.org"));
    EXPECT_EQ(EnglishText(updated), "Clock updated using x%2.org  (Correction: 3.25 seconds)");
    EXPECT_EQ(ShownText(noServer), QString("Unable to access server %1%2"));  // none given
    QCoreApplication::removeTranslator(&german);
}

TEST(CheckUpdateSchedule, DueOnlyAtSecondThirtyAfterTheInterval) {
    const TDateTime day = EncodeDate(2004, 1, 1);
    const TDateTime last = day + EncodeTime(12, 0, 30, 500);
    struct Case {
        const char* name;
        TDateTime current, lastUpdate;
        int type, interval;
        bool dialup, due;
        int dialupAsked;
    };
    const Case cases[] = {
        {"first run, type 2", day + EncodeTime(9, 0, 30, 0), 0, 2, 6, false, true, 0},
        {"less than 6 h", day + EncodeTime(18, 0, 30, 200), last, 2, 6, false, false, 0},
        {"more than 6 h", day + EncodeTime(18, 1, 30, 200), last, 2, 6, false, true, 0},
        {"second 31", day + EncodeTime(18, 1, 31, 0), last, 2, 6, false, false, 0},
        {"second 29", day + EncodeTime(18, 1, 29, 999), last, 2, 6, false, false, 0},
        {"type 0", day + EncodeTime(18, 1, 30, 0), 0, 0, 6, true, false, 0},
        {"type 1", day + EncodeTime(18, 1, 30, 0), 0, 1, 6, true, false, 0},
        {"type 7", day + EncodeTime(18, 1, 30, 0), 0, 7, 6, true, false, 0},
        {"type -1", day + EncodeTime(18, 1, 30, 0), 0, -1, 6, true, false, 0},
        {"type 3, no dial-up", day + EncodeTime(18, 1, 30, 0), 0, 3, 6, false, false, 1},
        {"type 3, dial-up", day + EncodeTime(18, 1, 30, 0), 0, 3, 6, true, true, 1},
        {"type 3, not yet due", day + EncodeTime(18, 0, 30, 0), last, 3, 6, true, false, 0},
        {"type 3, second 31", day + EncodeTime(18, 1, 31, 0), 0, 3, 6, true, false, 0},
        {"last update in the future", day + EncodeTime(12, 0, 30, 0), day + 1, 2, 6, false, false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const auto dialup = [&] {
            ++asked;
            return c.dialup;
        };
        EXPECT_EQ(CheckUpdateSchedule(c.current, c.lastUpdate, c.type, c.interval, dialup), c.due);
        EXPECT_EQ(asked, c.dialupAsked);
    }
}

// A hand-edited interval outside the settings dialog's 3 to 100 hours counts
// as the nearer end of that range: not an attempt every minute, nor none ever.
TEST(CheckUpdateSchedule, IntervalIsTakenWithinTheDialogsRange) {
    const TDateTime last = EncodeDate(2027, 1, 1) + EncodeTime(12, 0, 30, 500);
    struct Case {
        int interval, hours;
    };
    const Case cases[] = {{0, 3},     {-5, 3},    {2, 3},         {3, 3},
                          {100, 100}, {101, 100}, {INT_MAX, 100}, {INT_MIN, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // The tick of second 30 just short of the interval, and a minute later.
        const TDateTime shortOf = last + c.hours * kOneHour - 0.3 * kOneSecond;
        EXPECT_FALSE(CheckUpdateSchedule(shortOf, last, 2, c.interval, {}));
        EXPECT_TRUE(CheckUpdateSchedule(shortOf + kOneMinute, last, 2, c.interval, {}));
    }
}

class RecordingClock : public SystemClock {
public:
    std::error_code SetTime(const timespec& utc) override {
        set.push_back(utc);
        setAtNs.push_back(test::RealNowNs());
        return answer;
    }
    ProcessResult RunTimeService(const std::string& commandLine) override {
        return run ? run(commandLine) : ProcessResult{};
    }
    bool TimeSyncRuns() override { return timeSyncRuns; }
    std::error_code SyncWithTimeSync() override {
        ++syncs;
        return syncAnswer;
    }
    std::error_code answer;  // empty: the clock was set
    bool timeSyncRuns = false;
    std::error_code syncAnswer;
    int syncs = 0;
    std::vector<timespec> set;
    std::vector<std::int64_t> setAtNs;  // when each was asked, on the real clock
    std::function<ProcessResult(const std::string&)> run;
};

// Milliseconds since 1970 of a clock setting, and of a local time read as UTC
// (the fake server's offset is 0).
std::int64_t Ms(const timespec& t) {
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}
std::int64_t Ms(TDateTime utc) {
    return std::llround(ToUnixSeconds(utc) * 1000);
}

// A fetch that answers at once with what `answer` gives.
ServerTimeFetch Answering(std::function<ServerTime(const std::string&, std::int64_t)> answer) {
    return [answer](const std::string& server, std::int64_t pcUnixSeconds,
                    std::function<void(const ServerTime&)> done) {
        done(answer(server, pcUnixSeconds));
    };
}

// Runs the event loop until the updater's attempt has ended, within a bound
// far past every wait of the real client.
bool Ends(const ClockUpdater& updater) {
    return test::RunUntil([&updater] { return !updater.Running(); }, 30000);
}

// A clock updater wired to fakes that record what it does.
class ClockUpdate : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureQtApp(); }

    ClockUpdateSeams Seams() {
        ClockUpdateSeams s;
        s.w32tmPath = w32tmPath_;
        s.currentTime = [this] { return current_; };
        s.pcClock = [this] { return ZonedTime{pcLocal_, 0}; };
        s.getServerTime = Answering([this](const std::string& server, std::int64_t pcUnixSeconds) {
            fetched_.push_back(server);
            pcClockAtFetch_.push_back(pcUnixSeconds);
            if (duringFetch_) duringFetch_();
            pcLocal_ += 2 * kSecond;  // the fetch takes its time
            return ServerTime{serverTime_ ? serverTime_(pcLocal_) : 0.0, 0};
        });
        s.systemClock = &clock_;
        clock_.run = [this](const std::string& commandLine) {
            commandLines_.push_back(commandLine);
            pcLocal_ += 10 * kSecond;  // so is the tool
            return runResult_;
        };
        s.report = [this](const std::string& logLine, TDateTime lastUpdate) {
            reports_.push_back({logLine, lastUpdate});
        };
        s.showMessage = [this](const std::string& text, MessageIcon icon,
                               const std::string& reason) {
            messages_.push_back({text, icon, reason});
        };
        s.setBusyCursor = [this](bool busy) { cursor_.push_back(busy); };
        s.confirmStep = [this](const StepQuestion& q) {
            questions_.push_back(q);
            return confirmAnswer_;
        };
        return s;
    }
    struct Message {
        std::string text;
        MessageIcon icon;
        std::string reason = {};  // the sentence under the text
        bool operator==(const Message&) const = default;
    };
    struct Report {
        std::string logLine;
        TDateTime lastUpdate;
        bool operator==(const Report&) const = default;
    };

    std::string w32tmPath_ = "/usr/bin/chronyc";  // never run: the runner is a fake
    TDateTime current_ = EncodeDate(2004, 1, 1) + EncodeTime(12, 0, 30, 0);
    TDateTime pcLocal_ = EncodeDate(2004, 1, 1) + EncodeTime(12, 0, 30, 200);
    std::function<TDateTime(TDateTime)> serverTime_;  // from the PC's time after the fetch
    std::function<void()> duringFetch_;
    ProcessResult runResult_{true, 0};
    RecordingClock clock_;
    std::vector<std::string> fetched_, commandLines_;
    std::vector<std::int64_t> pcClockAtFetch_;
    std::vector<Message> messages_;
    std::vector<Report> reports_;
    std::vector<bool> cursor_;
    std::vector<StepQuestion> questions_;
    bool confirmAnswer_ = true;  // the user's answer when asked about a large correction
};

TEST_F(ClockUpdate, ReportsEachOutcome) {
    enum class When { Before, After, Server };
    struct Case {
        const char* name;
        std::string server, w32tmPath;
        double offsetSeconds;    // server minus PC after the fetch; NAN: unreachable
        std::errc clockRefusal;  // std::errc{}: the clock is set
        bool toolStarts;
        std::string message;
        MessageIcon icon;
        When report;
        std::size_t clockSetCalls, runs;
        std::string log = {};  // the message as the "Log" line has it; empty: the same
        std::uint32_t toolExit = 0;
        std::string reason = {};  // the box's sentence under its text
    };
    const std::string tws = "Windows Time Service";
    const std::errc set{};
    const Case cases[] = {
        {"clock set", "time.example", "", 3.25, set, true,
         "Clock updated using time.example  (Correction: 3.25 seconds)", MessageIcon::Information,
         When::Server, 1, 0},
        {"clock set back", "time.example", "", -0.5, set, true,
         "Clock updated using time.example  (Correction: -0.50 seconds)", MessageIcon::Information,
         When::Server, 1, 0},
        // The box keeps its text; the status line says why.
        {"clock not set, no right", "time.example", "", 3.25, std::errc::operation_not_permitted,
         true, "Unable to update system clock", MessageIcon::Exclamation, When::After, 1, 0,
         "Unable to update system clock  (no right to set the clock)", 0,
         "This program has no right to set the system clock."},
        {"clock not set, time refused", "time.example", "", 3.25, std::errc::invalid_argument, true,
         "Unable to update system clock", MessageIcon::Exclamation, When::After, 1, 0,
         "Unable to update system clock  (the system does not accept this time)", 0,
         "The system does not accept the server's time."},
        // A time that did not set the clock never stands as "Last update".
        {"clock not set, server 30 years ahead", "time.example", "", 30 * 365 * 86400.0,
         std::errc::operation_not_permitted, true, "Unable to update system clock",
         MessageIcon::Exclamation, When::After, 1, 0,
         "Unable to update system clock  (no right to set the clock)", 0,
         "This program has no right to set the system clock."},
        {"server unreachable", "time.example", "", NAN, set, true,
         "Unable to access server time.example", MessageIcon::Exclamation, When::After, 0, 0},
        // The box names the entry as the server list does; the "Log" as stored.
        {"time service ran", tws, "/usr/bin/chronyc", 0, set, true,
         "Clock updated using System time service Check Date & Time settings for status report",
         MessageIcon::Information, When::Before, 0, 1,
         "Clock updated using Windows Time Service Check Date & Time settings for status report"},
        // chronyc's own refusal (chronyd answers "501 Not authorised" to a user).
        {"time service refused", tws, "/usr/bin/chronyc", 0, set, true,
         "Unable to update system clock", MessageIcon::Exclamation, When::Before, 0, 1,
         "Unable to update system clock  (the time service refused, exit status 1)", 1,
         "The time service refused to set the clock (exit status 1)."},
        {"time service not started", tws, "/usr/bin/chronyc", 0, set, false,
         "System time service failed", MessageIcon::Exclamation, When::Before, 0, 1,
         "Windows Time Service failed"},
        {"no time-service tool", tws, "", 0, set, true, "System time service failed",
         MessageIcon::Exclamation, When::Before, 0, 0, "Windows Time Service failed"},
        {"service name compared exactly", "windows time service", "/usr/bin/chronyc", NAN, set,
         true, "Unable to access server windows time service", MessageIcon::Exclamation,
         When::After, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w32tmPath_ = c.w32tmPath;
        clock_ = RecordingClock{};
        clock_.answer = std::make_error_code(c.clockRefusal);
        runResult_ = {c.toolStarts, c.toolExit};
        serverTime_ = [&c](TDateTime pc) {
            return std::isnan(c.offsetSeconds) ? 0.0 : pc + c.offsetSeconds * kSecond;
        };
        commandLines_.clear();
        messages_.clear();
        reports_.clear();
        cursor_.clear();
        const TDateTime before = pcLocal_;
        ClockUpdater updater(Seams(), 0);

        updater.UpdateClock(c.server, true);

        const TDateTime after = before + 2 * kSecond;
        const TDateTime report = c.report == When::Before  ? before
                                 : c.report == When::After ? after
                                                           : after + c.offsetSeconds * kSecond;
        EXPECT_EQ(messages_, (std::vector<Message>{{c.message, c.icon, c.reason}}));
        const std::string log = FormatStatusLine(report, c.log.empty() ? c.message : c.log);
        EXPECT_EQ(reports_, (std::vector<Report>{{log, report}}));
        EXPECT_EQ(updater.LastUpdate(), current_);
        EXPECT_EQ(cursor_, (std::vector<bool>{true, false}));
        EXPECT_EQ(clock_.set.size(), c.clockSetCalls);
        if (!clock_.set.empty()) {
            EXPECT_EQ(Ms(clock_.set[0]), Ms(after + c.offsetSeconds * kSecond));
        }
        EXPECT_EQ(commandLines_.size(), c.runs);
        if (!commandLines_.empty()) {
            EXPECT_EQ(SplitCommandLine(commandLines_[0]),
                      (std::vector<std::string>{"/usr/bin/chronyc", "makestep"}));
        }
        pcLocal_ = before;
    }
}

// Without chrony's tool the entry asks systemd-timesyncd, when it runs, to
// synchronise; chrony's tool, where it is installed, comes first.
TEST_F(ClockUpdate, TimeServiceEntryFallsBackToTimesyncd) {
    struct Case {
        const char* name;
        std::string w32tmPath;
        bool timeSyncRuns;
        std::error_code syncAnswer;
        std::string message, log;
        int syncs;
        std::size_t runs;
    };
    const std::string updated =
        "Clock updated using Windows Time Service Check Date & Time settings for status report";
    const std::string shown =
        "Clock updated using System time service Check Date & Time settings for status report";
    const Case cases[] = {
        {"timesyncd synchronises", "", true, {}, shown, updated, 1, 0},
        {"timesyncd not authorised", "", true, TimeServiceError::NotAuthorised,
         "Unable to update system clock", "Unable to update system clock  (not authorised)", 1, 0},
        {"timesyncd does not answer", "", true, TimeServiceError::NoAnswer,
         "Unable to update system clock",
         "Unable to update system clock  (the time service did not answer)", 1, 0},
        {"neither runs",
         "",
         false,
         {},
         "System time service failed",
         "Windows Time Service failed",
         0,
         0},
        {"chrony first", "/usr/bin/chronyc", true, {}, shown, updated, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w32tmPath_ = c.w32tmPath;
        clock_ = RecordingClock{};
        clock_.timeSyncRuns = c.timeSyncRuns;
        clock_.syncAnswer = c.syncAnswer;
        commandLines_.clear();
        messages_.clear();
        reports_.clear();
        const TDateTime before = pcLocal_;
        ClockUpdater updater(Seams(), 0);

        updater.UpdateClock("Windows Time Service", true);

        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, c.message);
        EXPECT_EQ(reports_, (std::vector<Report>{{FormatStatusLine(before, c.log), before}}));
        EXPECT_EQ(clock_.syncs, c.syncs);
        EXPECT_EQ(commandLines_.size(), c.runs);
        EXPECT_TRUE(clock_.set.empty());
        pcLocal_ = before;
    }
}

// The time-service tool is started through the clock driver alone: the real
// one runs it, the refusing one (the main window's default) starts nothing
// and the attempt fails. The "tool" here only leaves a mark.
TEST_F(ClockUpdate, OnlyTheRealDriverStartsTheTimeServiceTool) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("zn_time_service_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path tool = dir / "tool", mark = dir / "ran";
    std::ofstream(tool) << "#!/bin/sh\necho \"$1\" > '" << mark.string() << "'\n";
    fs::permissions(tool, fs::perms::owner_all);
    w32tmPath_ = tool.string();
    struct Case {
        const char* name;
        SystemClock* driver;
        bool runs;
        std::string message;
    };
    const Case cases[] = {
        {"real driver", &RealSystemClock(), true,
         "Clock updated using System time service Check Date & Time settings for status report"},
        {"refusing driver", &RefusingSystemClock(), false, "System time service failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(mark);
        messages_.clear();
        ClockUpdateSeams seams = Seams();
        seams.systemClock = c.driver;
        ClockUpdater updater(std::move(seams), 0);

        updater.UpdateClock("Windows Time Service", true);

        EXPECT_EQ(fs::exists(mark), c.runs);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, c.message);
    }
    fs::remove_all(dir);
}

// Two clicks within one tick: one attempt, one message box.
TEST_F(ClockUpdate, SecondAttemptInTheSameTickIsRefused) {
    ClockUpdater updater(Seams(), 0);
    updater.UpdateClock("time.example", true);
    updater.UpdateClock("time.example", true);
    EXPECT_EQ(fetched_.size(), 1u);
    EXPECT_EQ(messages_.size(), 1u);

    // Nothing is shown or reported when LastUpdate already holds CurrentTime.
    ClockUpdater same(Seams(), current_);
    same.UpdateClock("time.example", true);
    EXPECT_EQ(fetched_.size(), 1u);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(cursor_.size(), 2u);
}

TEST_F(ClockUpdate, AutomaticAttemptReportsOnlyToTheFile) {
    const std::int64_t pcBeforeFetch = std::llround(ToUnixSeconds(pcLocal_) - 0.2);
    ClockUpdater updater(Seams(), 0);
    updater.UpdateClock("time.example", false);
    // The fetch reads the answer in the era of the PC's clock.
    EXPECT_EQ(pcClockAtFetch_, std::vector<std::int64_t>{pcBeforeFetch});
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(reports_,
              (std::vector<Report>{
                  {FormatStatusLine(pcLocal_, "Unable to access server time.example"), pcLocal_}}));
}

// An attempt started while another waits for its server (a nested click or
// tick after the time moved on) is refused and leaves the first undisturbed.
TEST_F(ClockUpdate, NestedAttemptWhileWaitingIsRefused) {
    ClockUpdater updater(Seams(), 0);
    const TDateTime first = current_;
    duringFetch_ = [&] {
        current_ += 1 * kSecond;
        updater.UpdateClock("other.example", true);
        current_ = first + 6 * kOneHour + kOneMinute;  // due by the schedule
        updater.CheckUpdateSchedule("other.example", 2, 6, [] { return true; });
        EXPECT_EQ(updater.LastUpdate(), first);
        EXPECT_TRUE(updater.Running());
    };
    serverTime_ = [](TDateTime pc) { return pc; };
    updater.UpdateClock("time.example", true);

    EXPECT_EQ(fetched_, std::vector<std::string>{"time.example"});
    EXPECT_EQ(messages_,
              (std::vector<Message>{{"Clock updated using time.example  (Correction: 0.00 seconds)",
                                     MessageIcon::Information}}));
    EXPECT_EQ(updater.LastUpdate(), first);
    EXPECT_FALSE(updater.Running());
    EXPECT_EQ(cursor_, (std::vector<bool>{true, false}));
}

// The same with the real client and a silent server: the clicks a timer
// makes from the event loop during the 4 s wait are all refused; the one
// attempt ends as "Unable to access server".
TEST_F(ClockUpdate, NestedClicksDuringRealWaitAreRefused) {
    test::FakeServer server("127.0.0.17", 37, test::SendThenHold({}));
    ClockUpdateSeams seams = Seams();
    seams.getServerTime = {};  // the updater's own client
    ClockUpdater updater(std::move(seams), 0);
    const TDateTime first = current_;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Clicks while the attempt runs; one due in the same turn of the
        // event loop as its end would start an attempt of its own.
        if (!updater.Running()) {
            tick.stop();
            return;
        }
        ++ticks;
        current_ += kSecond;
        updater.UpdateClock("127.0.0.18", true);
    });
    tick.start(250);

    updater.UpdateClock("127.0.0.17", true);
    EXPECT_TRUE(updater.Running());
    ASSERT_TRUE(Ends(updater));

    // The wait kept the event loop turning: clicks came all through it (16
    // at most; fewer on a busy machine, whose timers run late).
    EXPECT_GE(ticks, 4);
    EXPECT_EQ(
        messages_,
        (std::vector<Message>{{"Unable to access server 127.0.0.17", MessageIcon::Exclamation}}));
    EXPECT_EQ(updater.LastUpdate(), first);
    EXPECT_EQ(cursor_, (std::vector<bool>{true, false}));
}

// The four bytes of the Time Protocol count that names unixSeconds.
test::Bytes CountOf(std::int64_t unixSeconds) {
    const auto count = static_cast<std::uint32_t>(unixSeconds + 2208988800);
    return {static_cast<unsigned char>(count >> 24), static_cast<unsigned char>(count >> 16),
            static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count)};
}

// The answers that broken servers send (from the real client): those that
// name no time, and those from a server whose own clock is wrong (dead at
// 1970, or a year slow), whatever the PC's clock says. No time came, so the
// server counts as unreachable; the clock is left alone and the PC's own time
// is the attempt's report time.
TEST_F(ClockUpdate, RefusedAnswerIsAnUnreachableServer) {
    const std::int64_t y2025 = DaysFromCivil(2025, 6, 1) * 86400;
    struct Case {
        const char* address;
        test::Bytes answer;
        TDateTime pcClock;
    };
    const TDateTime y1970 = EncodeDate(1970, 1, 1) + EncodeTime(0, 0, 5, 0);
    const Case cases[] = {
        {"127.0.0.25", {0, 0, 0, 0}, pcLocal_},
        {"127.0.0.26", {0xFF, 0xFF, 0xFF, 0xFF}, pcLocal_},
        {"127.0.0.27", CountOf(0), EncodeDate(2030, 1, 1)},
        {"127.0.0.28", CountOf(y2025), y1970},
        {"127.0.0.29", CountOf(y2025), EncodeDate(2036, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        test::FakeServer server(c.address, 37, test::SendThenClose(c.answer));
        ClockUpdateSeams seams = Seams();
        seams.getServerTime = {};  // the updater's own client
        pcLocal_ = c.pcClock;
        messages_.clear();
        ClockUpdater updater(std::move(seams), 0);

        updater.UpdateClock(c.address, true);
        ASSERT_TRUE(Ends(updater));

        const std::string message = std::string("Unable to access server ") + c.address;
        EXPECT_EQ(messages_, (std::vector<Message>{{message, MessageIcon::Exclamation}}));
        EXPECT_TRUE(clock_.set.empty());
        ASSERT_FALSE(reports_.empty());
        EXPECT_EQ(reports_.back().lastUpdate, pcLocal_);
        EXPECT_EQ(updater.LastUpdate(), current_);
    }
}

// A PC whose clock was reset to 1970 takes an answer from after the count's
// wrap (2036-02-07) in the next era, and is set to it (as it stands once the
// connection has wound down, a second and more later).
TEST_F(ClockUpdate, AnswerAfterTheWrapSetsAClockResetTo1970) {
    const std::int64_t y2037 = DaysFromCivil(2037, 3, 1) * 86400;
    test::FakeServer server("127.0.0.30", 37, test::SendThenClose(CountOf(y2037)));
    ClockUpdateSeams seams = Seams();
    seams.getServerTime = {};  // the updater's own client
    pcLocal_ = EncodeDate(1970, 1, 1) + EncodeTime(0, 0, 5, 0);
    ClockUpdater updater(std::move(seams), 0);

    updater.UpdateClock("127.0.0.30", true);
    ASSERT_TRUE(Ends(updater));

    ASSERT_EQ(clock_.set.size(), 1u);
    EXPECT_GE(clock_.set[0].tv_sec, y2037 + 1);
    EXPECT_LE(clock_.set[0].tv_sec, y2037 + 5);
    ASSERT_EQ(messages_.size(), 1u);
    const std::string prefix = "Clock updated using 127.0.0.30  (Correction: ";
    ASSERT_TRUE(messages_[0].text.starts_with(prefix)) << messages_[0].text;
    const double correction = std::stod(messages_[0].text.substr(prefix.size()));
    EXPECT_NEAR(correction, static_cast<double>(Ms(clock_.set[0])) / 1000 - 5, 0.01);
}

// The correction is the distance between the PC's instant and the server's,
// however the local times on either side of it read: across the repeated and
// the skipped hour, a half-hour change, and dates far apart.
TEST_F(ClockUpdate, CorrectionIsTheDifferenceOfTheInstants) {
    constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
    constexpr const char* kLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return DaysFromCivil(y, mo, d) * 86400 + (h * 60 + mi) * 60 + s;
    };
    struct Case {
        const char* name;
        const char* tz;
        std::int64_t pcMs, server;  // the instants, in ms and s since 1970 UTC
        const char* correction;
    };
    const Case cases[] = {
        // Berlin leaves summer time at 01:00 UTC on 25 October 2026: 02:59:50
        // CEST is followed by 02:00:00 CET.
        {"Berlin, clock across the repeated hour", kBerlin,
         utc(2026, 10, 25, 0, 59, 50) * 1000 + 250, utc(2026, 10, 25, 1, 0, 10), "19.75"},
        {"Berlin, clock back across the repeated hour", kBerlin, utc(2026, 10, 25, 1, 0, 10) * 1000,
         utc(2026, 10, 25, 0, 59, 50), "-20.00"},
        {"Berlin, the two 02:30", kBerlin, utc(2026, 10, 25, 0, 30, 0) * 1000,
         utc(2026, 10, 25, 1, 30, 0), "3600.00"},
        // ... and enters it at 01:00 UTC on 29 March 2026: 01:59:59 CET is
        // followed by 03:00:00 CEST.
        {"Berlin, clock across the skipped hour", kBerlin, utc(2026, 3, 29, 0, 59, 58) * 1000,
         utc(2026, 3, 29, 1, 0, 3), "5.00"},
        {"Berlin, clock back across the skipped hour", kBerlin, utc(2026, 3, 29, 1, 0, 3) * 1000,
         utc(2026, 3, 29, 0, 59, 58), "-5.00"},
        {"New York, across the repeated hour", kNewYork, utc(2026, 11, 1, 5, 59, 59) * 1000,
         utc(2026, 11, 1, 6, 0, 2), "3.00"},
        {"Lord Howe, across the half hour", kLordHowe, utc(2026, 4, 4, 14, 59, 59) * 1000,
         utc(2026, 4, 4, 15, 0, 1), "2.00"},
        {"Berlin, a clock reset to 1970, summer", kBerlin, 5000, utc(2026, 7, 1, 12, 0, 0),
         "1782907195.00"},
        {"Berlin, summer 2030 back to winter 2027", kBerlin, utc(2030, 7, 1, 12, 0, 0) * 1000,
         utc(2027, 1, 1, 12, 0, 0), "-110332800.00"},
        {"New York, winter 2026 to summer 2037", kNewYork, utc(2026, 12, 16, 12, 0, 0) * 1000,
         utc(2037, 7, 1, 12, 0, 0), "332640000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedTz tz(c.tz);
        ClockUpdateSeams seams = Seams();
        seams.pcClock = [&c] { return LocalTimeAtMs(c.pcMs); };
        seams.getServerTime =
            Answering([&c](const std::string&, std::int64_t) { return ServerTimeAt(c.server); });
        clock_ = RecordingClock{};
        messages_.clear();
        ClockUpdater updater(std::move(seams), 0);

        updater.UpdateClock("time.example", true);

        ASSERT_EQ(clock_.set.size(), 1u);
        EXPECT_EQ(clock_.set[0].tv_sec, c.server);
        EXPECT_EQ(messages_, (std::vector<Message>{{std::string("Clock updated using time.example  "
                                                                "(Correction: ") +
                                                        c.correction + " seconds)",
                                                    MessageIcon::Information}}));
    }
}

// A PC clock far ahead, set back by the server (by hand, confirmed):
// LastUpdate follows the clock back, so the schedule comes due a full interval
// after the server's time and not only once the clock has caught up with the
// old reading.
TEST_F(ClockUpdate, ClockSetBackTakesLastUpdateAlong) {
    const TDateTime server = current_ - 365;
    serverTime_ = [&](TDateTime) { return server; };
    ClockUpdater updater(Seams(), 0);
    updater.UpdateClock("time.example", true);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(updater.LastUpdate(), server);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].lastUpdate, server);

    current_ = server + 6 * kOneHour + kOneMinute;
    updater.CheckUpdateSchedule("time.example", 2, 6, [] { return false; });
    EXPECT_EQ(fetched_.size(), 2u);
}

// A correction beyond the panic threshold: asked for by hand, it waits for
// the user's yes; on the schedule nobody is there to ask, and it is refused
// with the reason in the status line. Nothing is set without a yes.
// The status line's reasons as the result box says them: whole sentences,
// the varying part kept (a span in the user's words), and one without words
// of its own as it stands.
TEST(ShownReason, SaysTheStatusLinesReasonInASentence) {
    const std::pair<const char*, const char*> cases[] = {
        {"not authorised",
         "The system asked for an administrator's password, and it was not given."},
        {"no time service", "No time service answered."},
        {"the user declined", "You chose not to set the clock."},
        {"the time service refused, exit status 1",
         "The time service refused to set the clock (exit status 1)."},
        {"the server's time is 1096 days off; set the clock by hand",
         "The server's time is 1096 days off this PC's: if it is right, set the clock by hand."},
        {"the server's time is 1 hour off; set the clock by hand",
         "The server's time is 1 hour off this PC's: if it is right, set the clock by hand."},
        {"the system refused: Device or resource busy",
         "The system refused to set the clock: Device or resource busy"},
        {"no answer within 4 s", "The server did not answer within 4 seconds."},
        {"no answer within 1 s", "The server did not answer within 1 second."},
        {"no answer within four s", "no answer within four s"},
        {"the server asks not to be asked again: %1%2",
         "The server asks not to be asked again (%1%2)."},
        {"the server's clock reads a date before this release",
         "the server's clock reads a date before this release"},
        {"", ""},
    };
    for (const auto& [reason, shown] : cases) EXPECT_EQ(ShownReason(reason).toStdString(), shown);
}

TEST_F(ClockUpdate, LargeCorrectionIsAskedByHandAndRefusedOnTheSchedule) {
    const double threeYears = 1096 * 86400.0;
    const std::string notSet = "Unable to update system clock";
    const std::string declined = notSet + "  (the user declined)";
    const std::string updated = "Clock updated using time.example  (Correction: ";
    const auto refused = [&](const char* span) {
        return notSet + "  (the server's time is " + span + " off; set the clock by hand)";
    };
    struct Case {
        const char* name;
        double offsetSeconds;  // server minus PC after the fetch
        bool interactive;
        std::optional<bool> answer;  // the user's; nothing: not to be asked
        bool set;
        std::string log;
        bool canAsk = true;  // whether there is a box to ask with
    };
    const Case cases[] = {
        {"three years ahead, by hand, yes", threeYears, true, true, true,
         updated + "94694400.00 seconds)"},
        {"three years ahead, by hand, no", threeYears, true, false, false, declined},
        {"three years ahead, by hand, no box", threeYears, true, {}, false, declined, false},
        {"three years ahead, on the schedule", threeYears, false, {}, false, refused("1096 days")},
        {"three years behind, on the schedule",
         -threeYears,
         false,
         {},
         false,
         refused("1096 days")},
        {"just above the bound, on the schedule", 1000.5, false, {}, false, refused("17 minutes")},
        {"just below the bound, on the schedule",
         999.5,
         false,
         {},
         true,
         updated + "999.50 seconds)"},
        {"just above the bound behind, by hand, no", -1000.5, true, false, false, declined},
        {"just below the bound behind, by hand",
         -999.5,
         true,
         {},
         true,
         updated + "-999.50 seconds)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock_ = RecordingClock{};
        messages_.clear();
        reports_.clear();
        questions_.clear();
        confirmAnswer_ = c.answer.value_or(true);
        serverTime_ = [&c](TDateTime pc) { return pc + c.offsetSeconds * kSecond; };
        const TDateTime before = pcLocal_;
        ClockUpdateSeams seams = Seams();
        if (!c.canAsk) seams.confirmStep = nullptr;
        ClockUpdater updater(std::move(seams), 0);

        updater.UpdateClock("time.example", c.interactive);

        const TDateTime after = before + 2 * kSecond;
        const TDateTime server = after + c.offsetSeconds * kSecond;
        ASSERT_EQ(questions_.size(), c.answer && c.canAsk ? 1u : 0u);
        if (!questions_.empty()) {
            EXPECT_EQ(questions_[0].pcTime.local, after);
            EXPECT_EQ(questions_[0].serverTime.local, server);
            EXPECT_NEAR(questions_[0].seconds, c.offsetSeconds, 1e-3);
        }
        ASSERT_EQ(clock_.set.size(), c.set ? 1u : 0u);
        if (c.set) {
            EXPECT_EQ(Ms(clock_.set[0]), Ms(server));
        }
        const TDateTime report = c.set ? server : after;
        EXPECT_EQ(reports_, (std::vector<Report>{{FormatStatusLine(report, c.log), report}}));
        const std::string box = c.set ? c.log : notSet;
        const MessageIcon icon = c.set ? MessageIcon::Information : MessageIcon::Exclamation;
        // By hand, a correction not made was the user's answer.
        const std::string reason = c.set ? "" : "You chose not to set the clock.";
        const std::vector<Message> shown =
            c.interactive ? std::vector<Message>{{box, icon, reason}} : std::vector<Message>{};
        EXPECT_EQ(messages_, shown);
        pcLocal_ = before;
    }
}

// An NTP answer's offset is its correction: the same bound holds for it.
TEST_F(ClockUpdate, LargeNtpOffsetIsRefusedOnTheSchedule) {
    struct Case {
        std::int64_t offsetNs;
        bool set;
    } cases[] = {{999'000'000'000, true}, {-1'500'000'000'000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetNs);
        clock_ = RecordingClock{};
        reports_.clear();
        ClockUpdateSeams seams = Seams();
        seams.getServerTime = Answering([&c](const std::string&, std::int64_t) {
            ServerTime t = ServerTimeAt(1798761600);
            t.clockOffsetNs = c.offsetNs;
            return t;
        });
        ClockUpdater updater(std::move(seams), 0);
        updater.UpdateClock("ntp:time.example", false);
        EXPECT_EQ(clock_.set.size(), c.set ? 1u : 0u);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].logLine.ends_with(
                      "(the server's time is 25 minutes off; set the clock by hand)"),
                  !c.set)
            << reports_[0].logLine;
    }
}

TEST(Span, LargestWholeUnitInWords) {
    struct Case {
        double seconds;
        const char* english;
    } cases[] = {
        {1096 * 86400.0, "1096 days"},
        {-1096 * 86400.0, "1096 days"},
        {86400, "1 day"},
        {1.5 * 86400, "2 days"},
        {86399, "24 hours"},
        {3600, "1 hour"},
        {3599, "60 minutes"},
        {1000.5, "17 minutes"},
        {60, "1 minute"},
        {59.4, "59 seconds"},
        {1, "1 second"},
        {0.2, "0 seconds"},
    };
    test::EnsureQtApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(EnglishSpan(c.seconds), c.english);
        // Without a translation the box shows the English words, not "(s)".
        EXPECT_EQ(ShownSpan(c.seconds), QString(c.english));
    }
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int n) const override {
            if (qstrcmp(context, "ClockUpdater") != 0 || qstrcmp(source, "%n day(s)") != 0)
                return {};
            return n == 1 ? QStringLiteral("%n Tag") : QStringLiteral("%n Tage");
        }
    } german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    EXPECT_EQ(ShownSpan(1096 * 86400.0), QString("1096 Tage"));
    EXPECT_EQ(ShownSpan(86400), QString("1 Tag"));
    QCoreApplication::removeTranslator(&german);
}

bool TimeServiceListens() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(37);
    sa.sin_addr.s_addr = ::inet_addr("127.0.0.1");
    const bool listening = ::connect(probe, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
    ::close(probe);
    return listening;
}

// The Time Protocol's answer is the time when it was read, and the clock is
// set only after the connection has wound down, more than a second later.
// What is set is the time read plus the time gone since, plus half a second
// for the fraction its whole seconds cut off; the correction says what was
// set. Against our own server, which notes when it read its clock, and
// against the real time service when it runs.
TEST_F(ClockUpdate, TimeProtocolSetsTheTimeReadPlusTheTimeSince) {
    struct Case {
        const char* name;
        std::string address;
        bool ours;
    };
    std::vector<Case> cases = {{"our server", "127.0.0.32", true}};
    if (TimeServiceListens())
        cases.push_back({"the time service", "127.0.0.1", false});
    else
        std::cout << "no time service on 127.0.0.1 port 37: our own server only\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<std::int64_t> readNs{0};
        std::optional<test::FakeServer> server;
        if (c.ours)
            server.emplace(c.address, 37, [&readNs](int client, const std::atomic<bool>&) {
                const std::int64_t now = test::RealNowNs();
                readNs = now;
                test::SendAll(client, CountOf(now / 1'000'000'000));
            });
        ClockUpdateSeams seams = Seams();
        seams.getServerTime = {};  // the updater's own client
        seams.pcClock = PcClockNow;
        clock_ = RecordingClock{};
        messages_.clear();
        ClockUpdater updater(std::move(seams), 0);

        updater.UpdateClock(c.address, true);
        ASSERT_TRUE(Ends(updater));

        ASSERT_EQ(clock_.set.size(), 1u);
        const double set = static_cast<double>(Ms(clock_.set[0])) / 1000;
        const double at = static_cast<double>(clock_.setAtNs[0]) / 1e9;
        std::cout << c.name << ": set " << std::lround((set - at) * 1000)
                  << " ms from the PC's clock at the setting\n";
        if (c.ours) {
            const double read = static_cast<double>(readNs) / 1e9;
            EXPECT_NEAR(set, std::floor(read) + 0.5 + (at - read), 0.2);
        } else {
            EXPECT_NEAR(set, at, 0.5 + 0.2);
        }
        ASSERT_EQ(messages_.size(), 1u);
        const std::string& text = messages_[0].text;
        const std::size_t from = text.find("(Correction: ");
        ASSERT_NE(from, std::string::npos) << text;
        EXPECT_NEAR(std::stod(text.substr(from + 13)), set - at, 0.02) << text;
    }
}

// The tick's schedule: a due update runs silently; a failed one is not
// retried before a full interval has passed.
TEST_F(ClockUpdate, ScheduleStartsSilentAttemptAndWaitsAFullInterval) {
    ClockUpdater updater(Seams(), 0);
    const auto noDialup = [] { return false; };
    updater.CheckUpdateSchedule("time.example", 2, 6, noDialup);
    EXPECT_EQ(fetched_.size(), 1u);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(updater.LastUpdate(), current_);

    const TDateTime started = current_;
    for (const TDateTime at : {started + kOneMinute, started + 6 * kOneHour}) {
        current_ = at;
        updater.CheckUpdateSchedule("time.example", 2, 6, noDialup);
    }
    EXPECT_EQ(fetched_.size(), 1u);
    current_ = started + 6 * kOneHour + kOneMinute;
    updater.CheckUpdateSchedule("time.example", 2, 6, noDialup);
    EXPECT_EQ(fetched_.size(), 2u);
    EXPECT_EQ(updater.LastUpdate(), current_);
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// An NTP answer carries the measured offset: the clock is set by it, to the
// nanosecond, and the correction shows three decimals.
TEST_F(ClockUpdate, NtpAnswerSetsTheClockByItsOffset) {
    ClockUpdateSeams seams = Seams();
    seams.getServerTime = Answering([](const std::string&, std::int64_t) {
        ServerTime t = ServerTimeAt(1798761600);
        t.clockOffsetNs = -1234567891;  // the PC is 1.234567891 s fast
        return t;
    });
    ClockUpdater updater(seams);
    timespec before{};
    ::clock_gettime(CLOCK_REALTIME, &before);
    updater.UpdateClock("ntp:time.example", true);
    ASSERT_EQ(clock_.set.size(), 1u);
    const double asked = static_cast<double>(clock_.set[0].tv_sec) + clock_.set[0].tv_nsec / 1e9;
    const double expected = static_cast<double>(before.tv_sec) + before.tv_nsec / 1e9 - 1.234567891;
    EXPECT_NEAR(asked, expected, 0.5);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
              "Clock updated using ntp:time.example  (Correction: -1.235 seconds)");
}

// NTP answers through the real client whose times do not hang together, or
// that name no time: the clock is never set, the attempt ends as an
// unreachable server, and the Log says why. A sound answer sets the clock.
TEST_F(ClockUpdate, NtpAnswerIsTakenOnlyWhenItsTimesHangTogether) {
    constexpr std::int64_t kMs = 1000000;
    constexpr std::int64_t kAhead = 2500 * kMs;  // the server's clock, if it told the truth
    constexpr NtpTimestamp kSecondNtp = NtpTimestamp{1} << 32;
    const NtpTimestamp y1990 = UnixNsToNtp(DaysFromCivil(1990, 6, 1) * 86400 * 1000000000);
    struct Case {
        const char* name;
        std::function<void(test::NtpFields&)> lie;
        std::string reason;  // empty: a sound answer, taken
        int answerAfterMs = 0;
    };
    const Case cases[] = {
        {"sound", [](auto&) {}, ""},
        {"receive from 1990, true transmit", [&](auto& f) { f.receive = y1990; },
         "the server's clock reads a date before this release"},
        {"receive after transmit", [](auto& f) { f.receive = f.transmit + kSecondNtp / 1000; },
         "the server's transmit time is before its receive time"},
        {"receive 1000 s early", [](auto& f) { f.receive = f.transmit - 1000 * kSecondNtp; },
         "the server's processing time is longer than the round trip"},
        {"transmit in the next era", [](auto& f) { f.transmit = 5 * kSecondNtp; },
         "the server's receive and transmit times lie in different eras"},
        {"delay over the bound", [](auto&) {}, "the round trip took longer than 2 s",
         static_cast<int>(kMaxNtpDelayNs / kMs) + 200},
        {"stratum 16", [](auto& f) { f.stratum = 16; },
         "the server's clock is not synchronised: stratum 16"},
        {"leap indicator 3", [](auto& f) { f.leap = 3; },
         "the server's clock is not synchronised: leap indicator 3"},
        {"kiss INIT",
         [](auto& f) {
             f.stratum = 0;
             f.referenceId = test::Letters("INIT");
         },
         "the server answered with kiss code INIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeNtpServer server("127.0.0.1",
                                   [&c](const test::NtpRequest& r, const std::atomic<bool>& stop) {
                                       test::Pause(c.answerAfterMs, stop);
                                       test::NtpFields f = r.Answer(kAhead);
                                       c.lie(f);
                                       r.Send(test::NtpPacketBytes(f));
                                   });
        ClockUpdateSeams seams = Seams();
        seams.getServerTime = {};  // the updater's own client
        clock_ = RecordingClock{};
        messages_.clear();
        reports_.clear();
        ClockUpdater updater(std::move(seams), 0);

        const std::int64_t before = test::RealNowNs();
        updater.UpdateClock(server.Server(), true);
        ASSERT_TRUE(Ends(updater));

        ASSERT_EQ(reports_.size(), 1u);
        if (!c.reason.empty()) {
            const std::string message = "Unable to access server " + server.Server();
            EXPECT_TRUE(clock_.set.empty());
            EXPECT_EQ(messages_, (std::vector<Message>{{message, MessageIcon::Exclamation,
                                                        ShownReason(c.reason).toStdString()}}));
            EXPECT_EQ(reports_[0].logLine, FormatStatusLine(pcLocal_, message, c.reason));
            continue;
        }
        // The clock is set to this machine's clock plus the server's 2.5 s.
        ASSERT_EQ(clock_.set.size(), 1u) << reports_[0].logLine;
        const std::int64_t asked =
            std::int64_t{clock_.set[0].tv_sec} * 1000000000 + clock_.set[0].tv_nsec;
        EXPECT_GE(asked - before, kAhead);
        EXPECT_LT(asked - test::RealNowNs(), kAhead + 200 * kMs);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_TRUE(messages_[0].text.starts_with("Clock updated using " + server.Server() +
                                                  "  (Correction: 2."))
            << messages_[0].text;
    }
}

// RATE, DENY and RSTR stop automatic attempts to that server until the next
// start; the user may still ask by hand, and other servers are not affected.
TEST_F(ClockUpdate, KissOfDeathStopsAutomaticAttemptsToThatServer) {
    struct Case {
        const char* code;
        bool silences;
    } cases[] = {{"RATE", true}, {"DENY", true}, {"RSTR", true}, {"INIT", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fetched_.clear();
        reports_.clear();
        ClockUpdateSeams seams = Seams();
        seams.getServerTime = Answering([this, &c](const std::string& server, std::int64_t) {
            fetched_.push_back(server);
            ServerTime t;
            if (server == "ntp:kiss.example") t.kissCode = c.code;
            return t;
        });
        TDateTime now = EncodeDate(2027, 1, 1) + EncodeTime(0, 0, 30, 0);
        seams.currentTime = [&now] { return now; };
        ClockUpdater updater(seams);
        updater.CheckUpdateSchedule("ntp:kiss.example", 2, 6, {});
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_NE(reports_[0].logLine.find("  Unable to access server ntp:kiss.example"),
                  std::string::npos);
        EXPECT_EQ(reports_[0].logLine.ends_with(
                      "(the server asks not to be asked again: " + std::string(c.code) + ")"),
                  c.silences)
            << reports_[0].logLine;
        EXPECT_EQ(updater.Silenced("ntp:kiss.example"), c.silences);

        now += 7.0 / 24;  // due again
        updater.CheckUpdateSchedule("ntp:kiss.example", 2, 6, {});
        now += kOneMinute;
        updater.CheckUpdateSchedule("ntp:other.example", 2, 6, {});
        now += kOneMinute;
        updater.UpdateClock("ntp:kiss.example", false);
        const std::vector<std::string> expected =
            c.silences ? std::vector<std::string>{"ntp:kiss.example", "ntp:other.example",
                                                  "ntp:kiss.example"}
                       // the second attempt leaves the other server not yet due
                       : std::vector<std::string>{"ntp:kiss.example", "ntp:kiss.example",
                                                  "ntp:kiss.example"};
        EXPECT_EQ(fetched_, expected);
    }
}

}  // namespace
}  // namespace zn
