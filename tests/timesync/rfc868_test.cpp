#include "timesync/rfc868.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/datetime.h"

namespace zn {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kWrap = kEraSeconds - kSecondsFrom1900To1970;  // 2036-02-07 06:28:16 UTC
static_assert(kBuildDateUnixSeconds == DaysFromCivil(2026, 1, 1) * 86400);

// The four bytes of the count that names unixSeconds (taken modulo 2^32).
Bytes CountOf(std::int64_t unixSeconds) {
    const auto count = static_cast<std::uint32_t>(unixSeconds + kSecondsFrom1900To1970);
    return {static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
            static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
}

constexpr std::int64_t UnixSeconds(int y, int m, int d) {
    return DaysFromCivil(y, m, d) * 86400;
}

// The count is read in the era nearest the later of the PC's clock and the
// build date; what then lies before the build date is a server's wrong clock.
TEST(DecodeTimeReply, ReadsTheCountInTheEraNearestThePcsClock) {
    const std::int64_t y1970 = 0, y2025 = UnixSeconds(2025, 6, 1), y2027 = UnixSeconds(2027, 1, 1);
    const std::int64_t beforeWrap = UnixSeconds(2030, 1, 1), afterWrap = UnixSeconds(2036, 6, 1);
    const std::int64_t y2037 = UnixSeconds(2037, 3, 1), y2040 = UnixSeconds(2040, 1, 1);
    const std::int64_t y2100 = UnixSeconds(2100, 1, 1);
    struct Case {
        const char* name;
        std::int64_t answer;  // the instant the server's count names, any era
        std::int64_t pcClock;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        // A dead server clock, and one a year slow: before the build date
        // whatever the PC says, never 2106 or 2161.
        {"1970 answer, PC before the wrap", y1970, beforeWrap, std::nullopt},
        {"1970 answer, PC after the wrap", y1970, afterWrap, std::nullopt},
        {"1970 answer, PC at 1970", y1970, y1970, std::nullopt},
        {"2025 answer, PC before the wrap", y2025, beforeWrap, std::nullopt},
        {"2025 answer, PC after the wrap", y2025, afterWrap, std::nullopt},
        {"2025 answer, PC at 1970", y2025, y1970, std::nullopt},
        {"2025 answer, PC in 2025", y2025, y2025, std::nullopt},
        // After the wrap the count starts again from 0: the next era.
        {"2037 answer, PC before the wrap", y2037, beforeWrap, y2037},
        {"2037 answer, PC after the wrap", y2037, afterWrap, y2037},
        {"2037 answer, PC at 1970", y2037, y1970, y2037},
        {"2037 answer, PC far ahead", y2037, y2100, y2037},
        {"one second after the wrap, PC at 1970", kWrap + 1, y1970, kWrap + 1},
        {"two seconds before the wrap, PC after it", kWrap - 2, afterWrap, kWrap - 2},
        {"2027 answer, PC at 1970", y2027, y1970, y2027},
        {"2027 answer, PC after the wrap", y2027, afterWrap, y2027},
        {"the build date itself", kBuildDateUnixSeconds, y1970, kBuildDateUnixSeconds},
        {"a second before it", kBuildDateUnixSeconds - 1, beforeWrap, std::nullopt},
        // With the PC's clock past 2038-01-19 03:14:08 UTC (half an era from
        // 1970), a 1970 count lies nearer in 2106: the rule trusts the nearer
        // reading, and so does a PC more than half an era ahead of an answer.
        {"1970 answer, PC in 2040", y1970, y2040, y1970 + kEraSeconds},
        {"2027 answer, PC in 2100", y2027, y2100, y2027 + kEraSeconds},
        {"2027 answer, PC at the start of time", y2027, std::numeric_limits<std::int64_t>::min(),
         y2027},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = CountOf(c.answer);
        const std::optional<std::int64_t> seconds = DecodeTimeReply(bytes.data(), 4, c.pcClock);
        EXPECT_EQ(seconds, c.seconds);
    }
    // A clock at the end of its range costs no overflow: the count still
    // names its own second, in an era far ahead.
    const Bytes bytes = CountOf(y2027);
    const std::optional<std::int64_t> far =
        DecodeTimeReply(bytes.data(), 4, std::numeric_limits<std::int64_t>::max());
    ASSERT_TRUE(far.has_value());
    EXPECT_GT(*far, y2100);
    EXPECT_EQ((*far - y2027) % kEraSeconds, 0);
}

TEST(DecodeTimeReply, RefusesShortAndBrokenAnswers) {
    const std::int64_t pc = UnixSeconds(2027, 1, 1);
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"2027-01-01", {0xEE, 0xE1, 0x6B, 0x00}, 1798761600},
        {"bytes after the fourth are ignored", {0xEE, 0xE1, 0x6B, 0x00, 0xFF}, 1798761600},
        {"all zeros", {0, 0, 0, 0}, std::nullopt},
        {"all ones", {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {"three bytes", {0xEE, 0xE1, 0x6B}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeTimeReply(c.bytes.data(), c.bytes.size(), pc), c.seconds);
    }
    EXPECT_EQ(DecodeTimeReply(nullptr, 4, pc), std::nullopt);
}

// Every count (in steps of a prime, so that each byte position varies) names
// the instant with that count nearest the reference, or nothing when that
// lies before the build date.
TEST(DecodeTimeReply, EveryCountLiesWithinHalfAnEraOfThePcsClock) {
    for (const std::int64_t pc :
         {std::int64_t{0}, kBuildDateUnixSeconds, kWrap, kWrap + 1, UnixSeconds(2100, 1, 1)}) {
        SCOPED_TRACE(pc);
        const std::int64_t reference = std::max(pc, kBuildDateUnixSeconds);
        int refused = 0;
        for (std::uint64_t count = 1; count < 0xFFFFFFFFu; count += 65521) {
            const Bytes bytes = {
                static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
                static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
            const std::optional<std::int64_t> seconds = DecodeTimeReply(bytes.data(), 4, pc);
            if (!seconds) {
                ++refused;
                continue;
            }
            EXPECT_GE(*seconds, kBuildDateUnixSeconds);
            EXPECT_LE(std::abs(*seconds - reference), kEraSeconds / 2);
            ASSERT_EQ((*seconds + kSecondsFrom1900To1970) % kEraSeconds,
                      static_cast<std::int64_t>(count));
        }
        // From the build date the half era behind it is refused; from half an
        // era past the build date on, nothing is.
        EXPECT_EQ(refused > 0, reference - kEraSeconds / 2 < kBuildDateUnixSeconds);
    }
}

}  // namespace
}  // namespace zn
