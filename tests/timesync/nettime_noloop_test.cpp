// The client used where the thread has no event loop (no Qt application in
// this process): the waits sleep on the socket, with the same outcomes.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>

#include "fakeserver.h"
#include "timesync/nettime.h"

namespace zn {
namespace {

TEST(NetTimeWithoutEventLoop, FetchesAndTimesOutWithoutSpinning) {
    ASSERT_EQ(QAbstractEventDispatcher::instance(), nullptr);
    test::ScopedTz tz("UTC0");
    test::FakeServer good("127.0.0.20", 37, test::SendThenClose(test::kNewYear2027));
    test::FakeServer shortOne("127.0.0.21", 37, test::SendThenHold({0xEE, 0xE1, 0x6B}));
    test::FakeServer closing("127.0.0.34", 37, test::SendThenClose({0xEE, 0xE1, 0x6B}));

    EXPECT_EQ(GetServerTime("127.0.0.20").local, EncodeDate(2027, 1, 1));

    // Three bytes, then nothing: the answer's time-out, then the close.
    const double cpu0 = test::ProcessCpuSeconds();
    const test::Stopwatch watch;
    EXPECT_EQ(GetServerTime("127.0.0.21").local, 0.0);
    const double wallMs = watch.Ms();
    const double cpuMs = (test::ProcessCpuSeconds() - cpu0) * 1000;
    EXPECT_GE(wallMs, 5200);
    EXPECT_LE(wallMs, 6000);
    EXPECT_LT(cpuMs, 0.3 * wallMs);

    // Three bytes, then the server closes: no time-out to wait for.
    const test::Stopwatch closed;
    EXPECT_EQ(GetServerTime("127.0.0.34").local, 0.0);
    EXPECT_GE(closed.Ms(), 1200);
    EXPECT_LE(closed.Ms(), 2500);
}

}  // namespace
}  // namespace zn
