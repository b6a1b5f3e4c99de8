#include "timesync/sntp.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/datetime.h"
#include "ntppacket.h"
#include "timesync/rfc868.h"
#include "timesync/serveraddress.h"

namespace zn {
namespace {

constexpr std::int64_t kNs = 1000000000;
// 2027-01-01 00:00:00 UTC: 1798761600 s since 1970, 0xEEE16B00 s since 1900.
constexpr std::int64_t kNewYear2027 = 1798761600;
constexpr NtpTimestamp kNewYear2027Ntp = NtpTimestamp{0xEEE16B00} << 32;
constexpr std::int64_t kPc2026 = kBuildDateUnixSeconds + 86400 * 100;

TEST(EncodeNtpRequest, IsAVersion4ClientRequestCarryingOnlyTheTransmitTimestamp) {
    const auto p = EncodeNtpRequest(0x0102030405060708);
    std::vector<unsigned char> expected(48, 0);
    expected[0] = 0x23;  // leap 0, version 4, mode 3
    for (int i = 0; i < 8; ++i) expected[40 + i] = static_cast<unsigned char>(i + 1);
    EXPECT_EQ(std::vector<unsigned char>(p.begin(), p.end()), expected);
}

TEST(NtpTimestamps, ConvertBothWaysInTheEraNearestThePcsClock) {
    struct Case {
        const char* name;
        NtpTimestamp ntp;
        std::int64_t pcClock;
        std::int64_t unixNs;
    } cases[] = {
        {"whole second", kNewYear2027Ntp, kPc2026, kNewYear2027 * kNs},
        {"half a second", kNewYear2027Ntp | 0x80000000u, kPc2026, kNewYear2027 * kNs + kNs / 2},
        {"one microsecond", kNewYear2027Ntp | 4295u, kPc2026, kNewYear2027 * kNs + 1000},
        {"last nanosecond", kNewYear2027Ntp | 0xFFFFFFFCu, kPc2026, kNewYear2027 * kNs + kNs - 1},
        // After the count wraps on 2036-02-07 06:28:16 UTC, from a PC clock
        // on either side of it or one reset to 1970.
        {"just after the wrap", NtpTimestamp{1} << 32, 2085978495, 2085978497 * kNs},
        {"just before the wrap", NtpTimestamp{0xFFFFFFFF} << 32, 2085978497, 2085978495 * kNs},
        {"dead PC clock", kNewYear2027Ntp, 0, kNewYear2027 * kNs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NtpToUnixNs(c.ntp, c.pcClock), c.unixNs);
        EXPECT_EQ(UnixNsToNtp(c.unixNs), c.ntp);
    }
    // Far beyond 2262 no longer fits in 64-bit nanoseconds.
    EXPECT_EQ(NtpToUnixNs(kNewYear2027Ntp, std::int64_t{1} << 40), std::nullopt);
}

TEST(ComputeNtpSample, TakesOffsetAndDelayFromTheFourTimestamps) {
    struct Case {
        const char* name;
        std::int64_t t1, t2, t3, t4;
        std::int64_t offset, delay;
    } cases[] = {
        // The server is 1000 ns ahead; 10 ns on the wire, 2 ns in the server.
        {"server ahead", 0, 1005, 1007, 12, 1000, 10},
        {"server behind", 5000, 1005, 1007, 5012, -4000, 10},
        // 3.25 s slow PC, 40 ms each way, 1 ms inside the server.
        {"PC slow", 0, 3290000000, 3291000000, 81000000, 3250000000, 80000000},
        // A lopsided path: the offset is off by half the difference.
        {"asymmetric", 0, 30, 30, 40, 10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<NtpSample> s = ComputeNtpSample(c.t1, c.t2, c.t3, c.t4);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->offsetNs, c.offset);
        EXPECT_EQ(s->delayNs, c.delay);
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(ComputeNtpSample(kMin, kMax, kMax, kMin), std::nullopt);
}

// Every answer to a request sent with kSent at t1 = 2027-01-01, received at
// t4 = t1 + 2 ms.
TEST(ReadNtpAnswer, TakesOnlyAWellFormedAnswerToOurRequest) {
    constexpr NtpTimestamp kSent = 0x1234567890ABCDEF;
    const std::int64_t t1 = kNewYear2027 * kNs, t4 = t1 + 2000000;
    // The server 1.5 s ahead, 1 ms between its receive and transmit.
    const NtpTimestamp rx = UnixNsToNtp(t1 + 1500500000), tx = UnixNsToNtp(t1 + 1501500000);
    const test::NtpFields good{.origin = kSent, .receive = rx, .transmit = tx};
    auto with = [&](auto change) {
        test::NtpFields f = good;
        change(f);
        return f;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        NtpStatus status;
        std::string kissCode = {};
    } cases[] = {
        {"good", test::NtpPacketBytes(good), NtpStatus::Accepted},
        {"version 3", test::NtpPacketBytes(with([](auto& f) { f.version = 3; })),
         NtpStatus::Accepted},
        {"with an extension after the header",
         [&] {
             auto b = test::NtpPacketBytes(good);
             b.resize(68, 0xAB);
             return b;
         }(),
         NtpStatus::Accepted},
        {"wrong origin", test::NtpPacketBytes(with([](auto& f) { f.origin ^= 1; })),
         NtpStatus::Ignored},
        {"zero origin", test::NtpPacketBytes(with([](auto& f) { f.origin = 0; })),
         NtpStatus::Ignored},
        {"client mode (our own request reflected)",
         test::NtpPacketBytes(with([](auto& f) { f.mode = 3; })), NtpStatus::Ignored},
        {"broadcast mode", test::NtpPacketBytes(with([](auto& f) { f.mode = 5; })),
         NtpStatus::Ignored},
        {"version 0", test::NtpPacketBytes(with([](auto& f) { f.version = 0; })),
         NtpStatus::Ignored},
        {"version 5", test::NtpPacketBytes(with([](auto& f) { f.version = 5; })),
         NtpStatus::Ignored},
        {"47 bytes",
         [&] {
             auto b = test::NtpPacketBytes(good);
             b.pop_back();
             return b;
         }(),
         NtpStatus::Ignored},
        {"kiss RATE", test::NtpPacketBytes(with([](auto& f) {
             f.stratum = 0;
             f.referenceId = test::Letters("RATE");
             f.transmit = 0;
         })),
         NtpStatus::KissOfDeath, "RATE"},
        {"kiss with leap indicator 3", test::NtpPacketBytes(with([](auto& f) {
             f.stratum = 0;
             f.leap = 3;
             f.referenceId = test::Letters("DENY");
         })),
         NtpStatus::KissOfDeath, "DENY"},
        {"kiss code not letters", test::NtpPacketBytes(with([](auto& f) {
             f.stratum = 0;
             f.referenceId = 0x410A3D7F;  // "A\n=\x7F"
         })),
         NtpStatus::KissOfDeath, "A???"},
        {"leap indicator 3", test::NtpPacketBytes(with([](auto& f) { f.leap = 3; })),
         NtpStatus::Unsynchronised},
        {"leap indicator 1 (a leap second today) is a time",
         test::NtpPacketBytes(with([](auto& f) { f.leap = 1; })), NtpStatus::Accepted},
        {"stratum 15 is a time", test::NtpPacketBytes(with([](auto& f) { f.stratum = 15; })),
         NtpStatus::Accepted},
        {"stratum 16", test::NtpPacketBytes(with([](auto& f) { f.stratum = 16; })),
         NtpStatus::StratumTooHigh},
        {"stratum 255", test::NtpPacketBytes(with([](auto& f) { f.stratum = 255; })),
         NtpStatus::StratumTooHigh},
        {"zero transmit", test::NtpPacketBytes(with([](auto& f) { f.transmit = 0; })),
         NtpStatus::NoTimestamp},
        {"zero receive", test::NtpPacketBytes(with([](auto& f) { f.receive = 0; })),
         NtpStatus::NoTimestamp},
        {"server clock at 1970", test::NtpPacketBytes(with([](auto& f) {
             f.receive = f.transmit = NtpTimestamp{2208988800u} << 32;
         })),
         NtpStatus::NotATime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NtpAnswer a = ReadNtpAnswer(c.bytes.data(), c.bytes.size(), kSent, t1, t4, kPc2026);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.kissCode, c.kissCode);
        if (c.status == NtpStatus::Accepted) {
            // ((1.5005 s) + (1.5015 s - 2 ms)) / 2; (2 ms) - (1 ms)
            EXPECT_EQ(a.sample.offsetNs, 1500000000);
            EXPECT_EQ(a.sample.delayNs, 1000000);
        }
    }
    EXPECT_EQ(ReadNtpAnswer(nullptr, 48, kSent, t1, t4, kPc2026).status, NtpStatus::Ignored);
}

// Answers to our request whose four times do not hang together: each one,
// taken by its offset alone, would move the clock by half of what it lies.
// Sent at t1 = 2027-01-01, received 3 ms later unless the case says otherwise.
TEST(ReadNtpAnswer, RefusesTimesThatDoNotHangTogether) {
    constexpr NtpTimestamp kSent = 0x1234567890ABCDEF;
    constexpr std::int64_t kMs = 1000000;
    const std::int64_t t1 = kNewYear2027 * kNs;
    // A sound server 1.5 s ahead: the request reaches it 1.5 s + 1 ms after t1
    // by its clock, and it answers 1 ms later.
    const std::int64_t rx = t1 + 1501 * kMs, tx = rx + kMs;
    const std::int64_t y1990 = DaysFromCivil(1990, 6, 1) * 86400 * kNs;
    // 2036-02-07 06:28:16 UTC, where the count wraps.
    constexpr std::int64_t kWrap = std::int64_t{1} << 32;
    const std::int64_t wrapNs = (kWrap - kSecondsFrom1900To1970) * kNs;
    struct Case {
        const char* name;
        NtpTimestamp receive, transmit;
        std::int64_t t1, t4;
        NtpStatus status;
        std::string reason;
        std::int64_t pcClock = kPc2026;
    } cases[] = {
        {"sound", UnixNsToNtp(rx), UnixNsToNtp(tx), t1, t1 + 3 * kMs, NtpStatus::Accepted, ""},
        // The boundaries: no time in the server, and all of the round trip.
        {"no processing time", UnixNsToNtp(rx), UnixNsToNtp(rx), t1, t1 + 3 * kMs,
         NtpStatus::Accepted, ""},
        {"processing the whole round trip", UnixNsToNtp(rx), UnixNsToNtp(rx + 3 * kMs), t1,
         t1 + 3 * kMs, NtpStatus::Accepted, ""},
        {"delay at the bound", UnixNsToNtp(rx), UnixNsToNtp(rx), t1, t1 + kMaxNtpDelayNs,
         NtpStatus::Accepted, ""},
        // A server whose processing straddles the count's wrap of 2036.
        {"across the wrap", UnixNsToNtp(wrapNs - kMs / 2), UnixNsToNtp(wrapNs + kMs / 2),
         wrapNs - kMs, wrapNs + 2 * kMs, NtpStatus::Accepted, "", kWrap - kSecondsFrom1900To1970},

        {"receive from 1990, true transmit", UnixNsToNtp(y1990), UnixNsToNtp(tx), t1, t1 + 3 * kMs,
         NtpStatus::NotATime, "the server's clock reads a date before this release"},
        {"transmit from 1990, true receive", UnixNsToNtp(rx), UnixNsToNtp(y1990), t1, t1 + 3 * kMs,
         NtpStatus::NotATime, "the server's clock reads a date before this release"},
        {"receive after transmit", UnixNsToNtp(tx + kMs), UnixNsToNtp(tx), t1, t1 + 3 * kMs,
         NtpStatus::TransmitBeforeReceive, "the server's transmit time is before its receive time"},
        {"receive 1000 s early", UnixNsToNtp(tx - 1000 * kNs), UnixNsToNtp(tx), t1, t1 + 3 * kMs,
         NtpStatus::NegativeDelay, "the server's processing time is longer than the round trip"},
        {"processing 1 ms longer than the round trip", UnixNsToNtp(rx), UnixNsToNtp(rx + 4 * kMs),
         t1, t1 + 3 * kMs, NtpStatus::NegativeDelay,
         "the server's processing time is longer than the round trip"},
        // Our own clock was set back between the send and the receive.
        {"negative round trip", UnixNsToNtp(rx), UnixNsToNtp(rx), t1, t1 - kNs,
         NtpStatus::NegativeDelay, "the server's processing time is longer than the round trip"},
        {"delay over the bound", UnixNsToNtp(rx), UnixNsToNtp(rx), t1, t1 + kMaxNtpDelayNs + 1,
         NtpStatus::DelayTooLong, "the round trip took longer than 2 s"},
        // A transmit count of 5 reads 2036, in the era after the receive's 2027.
        {"transmit in the next era", UnixNsToNtp(rx), NtpTimestamp{5} << 32, t1, t1 + 3 * kMs,
         NtpStatus::EraMismatch, "the server's receive and transmit times lie in different eras"},
        {"receive in the next era", NtpTimestamp{5} << 32, UnixNsToNtp(tx), t1, t1 + 3 * kMs,
         NtpStatus::EraMismatch, "the server's receive and transmit times lie in different eras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes =
            test::NtpPacketBytes({.origin = kSent, .receive = c.receive, .transmit = c.transmit});
        const NtpAnswer a = ReadNtpAnswer(bytes.data(), bytes.size(), kSent, c.t1, c.t4, c.pcClock);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(NtpRefusalReason(a), c.reason);
        if (a.status != NtpStatus::Accepted) continue;
        // ((t2 - t1) + (t3 - t4)) / 2 and (t4 - t1) - (t3 - t2), worked out apart.
        const auto t2 = *NtpToUnixNs(c.receive, c.pcClock),
                   t3 = *NtpToUnixNs(c.transmit, c.pcClock);
        EXPECT_EQ(a.sample.offsetNs, ((t2 - c.t1) + (t3 - c.t4)) / 2);
        EXPECT_EQ(a.sample.delayNs, (c.t4 - c.t1) - (t3 - t2));
    }
}

// The refusals that name no time say why in the status line's words.
TEST(NtpRefusalReason, NamesEachRefusal) {
    struct Case {
        NtpAnswer answer;
        std::string reason;
    } cases[] = {
        {{.status = NtpStatus::Unsynchronised},
         "the server's clock is not synchronised: leap indicator 3"},
        {{.status = NtpStatus::StratumTooHigh, .stratum = 16},
         "the server's clock is not synchronised: stratum 16"},
        {{.status = NtpStatus::StratumTooHigh, .stratum = 255},
         "the server's clock is not synchronised: stratum 255"},
        {{.status = NtpStatus::KissOfDeath, .kissCode = "INIT"},
         "the server answered with kiss code INIT"},
        {{.status = NtpStatus::NoTimestamp}, "the answer carries no time"},
        {{.status = NtpStatus::Accepted}, ""},
        {{.status = NtpStatus::Ignored}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NtpRefusalReason(c.answer), c.reason);
}

TEST(KissStopsAttempts, OnlyRateDenyAndRestrict) {
    for (const char* code : {"RATE", "DENY", "RSTR"}) EXPECT_TRUE(KissStopsAttempts(code)) << code;
    for (const char* code : {"INIT", "STEP", "AUTH", "rate", "RAT", ""})
        EXPECT_FALSE(KissStopsAttempts(code)) << code;
}

TEST(ParseTimeServer, ReadsProtocolHostAndPort) {
    using P = TimeProtocol;
    struct Case {
        const char* text;
        std::optional<TimeServerAddress> parsed;
    } cases[] = {
        {"time.nist.gov", TimeServerAddress{P::Rfc868, "time.nist.gov", ""}},
        {"127.0.0.1:3737", TimeServerAddress{P::Rfc868, "127.0.0.1", "3737"}},
        {"[::1]:37", TimeServerAddress{P::Rfc868, "::1", "37"}},
        {"[::1]", TimeServerAddress{P::Rfc868, "::1", ""}},
        {"fe80::1", TimeServerAddress{P::Rfc868, "fe80::1", ""}},
        {"ntp:pool.ntp.org", TimeServerAddress{P::Ntp, "pool.ntp.org", ""}},
        {"NTP:127.0.0.1:11123", TimeServerAddress{P::Ntp, "127.0.0.1", "11123"}},
        {"ntp:[::1]:12345", TimeServerAddress{P::Ntp, "::1", "12345"}},
        {"ntp:[2001:db8::5]", TimeServerAddress{P::Ntp, "2001:db8::5", ""}},
        {"ntp:host:65535", TimeServerAddress{P::Ntp, "host", "65535"}},
        {"", std::nullopt},
        {"ntp:", std::nullopt},
        {":37", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:123456", std::nullopt},
        {"host:12a", std::nullopt},
        {"host:-1", std::nullopt},
        {"[::1", std::nullopt},
        {"[::1]37", std::nullopt},
        {"[]:37", std::nullopt},
        {"ntp:[::1]:x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTimeServer(c.text), c.parsed) << c.text;
}

}  // namespace
}  // namespace zn
