#include "timesync/rfc868.h"

namespace zn {

std::optional<std::int64_t> DecodeTimeReply(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < 4) return std::nullopt;
    const std::uint32_t count = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    // A server without a clock of its own sends a zero count, one that failed
    // to read its clock sends -1; neither is a time.
    if (count == 0 || count == 0xFFFFFFFFu) return std::nullopt;
    std::int64_t seconds =
        std::int64_t{count} - kSecondsFrom1900To1970;  // [-2208988800, 2085978495]
    if (seconds < kEraStartUnixSeconds) seconds += kEraSeconds;
    return seconds;
}

}  // namespace zn
