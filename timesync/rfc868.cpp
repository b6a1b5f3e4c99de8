#include "timesync/rfc868.h"

#include <algorithm>

namespace zn {

namespace {

// Far beyond any clock, and far enough from the end of the range that the
// arithmetic below cannot overflow.
constexpr std::int64_t kLatestReference = std::int64_t{1} << 62;

// Floor division by a positive divisor.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace

std::int64_t UnixSecondsInNearestEra(std::uint32_t count, std::int64_t pcUnixSeconds) {
    const std::int64_t reference =
        std::clamp(pcUnixSeconds, kBuildDateUnixSeconds, kLatestReference);
    const std::int64_t firstEra =
        std::int64_t{count} - kSecondsFrom1900To1970;  // [-2208988800, 2085978495]
    // The whole number of eras that brings the count within half an era of
    // the reference: reference - seconds lies in [-2^31, 2^31).
    const std::int64_t eras = FloorDiv(reference - firstEra + kEraSeconds / 2, kEraSeconds);
    return firstEra + eras * kEraSeconds;
}

std::optional<std::int64_t> DecodeTimeReply(const std::uint8_t* data, std::size_t size,
                                            std::int64_t pcUnixSeconds) {
    if (data == nullptr || size < 4) return std::nullopt;
    const std::uint32_t count = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    // A server without a clock of its own sends a zero count, one that failed
    // to read its clock sends -1; neither is a time.
    if (count == 0 || count == 0xFFFFFFFFu) return std::nullopt;

    const std::int64_t seconds = UnixSecondsInNearestEra(count, pcUnixSeconds);
    if (seconds < kBuildDateUnixSeconds) return std::nullopt;
    return seconds;
}

}  // namespace zn
