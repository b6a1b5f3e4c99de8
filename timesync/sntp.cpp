#include "timesync/sntp.h"

#include "timesync/rfc868.h"

namespace zn {

namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;
constexpr std::uint8_t kModeClient = 3, kModeServer = 4;
constexpr std::uint8_t kVersion = 4;
constexpr std::uint8_t kLeapUnsynchronised = 3;
constexpr std::uint8_t kStratumUnsynchronised = 16;

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

NtpTimestamp Read64(const std::uint8_t* p) {
    return NtpTimestamp{Read32(p)} << 32 | Read32(p + 4);
}

std::optional<std::int64_t> Fit64(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

}  // namespace

std::array<std::uint8_t, kNtpPacketSize> EncodeNtpRequest(NtpTimestamp transmit) {
    std::array<std::uint8_t, kNtpPacketSize> packet{};
    packet[0] = static_cast<std::uint8_t>(kVersion << 3 | kModeClient);  // leap indicator 0
    for (int i = 0; i < 8; ++i)
        packet[40 + i] = static_cast<std::uint8_t>(transmit >> (56 - 8 * i));
    return packet;
}

std::optional<NtpPacket> DecodeNtpPacket(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < kNtpPacketSize) return std::nullopt;
    NtpPacket p;
    p.leap = data[0] >> 6;
    p.version = (data[0] >> 3) & 7;
    p.mode = data[0] & 7;
    p.stratum = data[1];
    p.referenceId = Read32(data + 12);
    p.origin = Read64(data + 24);
    p.receive = Read64(data + 32);
    p.transmit = Read64(data + 40);
    return p;
}

std::optional<std::int64_t> NtpToUnixNs(NtpTimestamp t, std::int64_t pcUnixSeconds) {
    const std::int64_t seconds =
        UnixSecondsInNearestEra(static_cast<std::uint32_t>(t >> 32), pcUnixSeconds);
    // Rounded to the nearest nanosecond: a fraction unit is about 0.23 ns.
    const auto ns =
        static_cast<std::int64_t>(((t & 0xFFFFFFFFu) * kNsPerSecond + (1u << 31)) >> 32);
    return Fit64(static_cast<__int128>(seconds) * kNsPerSecond + ns);
}

NtpTimestamp UnixNsToNtp(std::int64_t unixNs) {
    std::int64_t seconds = unixNs / kNsPerSecond;
    std::int64_t ns = unixNs % kNsPerSecond;
    if (ns < 0) {
        ns += kNsPerSecond;
        --seconds;
    }
    const auto count = static_cast<std::uint32_t>(seconds + kSecondsFrom1900To1970);  // mod 2^32
    const std::uint64_t fraction =
        (static_cast<std::uint64_t>(ns) << 32) / kNsPerSecond +
        ((static_cast<std::uint64_t>(ns) << 32) % kNsPerSecond >= kNsPerSecond / 2 ? 1 : 0);
    return NtpTimestamp{count} << 32 | fraction;
}

std::optional<NtpSample> ComputeNtpSample(std::int64_t t1, std::int64_t t2, std::int64_t t3,
                                          std::int64_t t4) {
    const __int128 a = t1, b = t2, c = t3, d = t4;
    const std::optional<std::int64_t> offset = Fit64(((b - a) + (c - d)) / 2);
    const std::optional<std::int64_t> delay = Fit64((d - a) - (c - b));
    if (!offset || !delay) return std::nullopt;
    return NtpSample{*offset, *delay};
}

namespace {

// The era of the count an instant after 1900 lies in: 0 up to the wrap of 2036.
std::int64_t EraOf(std::int64_t unixNs) {
    return (unixNs / kNsPerSecond + kSecondsFrom1900To1970) / kEraSeconds;
}

// Whether the server's receive and transmit times (t2, t3) fit the round
// trip they gave `sample`; the status that refuses them, if not.
std::optional<NtpStatus> CheckNtpTimes(std::int64_t t2, std::int64_t t3, const NtpSample& sample) {
    // Each time is read in the era nearest the PC's clock; two different eras
    // are one instant only when the server's clock passed the wrap between
    // the two, within the round trip.
    const bool acrossTheWrap = t2 <= t3 && sample.delayNs >= 0;
    if (EraOf(t2) != EraOf(t3) && !acrossTheWrap) return NtpStatus::EraMismatch;
    if (t3 < t2) return NtpStatus::TransmitBeforeReceive;
    // (t4 - t1) - (t3 - t2): the server cannot have held our request longer
    // than the whole round trip took.
    if (sample.delayNs < 0) return NtpStatus::NegativeDelay;
    if (sample.delayNs > kMaxNtpDelayNs) return NtpStatus::DelayTooLong;
    return std::nullopt;
}

}  // namespace

