#include "desktop/simpletimer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace zn {
namespace {

// A clock the test moves by hand, and an alarm that fires only when the test
// lets the "event loop" run: timing is exact whatever the machine does.
class ManualTicks : public TTickSource {
public:
    qint64 NowMs() override { return now_; }
    void Arm(int delayMs, std::function<void()> onDue) override {
        due_ = now_ + delayMs;
        onDue_ = std::move(onDue);
        armed_ = true;
    }
    void Disarm() override { armed_ = false; }
    bool Armed() const override { return armed_; }

    // The event loop runs on until t: every alarm fires at its time.
    void RunUntil(qint64 t) {
        while (armed_ && due_ <= t) {
            now_ = due_;
            FireAlarm();
        }
        now_ = std::max(now_, t);
    }
    // The process is stopped for ms: nothing runs, then an alarm that fell
    // due meanwhile fires once, late, as a late QTimer does.
    void Pause(qint64 ms) {
        now_ += ms;
        if (armed_ && due_ <= now_) FireAlarm();
    }

private:
    void FireAlarm() {
        armed_ = false;
        const std::function<void()> onDue = onDue_;  // the call may arm anew
        onDue();
    }

    qint64 now_ = 1000, due_ = 0;
    bool armed_ = false;
    std::function<void()> onDue_;
};

// A timer on a manual clock that records when each call came, counted from
// its start.
struct ManualTimer {
    explicit ManualTimer(int intervalMs, std::function<void(ManualTimer&)> extra = {}) {
        auto source = std::make_unique<ManualTicks>();
        ticks = source.get();
        timer = std::make_unique<TSimpleTimer>(
            intervalMs,
            [this, extra] {
                calls.push_back(ticks->NowMs() - start);
                if (extra) extra(*this);
            },
            std::move(source));
        start = ticks->NowMs();
        timer->Start();
    }
    ManualTicks* ticks;
    std::unique_ptr<TSimpleTimer> timer;
    qint64 start = 0;
    std::vector<qint64> calls;
};

struct Step {
    enum { Run, Pause } kind;
    qint64 ms;  // Run: until this time after the start; Pause: for this long
};

struct CatchUpCase {
    const char* name;
    int intervalMs;
    std::vector<Step> steps;
    std::vector<qint64> calls;  // when each call came, after the start
};

void PrintTo(const CatchUpCase& c, std::ostream* os) {
    *os << c.name;
}

class SimpleTimerCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(SimpleTimerCatchUp, CallsComeAtTheirTimes) {
    const CatchUpCase& c = GetParam();
    ManualTimer t(c.intervalMs);
    for (const Step& s : c.steps) {
        if (s.kind == Step::Run)
            t.ticks->RunUntil(t.start + s.ms);
        else
            t.ticks->Pause(s.ms);
    }
    EXPECT_EQ(t.calls, c.calls);
    EXPECT_TRUE(t.timer->Active());
}

const CatchUpCase kCatchUpCases[] = {
    {"SteadyPeriods", 40, {{Step::Run, 430}}, {40, 80, 120, 160, 200, 240, 280, 320, 360, 400}},
    // A call that comes a little late leaves the next ones on their phase.
    {"LateCallKeepsThePhase", 40, {{Step::Pause, 45}, {Step::Run, 200}}, {45, 80, 120, 160, 200}},
    // A stall over many periods gives one call, not a burst, and the next a
    // full interval later.
    {"StallGivesOneCallThenAFullInterval",
     40,
     {{Step::Run, 40}, {Step::Pause, 300}, {Step::Run, 470}},
     {40, 340, 380, 420, 460}},
    // Ending exactly on a due time is a stall too: no call at once after it.
    {"StallEndingOnADueTime",
     40,
     {{Step::Run, 40}, {Step::Pause, 80}, {Step::Run, 200}},
     {40, 120, 160, 200}},
    {"OneSecondTickAfterASleep",
     1000,
     {{Step::Run, 2000}, {Step::Pause, 3600 * 1000 + 250}, {Step::Run, 3604000}},
     {1000, 2000, 3602250, 3603250}},
};
INSTANTIATE_TEST_SUITE_P(Table, SimpleTimerCatchUp, ::testing::ValuesIn(kCatchUpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A call that waits in a nested event loop (a modal box, a network wait)
// still gets the calls that fall due meanwhile, as a window timer does: the
// next alarm is armed before the function runs.
TEST(SimpleTimer, FiresInsideLoopsNestedInItsOwnCall) {
    std::vector<qint64> nested;
    ManualTimer t(50, [&nested](ManualTimer& self) {
        if (self.calls.size() != 1) return;
        self.ticks->RunUntil(self.start + 450);
        nested.assign(self.calls.begin() + 1, self.calls.end());
    });
    t.ticks->RunUntil(t.start + 50);
    EXPECT_EQ(nested, (std::vector<qint64>{100, 150, 200, 250, 300, 350, 400, 450}));
}

TEST(SimpleTimer, StopEndsTheCallsAndStartBeginsANewPhase) {
    ManualTimer t(40);
    t.ticks->RunUntil(t.start + 100);
    t.timer->Stop();
    EXPECT_FALSE(t.timer->Active());
    t.ticks->RunUntil(t.start + 1000);
    EXPECT_EQ(t.calls, (std::vector<qint64>{40, 80}));

    t.timer->Start();
    EXPECT_TRUE(t.timer->Active());
    t.ticks->RunUntil(t.start + 1090);
    EXPECT_EQ(t.calls, (std::vector<qint64>{40, 80, 1040, 1080}));
}

TEST(SimpleTimer, ACallThatStopsTheTimerIsTheLast) {
    ManualTimer t(40, [](ManualTimer& self) {
        if (self.calls.size() == 2) self.timer->Stop();
    });
    t.ticks->RunUntil(t.start + 1000);
    EXPECT_EQ(t.calls, (std::vector<qint64>{40, 80}));
    EXPECT_FALSE(t.timer->Active());
}

// Runs the event loop until done() holds, for at most limitMs; a stalled or
// loaded machine only makes it wait longer.
bool RunEventLoopUntil(const std::function<bool()>& done, int limitMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// The program's own source: Qt's timers fire the calls, also inside an event
// loop nested in a call, and Stop ends them.
TEST(SimpleTimer, QtEventLoopDrivesTheCallsAlsoWhenNested) {
    int calls = 0, callsWhileNested = -1;
    TSimpleTimer timer(20, [&] {
        ++calls;
        if (calls != 1) return;
        RunEventLoopUntil([&] { return calls >= 4; }, 10000);
        callsWhileNested = calls - 1;
    });
    timer.Start();
    EXPECT_TRUE(timer.Active());
    ASSERT_TRUE(RunEventLoopUntil([&] { return callsWhileNested >= 0; }, 20000));
    EXPECT_GE(callsWhileNested, 3);
    ASSERT_TRUE(RunEventLoopUntil([&] { return calls >= 6; }, 10000));
    timer.Stop();
    EXPECT_FALSE(timer.Active());
}

}  // namespace
}  // namespace zn
