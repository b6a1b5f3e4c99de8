// Fuzzes the decoding of a Time Protocol reply: whatever a server sends and
// wherever the PC's clock stands, the decoder names an instant no earlier than
// the build date and within half an era of the PC's clock (or of the build
// date, when the clock is behind it), or nothing; and it never reads past what
// came.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "timesync/rfc868.h"

namespace {

// PC clocks that matter: far behind, reset to 1970, just around the build
// date, on both sides of the count's wrap, an era on, and far ahead.
constexpr std::int64_t kWrapUnixSeconds = zn::kEraSeconds - zn::kSecondsFrom1900To1970;
constexpr std::int64_t kPcClocks[] = {
    std::numeric_limits<std::int64_t>::min(),
    0,
    zn::kBuildDateUnixSeconds - 1,
    zn::kBuildDateUnixSeconds,
    kWrapUnixSeconds - 1,
    kWrapUnixSeconds,
    zn::kBuildDateUnixSeconds + zn::kEraSeconds,
    std::int64_t{1} << 40,
    std::numeric_limits<std::int64_t>::max(),
};

void Check(const std::uint8_t* data, std::size_t size, std::int64_t pcClock) {
    const std::optional<std::int64_t> seconds = zn::DecodeTimeReply(data, size, pcClock);
    if (size < 4) {
        if (seconds) std::abort();
        return;
    }
    const std::uint32_t count = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    const bool broken = count == 0 || count == 0xFFFFFFFFu;
    if (broken && seconds) std::abort();
    // Only the first four bytes count.
    if (zn::DecodeTimeReply(data, 4, pcClock) != seconds) std::abort();
    const std::int64_t reference =
        pcClock < zn::kBuildDateUnixSeconds ? zn::kBuildDateUnixSeconds : pcClock;
    if (!seconds) {
        // A true count is refused only when the instant nearest the reference
        // lies before the build date, which needs a reference within half an
        // era of it.
        if (!broken && reference - zn::kEraSeconds / 2 >= zn::kBuildDateUnixSeconds) std::abort();
        return;
    }
    if (*seconds < zn::kBuildDateUnixSeconds) std::abort();
    // The same count, in the era nearest the reference (clocks beyond 2^62
    // seconds count as 2^62).
    if ((*seconds + zn::kSecondsFrom1900To1970) % zn::kEraSeconds != count) std::abort();
    const std::int64_t nearTo =
        reference < (std::int64_t{1} << 62) ? reference : std::int64_t{1} << 62;
    if (*seconds - nearTo > zn::kEraSeconds / 2 || nearTo - *seconds > zn::kEraSeconds / 2)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::int64_t pcClock : kPcClocks) Check(data, size, pcClock);
    return 0;
}
