// The Time Protocol's answer (RFC 868): four bytes, the seconds since
// 1900-01-01 00:00 UTC as a 32-bit unsigned count, most significant first.
// Pure and free of the rest of the program, so that it can be fuzzed alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zn {

// The year this release was built. No true time can lie before it, so a count
// that would is read as the next era: the 32-bit count wraps on
// 2036-02-07 06:28:16 UTC and the protocol names no era.
inline constexpr int kReleaseYear = 2026;

// 2026-01-01 00:00:00 UTC in seconds since 1970-01-01 UTC: the start of the
// 2^32 seconds that a count can name.
inline constexpr std::int64_t kEraStartUnixSeconds = 1767225600;
inline constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

// Seconds from the protocol's epoch (1900) to the Unix epoch (1970).
inline constexpr std::int64_t kSecondsFrom1900To1970 = 2208988800;

// The instant a Time Protocol reply names, in seconds since 1970-01-01 UTC,
// within [kEraStartUnixSeconds, kEraStartUnixSeconds + kEraSeconds): the first
// four bytes, most significant first; anything after them is ignored. Nothing
// when fewer than four bytes came, or when the answer is one that broken
// servers send (all zeros, all ones).
std::optional<std::int64_t> DecodeTimeReply(const std::uint8_t* data, std::size_t size);

}  // namespace zn
