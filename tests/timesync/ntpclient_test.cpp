#include "timesync/ntpclient.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <regex>

#include "fakentpserver.h"
#include "fakeserver.h"
#include "timesync/clockupdate.h"
#include "timesync/systemclock.h"

namespace zn {
namespace {

using test::NtpFields;
using test::NtpPacketBytes;
using test::NtpRequest;

constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kAhead = 2500 * kMs;     // the honest answer: 2.5 s ahead
constexpr std::int64_t kBogus = 1000000 * kMs;  // what a misleading datagram claims
// How far a measured offset may stray on loopback, on a loaded machine.
constexpr std::int64_t kTolerance = 200 * kMs;

std::int64_t PcSeconds() {
    return test::RealNowNs() / 1000000000;
}

class NtpClient : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureQtApp(); }
};

// Sends the honest answer until the test is done, so that one lost datagram
// (a flood fills the socket's buffer) cannot decide the test.
void KeepAnswering(const NtpRequest& r, const std::atomic<bool>& stop) {
    while (!stop) {
        r.Send(NtpPacketBytes(r.Answer(kAhead)));
        test::Pause(20, stop);
    }
}

template <typename Change>
std::vector<unsigned char> Altered(const NtpRequest& r, Change change) {
    NtpFields f = r.Answer(kBogus);
    change(f);
    return NtpPacketBytes(f);
}

// Datagrams that are no answer to our request come first; each would set a
// clock far off if taken. The client drops them and waits on for the true one.
struct IgnoredCase {
    const char* name;
    std::function<void(const NtpRequest&)> first;
};

void PrintTo(const IgnoredCase& c, std::ostream* os) {
    *os << c.name;
}

class IgnoredDatagrams : public NtpClient, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredDatagrams, AreDroppedAndTheWaitGoesOn) {
    const IgnoredCase& c = GetParam();
    test::FakeNtpServer server("127.0.0.1",
                               [&c](const NtpRequest& r, const std::atomic<bool>& stop) {
                                   c.first(r);
                                   KeepAnswering(r, stop);
                               });
    const NtpExchange e = ExchangeWithNtpServer("127.0.0.1", server.PortText(), PcSeconds());
    ASSERT_EQ(e.status, NtpStatus::Accepted);
    EXPECT_NEAR(static_cast<double>(e.sample.offsetNs), static_cast<double>(kAhead),
                static_cast<double>(kTolerance));
    EXPECT_EQ(server.Requests(), 1);
}

const IgnoredCase kIgnoredCases[] = {
    {"WrongOrigin",
     [](const NtpRequest& r) { r.Send(Altered(r, [](auto& f) { f.origin += 1; })); }},
    {"ClientMode", [](const NtpRequest& r) { r.Send(Altered(r, [](auto& f) { f.mode = 3; })); }},
    {"SymmetricMode", [](const NtpRequest& r) { r.Send(Altered(r, [](auto& f) { f.mode = 1; })); }},
    {"Garbage",
     [](const NtpRequest& r) {
         r.Send({});
         r.Send({0x24, 0x02});
         r.Send(std::vector<unsigned char>(48, 0xFF));
         r.Send(std::vector<unsigned char>(400, 0x24));
     }},
    {"FromAnotherAddress",
     [](const NtpRequest& r) {
         const int other = test::BindUdp("127.0.0.9", 0);
         r.SendFrom(other, Altered(r, [](auto&) {}));
         ::close(other);
     }},
    {"FromAnotherPort",
     [](const NtpRequest& r) {
         const int other = test::BindUdp("127.0.0.1", 0);
         r.SendFrom(other, Altered(r, [](auto&) {}));
         ::close(other);
     }},
    {"Flood",
     [](const NtpRequest& r) {
         for (int i = 0; i < 3000; ++i) r.Send(Altered(r, [i](auto& f) { f.origin += 1 + i; }));
     }},
};

