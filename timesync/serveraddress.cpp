#include "timesync/serveraddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace zn {

namespace {

bool ValidPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const long number = std::stol(std::string(port));
    return number >= 1 && number <= 65535;
}

bool StartsWithNtp(std::string_view s) {
    return s.size() >= 4 && (s[0] == 'n' || s[0] == 'N') && (s[1] == 't' || s[1] == 'T') &&
           (s[2] == 'p' || s[2] == 'P') && s[3] == ':';
}

}  // namespace

std::optional<TimeServerAddress> ParseTimeServer(std::string_view server) {
    TimeServerAddress address;
    if (StartsWithNtp(server)) {
        address.protocol = TimeProtocol::Ntp;
        server.remove_prefix(4);
    }
    std::string_view host = server, port;
    if (!server.empty() && server.front() == '[') {
        const std::size_t close = server.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = server.substr(1, close - 1);
        const std::string_view rest = server.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
            if (!ValidPort(port)) return std::nullopt;
        }
    } else if (const std::size_t colon = server.find(':');
               colon != std::string_view::npos &&
               server.find(':', colon + 1) == std::string_view::npos) {
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
        if (!ValidPort(port)) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    address.host = std::string(host);
    address.port = std::string(port);
    return address;
}

void PeerAddress::SetPort(std::uint16_t networkOrder) {
    if (Family() == AF_INET6)
        reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port = networkOrder;
    else
        reinterpret_cast<sockaddr_in*>(&storage)->sin_port = networkOrder;
}

std::uint16_t PeerAddress::Port() const {
    if (Family() == AF_INET6) return reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port;
    return reinterpret_cast<const sockaddr_in*>(&storage)->sin_port;
}

bool PeerAddress::SameAs(const sockaddr_storage& other, socklen_t otherLength) const {
    if (other.ss_family != storage.ss_family) return false;
    if (Family() == AF_INET6) {
        if (otherLength < static_cast<socklen_t>(sizeof(sockaddr_in6))) return false;
        const auto& a = reinterpret_cast<const sockaddr_in6&>(storage);
        const auto& b = reinterpret_cast<const sockaddr_in6&>(other);
        return a.sin6_port == b.sin6_port &&
               std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
    }
    if (otherLength < static_cast<socklen_t>(sizeof(sockaddr_in))) return false;
    const auto& a = reinterpret_cast<const sockaddr_in&>(storage);
    const auto& b = reinterpret_cast<const sockaddr_in&>(other);
    return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

std::optional<PeerAddress> ResolveHost(const std::string& host) {
    PeerAddress peer;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        auto& sa = reinterpret_cast<sockaddr_in6&>(peer.storage);
        sa.sin6_family = AF_INET6;
        sa.sin6_addr = v6;
        peer.length = sizeof sa;
        return peer;
    }
    in_addr_t v4 = ::inet_addr(host.c_str());
    if (v4 == INADDR_NONE) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
            return std::nullopt;
        v4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
        ::freeaddrinfo(found);
    }
    if (v4 == INADDR_NONE) return std::nullopt;
    auto& sa = reinterpret_cast<sockaddr_in&>(peer.storage);
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = v4;
    peer.length = sizeof sa;
    return peer;
}

}  // namespace zn