NtpAnswer ReadNtpAnswer(const std::uint8_t* data, std::size_t size, NtpTimestamp sent,
                        std::int64_t t1, std::int64_t t4, std::int64_t pcUnixSeconds) {
    NtpAnswer answer;
    const std::optional<NtpPacket> p = DecodeNtpPacket(data, size);
    if (!p || p->mode != kModeServer || p->version < 1 || p->version > 4 || p->origin != sent)
        return answer;
    answer.stratum = p->stratum;

    // A kiss-o'-death comes with stratum 0 whatever its other fields say.
    if (p->stratum == 0) {
        answer.status = NtpStatus::KissOfDeath;
        answer.kissCode = KissCode(p->referenceId);
        return answer;
    }
    if (p->leap == kLeapUnsynchronised) {
        answer.status = NtpStatus::Unsynchronised;
        return answer;
    }
    if (p->stratum >= kStratumUnsynchronised) {
        answer.status = NtpStatus::StratumTooHigh;
        return answer;
    }
    if (p->transmit == 0 || p->receive == 0) {
        answer.status = NtpStatus::NoTimestamp;
        return answer;
    }
    const std::optional<std::int64_t> t2 = NtpToUnixNs(p->receive, pcUnixSeconds);
    const std::optional<std::int64_t> t3 = NtpToUnixNs(p->transmit, pcUnixSeconds);
    const std::optional<NtpSample> sample =
        t2 && t3 ? ComputeNtpSample(t1, *t2, *t3, t4) : std::nullopt;
    // A server whose clock reads a time before this release was built reads
    // a dead clock, in either of its times.
    constexpr std::int64_t kBuildDateNs = kBuildDateUnixSeconds * kNsPerSecond;
    if (!sample || *t2 < kBuildDateNs || *t3 < kBuildDateNs) {
        answer.status = NtpStatus::NotATime;
        return answer;
    }
    if (const std::optional<NtpStatus> refused = CheckNtpTimes(*t2, *t3, *sample)) {
        answer.status = *refused;
        return answer;
    }
    answer.status = NtpStatus::Accepted;
    answer.sample = *sample;
    return answer;
}

std::string NtpRefusalReason(const NtpAnswer& answer) {
    switch (answer.status) {
        case NtpStatus::Ignored:
        case NtpStatus::Accepted:
            return {};
        case NtpStatus::Unsynchronised:
            return "the server's clock is not synchronised: leap indicator 3";
        case NtpStatus::KissOfDeath:
            return "the server answered with kiss code " + answer.kissCode;
        case NtpStatus::StratumTooHigh:
            return "the server's clock is not synchronised: stratum " +
                   std::to_string(answer.stratum);
        case NtpStatus::NoTimestamp:
            return "the answer carries no time";
        case NtpStatus::NotATime:
            return "the server's clock reads a date before this release";
        case NtpStatus::EraMismatch:
            return "the server's receive and transmit times lie in different eras";
        case NtpStatus::TransmitBeforeReceive:
            return "the server's transmit time is before its receive time";
        case NtpStatus::NegativeDelay:
            return "the server's processing time is longer than the round trip";
        case NtpStatus::DelayTooLong:
            return "the round trip took longer than " +
                   std::to_string(kMaxNtpDelayNs / kNsPerSecond) + " s";
    }
    return {};
}

std::string KissCode(std::uint32_t referenceId) {
    std::string code(4, '?');
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(referenceId >> (24 - 8 * i));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code[i] = c;
    }
    return code;
}

bool KissStopsAttempts(std::string_view code) {
    return code == "RATE" || code == "DENY" || code == "RSTR";
}

}  // namespace zn
