// The time servers offered to the user: first those that answer the Time
// Protocol (RFC 868) on TCP port 37, the second of them the default; then
// public NTP servers, asked over UDP port 123 ("ntp:" names the protocol).
#pragma once

#include <array>
#include <string_view>

namespace zn {

inline constexpr std::array<std::string_view, 10> kTimeServers = {
    "time.nist.gov",       "time-a-g.nist.gov",   "time-b-g.nist.gov", "time-c-g.nist.gov",
    "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-a-b.nist.gov", "time-b-b.nist.gov",
    "ntp:pool.ntp.org",    "ntp:time.nist.gov",
};

inline constexpr std::string_view kDefaultTimeServer = kTimeServers[1];

// The server-list entry that stands for the system's time service, as the
// settings file stores it, and as the server list shows it.
inline constexpr std::string_view kTimeServiceEntry = "Windows Time Service";
inline constexpr std::string_view kTimeServiceShownName = "System time service";

}  // namespace zn
