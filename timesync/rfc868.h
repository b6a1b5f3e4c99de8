// The Time Protocol's answer (RFC 868): four bytes, the seconds since
// 1900-01-01 00:00 UTC as a 32-bit unsigned count, most significant first.
// Pure and free of the rest of the program, so that it can be fuzzed alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zn {

// When this release was built (2026-01-01 00:00:00 UTC), in seconds since
// 1970-01-01 UTC. No true time lies before it: an answer that does comes from
// a server whose own clock is wrong (a dead clock reads 1970).
inline constexpr std::int64_t kBuildDateUnixSeconds = 1767225600;

// The count wraps every 2^32 seconds (first on 2036-02-07 06:28:16 UTC) and
// the protocol names no era.
inline constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

// Seconds from the protocol's epoch (1900) to the Unix epoch (1970).
inline constexpr std::int64_t kSecondsFrom1900To1970 = 2208988800;

// The seconds since 1970-01-01 UTC that a 32-bit count of seconds since 1900
// names, read in the era that puts it nearest to the later of pcUnixSeconds
// and the build date (a PC clock beyond 2^62 seconds counts as 2^62). The
// rule of both protocols: NTP's timestamps carry the same count.
std::int64_t UnixSecondsInNearestEra(std::uint32_t count, std::int64_t pcUnixSeconds);

// The instant a Time Protocol reply names, in seconds since 1970-01-01 UTC:
// the count of the first four bytes (anything after them is ignored), read in
// the era that puts it nearest to the later of pcUnixSeconds (the PC's clock)
// and the build date. A PC clock that was reset to 1970 thus still reads a
// count after the wrap in the next era, and a server that answers 1970 or
// 2025 is not taken for one in 2106 or 2161.
// (A PC clock beyond 2^62 seconds counts as 2^62.)
// Nothing when fewer than four bytes came, when the answer is one that broken
// servers send (all zeros, all ones), or when the instant lies before the
// build date.
std::optional<std::int64_t> DecodeTimeReply(const std::uint8_t* data, std::size_t size,
                                            std::int64_t pcUnixSeconds);

}  // namespace zn
