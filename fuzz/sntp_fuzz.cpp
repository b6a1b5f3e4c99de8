// Fuzzes the reading of an NTP server's answer: whatever comes back and
// wherever the PC's clock stands, the reader takes only a server-mode answer
// that echoes our request, never reads past the datagram, and an answer it
// accepts gives the offset and delay of its own four timestamps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "timesync/rfc868.h"
#include "timesync/sntp.h"

namespace {

constexpr std::int64_t kNs = 1000000000;
constexpr std::int64_t kPcClocks[] = {
    std::numeric_limits<std::int64_t>::min(), 0, zn::kBuildDateUnixSeconds,
    zn::kEraSeconds - zn::kSecondsFrom1900To1970, std::numeric_limits<std::int64_t>::max()};

std::uint64_t Read64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | p[i];
    return v;
}

void Check(const std::uint8_t* data, std::size_t size, std::int64_t pcClock) {
    // The origin the answer carries is the one we "sent", so that the checks
    // past it are reached; t1 and t4 a few ms apart near the PC's clock.
    const zn::NtpTimestamp sent = size >= 32 ? Read64(data + 24) : 1;
    const std::int64_t t1 = (pcClock > 0 && pcClock < (std::int64_t{1} << 33) ? pcClock : 0) * kNs;
    const std::int64_t t4 = t1 + 3000000;
    // A copy of exactly the datagram's size, so that a read past it is caught.
    const std::vector<std::uint8_t> copy(data, data + size);
    const zn::NtpAnswer a = zn::ReadNtpAnswer(copy.data(), copy.size(), sent, t1, t4, pcClock);
    if (size < zn::kNtpPacketSize && a.status != zn::NtpStatus::Ignored) std::abort();
    if (a.status == zn::NtpStatus::Ignored) return;
    if ((data[0] & 7) != 4) std::abort();
    if (a.status == zn::NtpStatus::KissOfDeath) {
        if (data[1] != 0 || a.kissCode.size() != 4) std::abort();
        for (const char c : a.kissCode)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '?')) std::abort();
        return;
    }
    if (a.status != zn::NtpStatus::Accepted) return;
    if (data[1] == 0 || data[1] >= 16 || data[0] >> 6 == 3) std::abort();
    const auto t2 = zn::NtpToUnixNs(Read64(data + 32), pcClock);
    const auto t3 = zn::NtpToUnixNs(Read64(data + 40), pcClock);
    if (!t2 || !t3 || *t3 < zn::kBuildDateUnixSeconds * kNs) std::abort();
    const auto sample = zn::ComputeNtpSample(t1, *t2, *t3, t4);
    if (!sample || sample->offsetNs != a.sample.offsetNs || sample->delayNs != a.sample.delayNs)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::int64_t pcClock : kPcClocks) Check(data, size, pcClock);
    return 0;
}
