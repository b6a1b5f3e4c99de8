#include "timesync/rfc868.h"

#include <gtest/gtest.h>

#include <vector>

namespace zn {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kWrap = kEraSeconds - kSecondsFrom1900To1970;  // 2036-02-07 06:28:16 UTC

TEST(DecodeTimeReply, ReadsTheCountWithinTheEraFromTheReleaseYear) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"2027-01-01", {0xEE, 0xE1, 0x6B, 0x00}, 1798761600},
        {"the era's first second", {0xED, 0x00, 0x37, 0x80}, kEraStartUnixSeconds},
        {"one second before it: the era's last",
         {0xED, 0x00, 0x37, 0x7F},
         kEraStartUnixSeconds + kEraSeconds - 1},
        {"2004-01-01 reads as 2140", {0xC3, 0x9D, 0xE1, 0x80}, 1072915200 + kEraSeconds},
        {"two seconds before the wrap", {0xFF, 0xFF, 0xFF, 0xFE}, kWrap - 2},
        {"one second after the wrap", {0x00, 0x00, 0x00, 0x01}, kWrap + 1},
        {"bytes after the fourth are ignored", {0xEE, 0xE1, 0x6B, 0x00, 0xFF}, 1798761600},
        {"all zeros", {0, 0, 0, 0}, std::nullopt},
        {"all ones", {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {"three bytes", {0xEE, 0xE1, 0x6B}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeTimeReply(c.bytes.data(), c.bytes.size()), c.seconds);
    }
    EXPECT_EQ(DecodeTimeReply(nullptr, 4), std::nullopt);
    static_assert(kEraStartUnixSeconds == 1767225600 && kReleaseYear == 2026);
}

// Every count (in steps of a prime, so that each byte position varies) names
// an instant in the era that the count gives modulo 2^32.
TEST(DecodeTimeReply, EveryCountLiesInTheEra) {
    for (std::uint64_t count = 1; count < 0xFFFFFFFFu; count += 65521) {
        const Bytes bytes = {
            static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
            static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
        const std::optional<std::int64_t> seconds = DecodeTimeReply(bytes.data(), 4);
        ASSERT_TRUE(seconds.has_value()) << count;
        EXPECT_GE(*seconds, kEraStartUnixSeconds);
        EXPECT_LT(*seconds, kEraStartUnixSeconds + kEraSeconds);
        EXPECT_EQ((*seconds + kSecondsFrom1900To1970) % kEraSeconds,
                  static_cast<std::int64_t>(count));
    }
}

}  // namespace
}  // namespace zn
