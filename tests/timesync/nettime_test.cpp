#include "timesync/nettime.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <iostream>

#include "core/tickcount.h"
#include "fakeserver.h"

namespace zn {
namespace {

using test::Bytes;
using test::kNewYear2027;

constexpr int kTimePort = 37;
const ServerTime kNewYear2027Utc = {EncodeDate(2027, 1, 1), 0};
const ServerTime kNoTime = {};

class NetTime : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureQtApp(); }
    void TearDown() override {
        SetTickSource({});
        SetConnectTimeoutMs(kDefaultConnectTimeoutMs);
    }
};

// One row per way a server can answer, or fail to. Every fake server has a
// loopback address of its own, since the client always uses port 37.
struct ServerCase {
    const char* name;
    std::string host;
    test::Behaviour behaviour;  // empty: nothing listens there
    const char* tz;
    ServerTime expected;
    double minMs, maxMs;  // how long GetServerTime may take
};

void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerFetch : public NetTime, public ::testing::WithParamInterface<ServerCase> {};

// A successful fetch lasts the close's second plus the stop's two 100 ms waits;
// a byte that never comes adds the 4 s time-out.
// The upper bounds only catch a hang or a time-out that runs on: a loaded
// machine (a parallel build, a sanitizer run) can add seconds to a fetch.
constexpr double kFetchMs = 1200, kTimeoutMs = 4000, kSlack = 3000;

// Europe/Berlin's rules (the switch back of 2026 is on 25 October at 01:00
// UTC), written out to be independent of the installed time-zone data.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
const TDateTime kRepeated0230 = EncodeDate(2026, 10, 25) + EncodeTime(2, 30, 0, 0);

const ServerCase kServerCases[] = {
    {"NewYear2027InUtc", "127.0.0.2", test::SendThenClose(kNewYear2027), "UTC0", kNewYear2027Utc,
     kFetchMs, kFetchMs + kSlack},
    {"NewYear2027OneHourEast",
     "127.0.0.3",
     test::SendThenClose(kNewYear2027),
     "CET-1",
     {EncodeDate(2027, 1, 1) + 1.0 / 24, -3600},
     kFetchMs,
     kFetchMs + kSlack},
    // What broken servers send is no time (the top bit of a true count counts
    // as 2^31: see every other row).
    {"AllOnesIsRefused", "127.0.0.4", test::SendThenClose({0xFF, 0xFF, 0xFF, 0xFF}), "UTC0",
     kNoTime, kFetchMs, kFetchMs + kSlack},
    {"AllZerosIsRefused", "127.0.0.22", test::SendThenClose({0, 0, 0, 0}), "UTC0", kNoTime,
     kFetchMs, kFetchMs + kSlack},
    // 00:30 and 01:30 UTC both read 02:30 in Berlin; the offset tells them apart.
    {"RepeatedHourFirst",
     "127.0.0.23",
     test::SendThenClose({0xEE, 0x87, 0xCC, 0x08}),
     kBerlin,
     {kRepeated0230, -7200},
     kFetchMs,
     kFetchMs + kSlack},
    {"RepeatedHourSecond",
     "127.0.0.24",
     test::SendThenClose({0xEE, 0x87, 0xDA, 0x18}),
     kBerlin,
     {kRepeated0230, -3600},
     kFetchMs,
     kFetchMs + kSlack},
    {"MoreThanFourBytes", "127.0.0.5", test::SendThenClose({0xEE, 0xE1, 0x6B, 0x00, 1, 2, 3, 4}),
     "UTC0", kNewYear2027Utc, kFetchMs, kFetchMs + kSlack},
    // No fourth byte can come once the server has closed: no time-out to wait.
    {"ThreeBytesThenClose", "127.0.0.6", test::SendThenClose({0xEE, 0xE1, 0x6B}), "UTC0", kNoTime,
     kFetchMs, kFetchMs + kSlack},
    {"AcceptsAndStaysSilent", "127.0.0.7", test::SendThenHold({}), "UTC0", kNoTime,
     kTimeoutMs + kFetchMs, kTimeoutMs + kFetchMs + kSlack},
    // The whole answer has one time-out: bytes 0.7 s apart come in time,
    // bytes 3.9 s apart (each one inside a time-out of its own) do not.
    {"DripWithinTheTimeOut", "127.0.0.33", test::Drip(kNewYear2027, 700), "UTC0", kNewYear2027Utc,
     4 * 700 + kFetchMs, 4 * 700 + kFetchMs + kSlack},
    {"DripPastTheTimeOut", "127.0.0.31", test::Drip(kNewYear2027, 3900), "UTC0", kNoTime,
     kTimeoutMs + kFetchMs, kTimeoutMs + kFetchMs + kSlack},
    {"EndlessStream", "127.0.0.9", test::Endless(kNewYear2027), "UTC0", kNewYear2027Utc, kFetchMs,
     kFetchMs + kSlack},
    {"NeverClosesAfterShutdown", "127.0.0.10", test::SendThenHold(kNewYear2027), "UTC0",
     kNewYear2027Utc, kFetchMs, kFetchMs + kSlack},
    {"ResetAfterTwoBytes", "127.0.0.11", test::SendThenReset({0xEE, 0xE1}), "UTC0", kNoTime,
     kFetchMs, kFetchMs + kSlack},
    {"RefusedPort", "127.0.0.12", {}, "UTC0", kNoTime, 200, 200 + kSlack},
    // Names under .invalid that the resolver refuses without asking the
    // network (a plain one would go out to the configured name server).
    {"UnresolvableNameWithBlank", "no such host.invalid", {}, "UTC0", kNoTime, 200, 200 + kSlack},
    {"UnresolvableLongName",
     std::string(300, 'a') + ".invalid",
     {},
     "UTC0",
     kNoTime,
     200,
     200 + kSlack},
    {"EmptyHost", "", {}, "UTC0", kNoTime, 200, 200 + kSlack},
};

