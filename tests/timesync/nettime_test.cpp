#include "timesync/nettime.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <iostream>
#include <map>
#include <memory>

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
    TimeClient client(MakeEventLoopWaiter());

    const test::Stopwatch watch;
    const test::Fetched f = test::FetchOnEventLoop(client, c.host);
    const double ms = watch.Ms();

    ASSERT_TRUE(f.ended);
    EXPECT_DOUBLE_EQ(f.t.local, c.expected.local);
    EXPECT_EQ(f.t.utcOffsetSeconds, c.expected.utcOffsetSeconds);
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);
    EXPECT_FALSE(client.Layer().Started());
    EXPECT_FALSE(client.Busy());
}

INSTANTIATE_TEST_SUITE_P(Rfc868, ServerFetch, ::testing::ValuesIn(kServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tick count is moved so that it crosses 2^31, or wraps past 2^32, in the
// middle of a wait; waits and time-outs must last as long as at any other
// time, on either waiter.
struct Crossing {
    const char* name;
    std::uint32_t at;
    bool blocking;
};

void PrintTo(const Crossing& c, std::ostream* os) {
    *os << c.name;
}

class TickWrap : public NetTime, public ::testing::WithParamInterface<Crossing> {
protected:
    std::unique_ptr<Waiter> MakeWaiter() const {
        const std::uint32_t base = GetTickCount();
        const std::uint32_t crossing = GetParam().at;
        Waiter::Ticks ticks = [=] { return GetTickCount() - base + crossing - 150u; };
        if (GetParam().blocking) return std::make_unique<BlockingWaiter>(std::move(ticks));
        return MakeEventLoopWaiter(std::move(ticks));
    }
    // Runs the waits started on `waiter` until `ended` holds.
    static void Run(Waiter& waiter, const bool& ended) {
        if (auto* blocking = dynamic_cast<BlockingWaiter*>(&waiter))
            blocking->Run();
        else
            EXPECT_TRUE(test::RunUntil([&ended] { return ended; }, 30000));
    }
};

TEST_P(TickWrap, WaitLastsItsTime) {
    const std::unique_ptr<Waiter> waiter = MakeWaiter();
    bool ended = false;
    const test::Stopwatch watch;
    waiter->Delay(400, [&ended] { ended = true; });
    EXPECT_FALSE(ended);  // never from inside the call
    Run(*waiter, ended);
    EXPECT_TRUE(ended);
    EXPECT_GE(watch.Ms(), 399);
    EXPECT_LE(watch.Ms(), 400 + 2000);  // ends, not after a wrap's worth of time
}

// A silent server: the answer's bound, then the close's second and the
// stop's two waits.
TEST_P(TickWrap, AnswerTimesOutOnTime) {
    // ctest may run the crossings at once: each has its own server address.
    static const std::map<std::string, std::string> kAddresses = {
        {"Past2To31", "127.0.0.13"},
        {"WrapPast2To32", "127.0.0.19"},
        {"Past2To31Blocking", "127.0.0.35"},
        {"WrapPast2To32Blocking", "127.0.0.36"}};
    const std::string address = kAddresses.at(GetParam().name);
    test::FakeServer server(address, kTimePort, test::SendThenHold({}));
    std::unique_ptr<Waiter> owned = MakeWaiter();
    Waiter& waiter = *owned;
    TimeClient client(std::move(owned), kDefaultConnectTimeoutMs, 600);
    bool ended = false;
    ServerTime t{1.0, 0};
    const test::Stopwatch watch;
    client.Fetch(address, PcClockUnixSeconds(), [&](const ServerTime& got) {
        ended = true;
        t = got;
    });
    Run(waiter, ended);
    const double ms = watch.Ms();
    EXPECT_TRUE(ended);
    EXPECT_EQ(t.local, 0.0);
    EXPECT_GE(ms, 600 + kFetchMs - 1);
    EXPECT_LE(ms, 600 + kFetchMs + 2000);
}

INSTANTIATE_TEST_SUITE_P(Crossing, TickWrap,
                         ::testing::Values(Crossing{"Past2To31", 0x80000000u, false},
                                           Crossing{"WrapPast2To32", 0u, false},
                                           Crossing{"Past2To31Blocking", 0x80000000u, true},
                                           Crossing{"WrapPast2To32Blocking", 0u, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetTime, ReceiveGivesTheByteThenTheError) {
    test::FakeServer server("127.0.0.14", kTimePort, test::SendThenReset({0x42}));
    const TcpStart connect = StartTcpConnect("127.0.0.14", "37");
    ASSERT_NE(connect.socket, kNoSocket);
    ScopedSocket socket(connect.socket);
    BlockingWaiter waiter;
    std::vector<ByteReceive> got;
    std::function<void(bool)> next = [&](bool) {
        const ByteReceive r = ReceiveByte(socket.get());
        if (r.kind != ByteReceive::Nothing) got.push_back(r);
        if (got.size() < 2) waiter.Wait(socket.get(), Await::Readable, 2000, next);
    };
    const test::Stopwatch watch;
    waiter.Wait(socket.get(), Await::Readable, 2000, next);
    waiter.Run();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, ByteReceive::Byte);
    EXPECT_EQ(got[0].value, 0x42);
    EXPECT_EQ(got[1].kind, ByteReceive::Failed);
    EXPECT_LT(watch.Ms(), 1500);  // at the reset, not at a time-out
}

// A stop gives back the one start it holds: two 100 ms waits; a second stop
// has nothing to do.
TEST_F(NetTime, StopWinsockWaitsTwiceThenHoldsNothing) {
    const std::unique_ptr<Waiter> waiter = MakeEventLoopWaiter();
    SocketLayer layer;
    ASSERT_TRUE(layer.Start());
    EXPECT_TRUE(layer.Started());
    bool stopped = false;
    test::Stopwatch first;
    layer.Stop(*waiter, [&stopped] { stopped = true; });
    ASSERT_TRUE(test::RunUntil([&stopped] { return stopped; }, 5000));
    EXPECT_GE(first.Ms(), 200);
    EXPECT_LT(first.Ms(), 1500);
    EXPECT_FALSE(layer.Started());
    stopped = false;
    test::Stopwatch second;
    layer.Stop(*waiter, [&stopped] { stopped = true; });
    ASSERT_TRUE(test::RunUntil([&stopped] { return stopped; }, 5000));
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
    TimeClient client(MakeEventLoopWaiter());

    const double cpu0 = test::ProcessCpuSeconds();
    const test::Stopwatch watch;
    const test::Fetched f = test::FetchOnEventLoop(client, "127.0.0.15");
    const double wallMs = watch.Ms();
    const double cpuMs = (test::ProcessCpuSeconds() - cpu0) * 1000;

    std::cout << "silent server: wall " << wallMs << " ms, cpu " << cpuMs << " ms ("
              << 100 * cpuMs / wallMs << " %), timer fired " << fired << " times\n";
    ASSERT_TRUE(f.ended);
    EXPECT_EQ(f.t.local, 0.0);
    EXPECT_GE(fired, 0.8 * wallMs / 100);
    EXPECT_LT(cpuMs, 0.3 * wallMs);
}

// A connect that nobody answers (the listener's queue is full, so its SYNs
// are dropped) gives up after the connect time-out, with events serviced;
// then the stop's two waits.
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
    TimeClient client(MakeEventLoopWaiter(), 1500);
    const test::Stopwatch watch;
    const test::Fetched f = test::FetchOnEventLoop(client, "127.0.0.16");
    const double ms = watch.Ms();
    ::close(filler);

    ASSERT_TRUE(f.ended);
    EXPECT_EQ(f.t.local, 0.0);
    EXPECT_GE(ms, 1500 + 200 - 1);
    EXPECT_LE(ms, 1500 + 200 + 500);
    EXPECT_GE(fired, 10);
}

TEST(NetTimeDefaults, ConnectGivesUpAfterTwentyOneSeconds) {
    const TimeClient client(MakeEventLoopWaiter());
    EXPECT_EQ(client.ConnectTimeoutMs(), 21000u);
}

// A fetch asked for while one runs is not made; the running one ends as it
// would have.
TEST_F(NetTime, SecondFetchWhileOneRunsIsNotMade) {
    test::FakeServer server("127.0.0.37", kTimePort, test::SendThenClose(kNewYear2027));
    test::ScopedTz tz("UTC0");
    TimeClient client(MakeEventLoopWaiter());
    int ended = 0;
    ServerTime t;
    client.Fetch("127.0.0.37", PcClockUnixSeconds(), [&](const ServerTime& got) {
        ++ended;
        t = got;
    });
    client.Fetch("127.0.0.38", PcClockUnixSeconds(), [&](const ServerTime&) { ended += 10; });
    ASSERT_TRUE(test::RunUntil([&] { return !client.Busy(); }, 10000));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(t.local, kNewYear2027Utc.local);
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
