#include "platform/simpletimer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace zn {
namespace {

void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A tick that waits in a nested event loop (a modal box, a network wait)
// still gets the ticks that fall due meanwhile, as a window timer does.
TEST(SimpleTimer, FiresInsideLoopsNestedInItsOwnCall) {
    int calls = 0, callsWhileNested = 0;
    TSimpleTimer timer(50, [&] {
        ++calls;
        if (calls == 1) {
            RunEventLoopFor(400);
            callsWhileNested = calls - 1;
        }
    });
    timer.Start();
    RunEventLoopFor(600);
    timer.Stop();
    EXPECT_GE(callsWhileNested, 5);
}

TEST(SimpleTimer, KeepsItsPeriodAndStops) {
    int calls = 0;
    TSimpleTimer timer(40, [&] { ++calls; });
    timer.Start();
    EXPECT_TRUE(timer.Active());
    RunEventLoopFor(430);
    EXPECT_GE(calls, 8);
    EXPECT_LE(calls, 11);
    timer.Stop();
    EXPECT_FALSE(timer.Active());
    const int stoppedAt = calls;
    RunEventLoopFor(120);
    EXPECT_EQ(calls, stoppedAt);
}

}  // namespace
}  // namespace zn