TEST_P(ServerFetch, GivesTheServersTimeOrZeroInBoundedTime) {
    const ServerCase& c = GetParam();
    std::optional<test::FakeServer> server;
    if (c.behaviour) server.emplace(c.host, kTimePort, c.behaviour);
    test::ScopedTz tz(c.tz);

    const test::Stopwatch watch;
    const ServerTime t = GetServerTime(c.host);
    const double ms = watch.Ms();

    EXPECT_DOUBLE_EQ(t.local, c.expected.local);
    EXPECT_EQ(t.utcOffsetSeconds, c.expected.utcOffsetSeconds);
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);
    EXPECT_FALSE(WinsockStarted());
}

INSTANTIATE_TEST_SUITE_P(Rfc868, ServerFetch, ::testing::ValuesIn(kServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tick count is moved so that it crosses 2^31, or wraps past 2^32, in the
// middle of a wait; waits and time-outs must last as long as at any other time.
class TickWrap : public NetTime, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        NetTime::SetUp();
        const std::uint32_t base = GetTickCount();
        const std::uint32_t crossing = GetParam();
        SetTickSource([=] { return GetTickCount() - base + crossing - 150u; });
    }
};

TEST_P(TickWrap, WaitLastsItsTime) {
    const test::Stopwatch watch;
    WaitWithMessages(400);
    EXPECT_GE(watch.Ms(), 399);
    EXPECT_LE(watch.Ms(), 400 + 2000);  // ends, not after a wrap's worth of time
}

TEST_P(TickWrap, ReadTimesOutOnTime) {
    // ctest may run both crossings at once: each has its own server address.
    const std::string address = GetParam() ? "127.0.0.13" : "127.0.0.19";
    test::FakeServer server(address, kTimePort, test::SendThenHold({}));
    const int socket = OpenTcpConnection(address, "37");
    ASSERT_NE(socket, kNoSocket);
    const test::Stopwatch watch;
    const ByteRead read = ReadByteTimed(socket, 600);
    const double ms = watch.Ms();
    ::close(socket);
    EXPECT_TRUE(read.TimedOut);
    EXPECT_FALSE(read.ReadFailed);
    EXPECT_GE(ms, 599);
    EXPECT_LE(ms, 600 + 2000);
}

INSTANTIATE_TEST_SUITE_P(Crossing, TickWrap, ::testing::Values(0x80000000u, 0u),
                         [](const auto& info) {
                             return std::string(info.param ? "Past2To31" : "WrapPast2To32");
                         });

