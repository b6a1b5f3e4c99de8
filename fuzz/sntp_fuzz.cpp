// Fuzzes the reading of an NTP server's answer: whatever comes back and
// wherever the PC's clock stands, the reader takes only a server-mode answer
// that echoes our request and never reads past the datagram. An answer it
// accepts must hold together by a reckoning of this file's own, exact in
// 128-bit integers: receive and transmit times after the build date, the
// transmit time not before the receive time, a round-trip delay between 0 and
// the bound, and the offset ((t2 - t1) + (t3 - t4)) / 2.
//
// The reader never looks at the reference timestamp (bytes 16 to 23), so a
// non-zero one gives the round trip t4 - t1 in nanoseconds (signed) besides
// the usual 3 ms: the fuzzer then reaches answers that came back late, or
// before they were sent by a clock set back meanwhile.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "timesync/rfc868.h"
#include "timesync/sntp.h"

namespace {

using Int128 = __int128;

constexpr std::int64_t kNs = 1000000000;
constexpr std::int64_t kUsualRoundTripNs = 3000000;
constexpr std::int64_t kPcClocks[] = {
    std::numeric_limits<std::int64_t>::min(), 0, zn::kBuildDateUnixSeconds,
    zn::kEraSeconds - zn::kSecondsFrom1900To1970, std::numeric_limits<std::int64_t>::max()};

// Times below are in units of 2^-32 ns, so that a timestamp's fraction of a
// second is exact; the reader's nanoseconds may each be half a nanosecond off.
constexpr Int128 kUnit = Int128{1} << 32;
constexpr Int128 kSlack = kUnit;  // one nanosecond

std::uint64_t Read64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | p[i];
    return v;
}

Int128 Abs(Int128 v) {
    return v < 0 ? -v : v;
}

// The seconds since 1970 a count of seconds since 1900 names in the era
// nearest the later of the PC's clock and the build date (a clock beyond
// 2^62 s counts as 2^62), found by trying the eras around it; of two equally
// near, the later.
Int128 NearestEraSeconds(std::uint32_t count, std::int64_t pcClock) {
    const Int128 reference =
        std::clamp<Int128>(pcClock, zn::kBuildDateUnixSeconds, Int128{1} << 62);
    const Int128 first = Int128{count} - zn::kSecondsFrom1900To1970;
    const Int128 around = (reference - first) / zn::kEraSeconds;
    Int128 best = first;
    for (Int128 era = around - 1; era <= around + 1; ++era) {
        const Int128 seconds = first + era * zn::kEraSeconds;
        const Int128 distance = Abs(seconds - reference), bestDistance = Abs(best - reference);
        if (distance < bestDistance || (distance == bestDistance && seconds > best)) best = seconds;
    }
    return best;
}

// A timestamp as an instant in 2^-32 ns since 1970.
Int128 Exact(std::uint64_t timestamp, std::int64_t pcClock) {
    return NearestEraSeconds(static_cast<std::uint32_t>(timestamp >> 32), pcClock) * kNs * kUnit +
           Int128{timestamp & 0xFFFFFFFFu} * kNs;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

void Check(const std::uint8_t* data, std::size_t size, std::int64_t pcClock,
           std::int64_t roundTripNs) {
    // The origin the answer carries is the one we "sent", so that the checks
    // past it are reached; t1 near the PC's clock.
    const zn::NtpTimestamp sent = size >= 32 ? Read64(data + 24) : 1;
    const std::int64_t t1 = (pcClock > 0 && pcClock < (std::int64_t{1} << 33) ? pcClock : 0) * kNs;
    std::int64_t t4 = 0;
    if (__builtin_add_overflow(t1, roundTripNs, &t4)) return;
    // A copy of exactly the datagram's size, so that a read past it is caught.
    const std::vector<std::uint8_t> copy(data, data + size);
    const zn::NtpAnswer a = zn::ReadNtpAnswer(copy.data(), copy.size(), sent, t1, t4, pcClock);
    if (size < zn::kNtpPacketSize) Require(a.status == zn::NtpStatus::Ignored);
    if (a.status == zn::NtpStatus::Ignored) return;
    Require((data[0] & 7) == 4);
    if (a.status == zn::NtpStatus::KissOfDeath) {
        Require(data[1] == 0 && a.kissCode.size() == 4);
        for (const char c : a.kissCode)
            Require((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '?');
        return;
    }
    Require(!zn::NtpRefusalReason(a).empty() || a.status == zn::NtpStatus::Accepted);
    if (a.status != zn::NtpStatus::Accepted) return;

    Require(data[1] != 0 && data[1] < 16 && data[0] >> 6 != 3);
    const Int128 e1 = Int128{t1} * kUnit, e4 = Int128{t4} * kUnit;
    const Int128 e2 = Exact(Read64(data + 32), pcClock), e3 = Exact(Read64(data + 40), pcClock);
    const Int128 buildDate = Int128{zn::kBuildDateUnixSeconds} * kNs * kUnit;
    Require(e2 >= buildDate && e3 >= buildDate);
    Require(e3 - e2 >= -kSlack);
    const Int128 delay = (e4 - e1) - (e3 - e2);
    Require(delay >= -kSlack && delay <= Int128{zn::kMaxNtpDelayNs} * kUnit + kSlack);
    Require(Abs(Int128{a.sample.delayNs} * kUnit - delay) <= kSlack);
    // Twice the offset is the sum of the two differences, give or take the
    // rounding of t2 and t3 to the nanosecond and of the halving.
    const Int128 sum = (e2 - e1) + (e3 - e4);
    Require(Abs(2 * Int128{a.sample.offsetNs} * kUnit - sum) <= 3 * kSlack);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int64_t reference = size >= 24 ? static_cast<std::int64_t>(Read64(data + 16)) : 0;
    for (const std::int64_t pcClock : kPcClocks) {
        Check(data, size, pcClock, kUsualRoundTripNs);
        if (reference != 0) Check(data, size, pcClock, reference);
    }
    return 0;
}
