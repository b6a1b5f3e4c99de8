// A millisecond tick count that wraps every 2^32 ms (about 49.7 days), read
// from the monotonic clock. Elapsed times are modular differences, so they
// stay right across 2^31 and across the wrap.
#pragma once

#include <cstdint>
#include <ctime>

namespace zn {

inline std::uint32_t GetTickCount() noexcept {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                             static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

constexpr std::uint32_t TicksElapsed(std::uint32_t start, std::uint32_t now) noexcept {
    return now - start;  // modulo 2^32
}

}  // namespace zn