TEST_F(NetTime, ReadGivesTheByteAndFlagsAnError) {
    test::FakeServer server("127.0.0.14", kTimePort, test::SendThenReset({0x42}));
    const int socket = OpenTcpConnection("127.0.0.14", "37");
    ASSERT_NE(socket, kNoSocket);
    const ByteRead first = ReadByteTimed(socket, 2000);
    EXPECT_EQ(first.value, 0x42);
    EXPECT_FALSE(first.TimedOut);
    EXPECT_FALSE(first.ReadFailed);
    const test::Stopwatch watch;
    const ByteRead second = ReadByteTimed(socket, 2000);
    EXPECT_TRUE(second.ReadFailed);
    EXPECT_FALSE(second.TimedOut);
    EXPECT_LT(watch.Ms(), 1500);  // at once, not at the time-out
    ::close(socket);
}

// A stop gives back the one start it holds: two 100 ms waits; a second stop
// has nothing to do.
TEST_F(NetTime, StopWinsockWaitsTwiceThenHoldsNothing) {
    ASSERT_TRUE(StartWinsock());
    EXPECT_TRUE(WinsockStarted());
    test::Stopwatch first;
    EXPECT_TRUE(StopWinsock());
    EXPECT_GE(first.Ms(), 200);
    EXPECT_LT(first.Ms(), 1500);
    EXPECT_FALSE(WinsockStarted());
    test::Stopwatch second;
    EXPECT_TRUE(StopWinsock());
    EXPECT_LT(second.Ms(), 150);  // no waits at all
}

// While a silent server is waited on, a 100 ms timer keeps firing, and the
// thread sleeps between events instead of spinning.
TEST_F(NetTime, SilentServerWaitServicesEventsWithoutSpinning) {
    test::FakeServer server("127.0.0.15", kTimePort, test::SendThenHold({}));
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(100);

    const double cpu0 = test::ProcessCpuSeconds();
    const test::Stopwatch watch;
    EXPECT_EQ(GetServerTime("127.0.0.15").local, 0.0);
    const double wallMs = watch.Ms();
    const double cpuMs = (test::ProcessCpuSeconds() - cpu0) * 1000;

    std::cout << "silent server: wall " << wallMs << " ms, cpu " << cpuMs << " ms ("
              << 100 * cpuMs / wallMs << " %), timer fired " << fired << " times\n";
    EXPECT_GE(fired, 0.8 * wallMs / 100);
    EXPECT_LT(cpuMs, 0.3 * wallMs);
}

// A connect that nobody answers (the listener's queue is full, so its SYNs
// are dropped) gives up after the connect time-out, with events serviced.
TEST_F(NetTime, UnansweredConnectGivesUpInTime) {
    test::FakeServer server("127.0.0.16", kTimePort, {}, /*backlog=*/0);
    const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(kTimePort);
    sa.sin_addr.s_addr = ::inet_addr("127.0.0.16");
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);

    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(100);
    SetConnectTimeoutMs(1500);
    const test::Stopwatch watch;
    const int socket = OpenTcpConnection("127.0.0.16", "37");
    const double ms = watch.Ms();
    ::close(filler);

    EXPECT_EQ(socket, kNoSocket);
    EXPECT_GE(ms, 1499);
    EXPECT_LE(ms, 1500 + 500);
    EXPECT_GE(fired, 10);
}

TEST(NetTimeDefaults, ConnectGivesUpAfterTwentyOneSeconds) {
    EXPECT_EQ(ConnectTimeoutMs(), 21000u);
}

// The real thing: openbsd-inetd's built-in time service on 127.0.0.1, by
// address and by name.
TEST_F(NetTime, AgreesWithInetdTimeService) {
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(kTimePort);
        sa.sin_addr.s_addr = ::inet_addr("127.0.0.1");
        const bool listening = ::connect(probe, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
        ::close(probe);
        if (!listening)
            GTEST_SKIP() << "no time service on 127.0.0.1 port 37: start openbsd-inetd with "
                            "'127.0.0.1:time stream tcp nowait root internal'";
    }
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const TDateTime before = NowLocal();
        const TDateTime t = GetServerTime(host).local;
        // The server sends whole seconds, read just after `before`.
        EXPECT_NEAR(t, before, 1.0 / 86400);
    }
}

}  // namespace
}  // namespace zn