INSTANTIATE_TEST_SUITE_P(NtpClient, IgnoredDatagrams, ::testing::ValuesIn(kIgnoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers to our request that name no usable time end the exchange at once.
TEST_F(NtpClient, RefusesAnswersThatNameNoTime) {
    struct Case {
        const char* name;
        std::function<void(NtpFields&)> change;
        NtpStatus status;
        std::string kissCode;
    } cases[] = {
        {"KissRate",
         [](auto& f) {
             f.stratum = 0;
             f.referenceId = test::Letters("RATE");
         },
         NtpStatus::KissOfDeath, "RATE"},
        {"KissDeny",
         [](auto& f) {
             f.stratum = 0;
             f.referenceId = test::Letters("DENY");
         },
         NtpStatus::KissOfDeath, "DENY"},
        {"Stratum16", [](auto& f) { f.stratum = 16; }, NtpStatus::StratumTooHigh, ""},
        {"LeapIndicator3", [](auto& f) { f.leap = 3; }, NtpStatus::Unsynchronised, ""},
        {"ZeroTransmit", [](auto& f) { f.transmit = 0; }, NtpStatus::NoTimestamp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeNtpServer server("127.0.0.1",
                                   [&c](const NtpRequest& r, const std::atomic<bool>&) {
                                       NtpFields f = r.Answer(kAhead);
                                       c.change(f);
                                       r.Send(NtpPacketBytes(f));
                                   });
        const test::Stopwatch watch;
        const NtpExchange e = ExchangeWithNtpServer("127.0.0.1", server.PortText(), PcSeconds());
        EXPECT_EQ(e.status, c.status);
        EXPECT_EQ(e.kissCode, c.kissCode);
        EXPECT_LT(watch.Ms(), 2000);  // not the whole wait
        // As GetServerTime hands it on: no time, and the kiss code.
        const ServerTime t = GetServerTime(server.Server());
        EXPECT_EQ(t.local, 0.0);
        EXPECT_FALSE(t.clockOffsetNs);
        EXPECT_EQ(t.kissCode, c.kissCode);
    }
}

// A silent server, and one that only floods, end the wait after the Time
// Protocol's bound, with the event loop running meanwhile.
TEST_F(NtpClient, NoAnswerEndsWithinTheBoundedWaitWhileEventsRun) {
    struct Case {
        const char* name;
        test::NtpBehaviour behaviour;
    } cases[] = {
        {"Silent", [](const NtpRequest&, const std::atomic<bool>&) {}},
        {"FloodOnly",
         [](const NtpRequest& r, const std::atomic<bool>& stop) {
             NtpFields f = r.Answer(kAhead);
             f.origin += 1;
             const auto bytes = NtpPacketBytes(f);
             while (!stop) r.Send(bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeNtpServer server("127.0.0.1", c.behaviour);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(100);
        TimeClient client(MakeEventLoopWaiter());
        const test::Stopwatch watch;
        const test::Fetched f = test::FetchOnEventLoop(client, server.Server());
        const double ms = watch.Ms();
        ASSERT_TRUE(f.ended);
        const ServerTime& t = f.t;
        EXPECT_EQ(t.local, 0.0);
        EXPECT_EQ(t.failure, "no answer within 4 s");
        EXPECT_GE(ms, kReadTimeoutMs);
        EXPECT_LT(ms, kReadTimeoutMs + 3000);
        EXPECT_GE(ticks, 20);  // about 40 in 4 s
    }
}

TEST_F(NtpClient, AsksAnIpv6ServerAndSetsTheClockByTheOffset) {
    test::FakeNtpServer server("::1", [](const NtpRequest& r, const std::atomic<bool>&) {
        r.Send(NtpPacketBytes(r.Answer(kAhead)));
    });
    EXPECT_EQ(server.Server(), "ntp:[::1]:" + server.PortText());
    const std::int64_t before = test::RealNowNs();
    const ServerTime t = GetServerTime(server.Server());
    ASSERT_TRUE(t.clockOffsetNs);
    EXPECT_NEAR(static_cast<double>(*t.clockOffsetNs), static_cast<double>(kAhead),
                static_cast<double>(kTolerance));
    // Its local time is the server's, to the millisecond (UTC in the tests).
    EXPECT_NEAR((t.local - kUnixEpochDays) * kSecondsPerDay, (before + kAhead) / 1e9, 0.2);

    // The clock is set to the PC's clock at that moment plus the offset, to
    // the nanosecond.
    struct Recording final : SystemClock {
        std::error_code SetTime(const timespec& utc) override {
            readBefore = test::RealNowNs();
            set = std::int64_t{utc.tv_sec} * 1000000000 + utc.tv_nsec;
            return {};
        }
        std::int64_t set = 0, readBefore = 0;
    } clock;
    const ServerTime exact = [] {
        ServerTime s;
        s.local = 1;
        s.clockOffsetNs = 1234567891;  // 1.234567891 s
        return s;
    }();
    EXPECT_FALSE(SetPcClock(exact, clock));
    EXPECT_GE(clock.set - clock.readBefore, 1234567891 - 5 * kMs);
    EXPECT_LE(clock.set - clock.readBefore, 1234567891);
    EXPECT_EQ(SetPcClockByOffset(std::numeric_limits<std::int64_t>::max(), clock),
              std::make_error_code(std::errc::invalid_argument));
}

// "[::1]:PORT": the Time Protocol over TCP to an IPv6 literal and a port of
// its own.
TEST_F(NtpClient, TimeProtocolAsksAnIpv6ServerOnTheGivenPort) {
    const int listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 sa{};
    sa.sin6_family = AF_INET6;
    sa.sin6_addr = in6addr_loopback;
    socklen_t length = sizeof sa;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&sa), length), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &length);
    std::thread serve([listener] {
        const int client = ::accept(listener, nullptr, nullptr);
        ::send(client, test::kNewYear2027.data(), test::kNewYear2027.size(), MSG_NOSIGNAL);
        ::close(client);
    });
    const ServerTime t = GetServerTime("[::1]:" + std::to_string(ntohs(sa.sin6_port)));
    serve.join();
    ::close(listener);
    EXPECT_EQ(t.local, EncodeDate(2027, 1, 1));
    EXPECT_FALSE(t.clockOffsetNs);
}

// The real thing: chrony's chronyd on 127.0.0.1 port 11123 (./dev.sh test
// starts it), serving this machine's own clock.
constexpr const char* kChronyd = "ntp:127.0.0.1:11123";

TEST_F(NtpClient, AgreesWithChronyd) {
    const NtpExchange e = ExchangeWithNtpServer("127.0.0.1", "11123", PcSeconds());
    if (e.status == NtpStatus::Ignored)
        GTEST_SKIP() << "no NTP server on 127.0.0.1 port 11123: ./dev.sh test starts chronyd";
    ASSERT_EQ(e.status, NtpStatus::Accepted);
    EXPECT_LT(std::llabs(e.sample.offsetNs), 5 * kMs);
    EXPECT_GE(e.sample.delayNs, 0);
    EXPECT_LT(e.sample.delayNs, 50 * kMs);

    // A whole clock update through a recording driver: the instant asked for
    // is this machine's clock at that moment, and the correction has three
    // decimals.
    struct Recording final : SystemClock {
        std::error_code SetTime(const timespec& utc) override {
            error = std::int64_t{utc.tv_sec} * 1000000000 + utc.tv_nsec - test::RealNowNs();
            ++calls;
            return {};
        }
        std::int64_t error = 0;
        int calls = 0;
    } clock;
    std::string log;
    ClockUpdateSeams seams;
    seams.currentTime = [] { return 1.0; };
    seams.systemClock = &clock;
    seams.report = [&log](const std::string& line, TDateTime) { log = line; };
    ClockUpdater updater(seams);
    updater.UpdateClock(kChronyd, false);
    ASSERT_TRUE(test::RunUntil([&updater] { return !updater.Running(); }, 30000));
    ASSERT_EQ(clock.calls, 1) << log;
    EXPECT_LT(std::llabs(clock.error), 5 * kMs);
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex(
            R"(  Clock updated using ntp:127\.0\.0\.1:11123  \(Correction: -?0\.00\d seconds\)$)")))
        << log;
}

}  // namespace
}  // namespace zn
