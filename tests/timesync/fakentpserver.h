// A small NTP server of the tests' own on a loopback address, IPv4 or IPv6:
// it waits for one request and then answers it, or misbehaves, in a thread
// of its own.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ntppacket.h"
#include "timesync/sntp.h"

namespace zn::test {

inline std::int64_t RealNowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// A UDP socket bound to address:port (port 0: any); throws when it cannot.
inline int BindUdp(const std::string& address, int port, sockaddr_storage* bound = nullptr) {
    sockaddr_storage sa{};
    socklen_t length;
    const bool v6 = address.find(':') != std::string::npos;
    if (v6) {
        auto& s6 = reinterpret_cast<sockaddr_in6&>(sa);
        s6.sin6_family = AF_INET6;
        s6.sin6_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET6, address.c_str(), &s6.sin6_addr);
        length = sizeof s6;
    } else {
        auto& s4 = reinterpret_cast<sockaddr_in&>(sa);
        s4.sin_family = AF_INET;
        s4.sin_port = htons(static_cast<std::uint16_t>(port));
        s4.sin_addr.s_addr = ::inet_addr(address.c_str());
        length = sizeof s4;
    }
    const int fd = ::socket(sa.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&sa), length) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot bind UDP " + address + ":" + std::to_string(port));
    }
    if (bound) {
        socklen_t l = sizeof *bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(bound), &l);
    }
    return fd;
}

// The request the server got and the way back to its sender.
struct NtpRequest {
    int socket = -1;  // the server's own
    sockaddr_storage client{};
    socklen_t clientLength = 0;
    std::uint64_t transmit = 0;  // to be echoed as the origin

    void Send(const std::vector<unsigned char>& bytes) const { SendFrom(socket, bytes); }
    void SendFrom(int fd, const std::vector<unsigned char>& bytes) const {
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&client),
                 clientLength);
    }
    // A true answer of a server whose clock is aheadNs ahead of this machine's.
    NtpFields Answer(std::int64_t aheadNs) const {
        const std::int64_t now = RealNowNs() + aheadNs;
        return {.origin = transmit, .receive = UnixNsToNtp(now), .transmit = UnixNsToNtp(now)};
    }
};

using NtpBehaviour = std::function<void(const NtpRequest&, const std::atomic<bool>& stop)>;

class FakeNtpServer {
public:
    FakeNtpServer(const std::string& address, NtpBehaviour behaviour)
        : address_(address), behaviour_(std::move(behaviour)) {
        sockaddr_storage bound{};
        socket_ = BindUdp(address, 0, &bound);
        port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                  : reinterpret_cast<sockaddr_in&>(bound).sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeNtpServer() {
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }
    FakeNtpServer(const FakeNtpServer&) = delete;
    FakeNtpServer& operator=(const FakeNtpServer&) = delete;

    int Port() const { return port_; }
    std::string PortText() const { return std::to_string(port_); }
    // The "Time server" value that reaches it.
    std::string Server() const {
        const bool v6 = address_.find(':') != std::string::npos;
        return "ntp:" + (v6 ? "[" + address_ + "]" : address_) + ":" + PortText();
    }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{socket_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            NtpRequest r;
            r.socket = socket_;
            r.clientLength = sizeof r.client;
            unsigned char buf[512];
            const ssize_t got = ::recvfrom(socket_, buf, sizeof buf, 0,
                                           reinterpret_cast<sockaddr*>(&r.client), &r.clientLength);
            if (got < 48) continue;
            ++requests_;
            for (int i = 40; i < 48; ++i) r.transmit = r.transmit << 8 | buf[i];
            behaviour_(r, stop_);
        }
    }

    std::string address_;
    NtpBehaviour behaviour_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace zn::test
