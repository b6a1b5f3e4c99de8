// What a "Time server" value names: the protocol, the host and the port, and
// the socket address the host stands for.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zn {

enum class TimeProtocol { Rfc868, Ntp };

struct TimeServerAddress {
    TimeProtocol protocol = TimeProtocol::Rfc868;
    std::string host;  // an IPv6 literal without its brackets
    std::string port;  // decimal digits, 1 to 65535; empty: the protocol's own
    bool operator==(const TimeServerAddress&) const = default;
};

// Reads "HOST", "HOST:PORT", "ntp:HOST" and "ntp:HOST:PORT" (the prefix in any
// case). An IPv6 literal goes in brackets when a port follows ("[::1]:123");
// a host with more than one colon and no brackets is taken whole as an IPv6
// literal. Nothing for an empty host, a port that is not a number from 1 to
// 65535, or an unclosed bracket.
std::optional<TimeServerAddress> ParseTimeServer(std::string_view server);

// A socket address of either family.
struct PeerAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    int Family() const { return storage.ss_family; }
    const sockaddr* Sockaddr() const { return reinterpret_cast<const sockaddr*>(&storage); }
    void SetPort(std::uint16_t networkOrder);
    std::uint16_t Port() const;  // in network order
    // Same family, address and port.
    bool SameAs(const sockaddr_storage& other, socklen_t otherLength) const;
};

// The address of host, port 0: an IPv6 literal or a dotted IPv4 address as it
// is, anything else looked up as an IPv4 host name (the first address found).
// Nothing when it names none, or names the all-ones IPv4 address.
std::optional<PeerAddress> ResolveHost(const std::string& host);

}  // namespace zn
