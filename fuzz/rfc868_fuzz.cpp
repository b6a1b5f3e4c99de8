// Fuzzes the decoding of a Time Protocol reply: whatever a server sends, the
// decoder names an instant within the era of the release year or nothing, and
// never reads past what came.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "timesync/rfc868.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::int64_t> seconds = zn::DecodeTimeReply(data, size);
    if (size < 4) {
        if (seconds) std::abort();
        return 0;
    }
    const std::uint32_t count = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    const bool refused = count == 0 || count == 0xFFFFFFFFu;
    if (seconds.has_value() == refused) std::abort();
    if (!seconds) return 0;
    if (*seconds < zn::kEraStartUnixSeconds ||
        *seconds >= zn::kEraStartUnixSeconds + zn::kEraSeconds)
        std::abort();
    // The same count, in its era.
    if ((*seconds + zn::kSecondsFrom1900To1970) % zn::kEraSeconds != count) std::abort();
    // Only the first four bytes count.
    if (zn::DecodeTimeReply(data, 4) != seconds) std::abort();
    return 0;
}
