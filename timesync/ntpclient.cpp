#include "timesync/ntpclient.h"

#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

#include "timesync/serveraddress.h"
#include "timesync/systemclock.h"

namespace zn {

namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;
// Datagrams read between two rounds of events: a flood of them must not keep
// the window from running.
constexpr int kDatagramsPerRound = 64;

std::int64_t RealtimeNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * kNsPerSecond + now.tv_nsec;
}

// 64 random bits, never 0 (a zero origin is what a server sends to a client
// that sent no time).
NtpTimestamp RandomTimestamp() {
    NtpTimestamp value = 0;
    while (value == 0) {
        if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
            std::random_device device;
            value = NtpTimestamp{device()} << 32 | device();
        }
    }
    return value;
}

class ScopedSocket {
public:
    explicit ScopedSocket(int fd) : fd_(fd) {}
    ~ScopedSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    ScopedSocket(const ScopedSocket&) = delete;
    ScopedSocket& operator=(const ScopedSocket&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A UDP socket bound to a port of the system's choosing, with kernel receive
// time stamps on.
int OpenUdpSocket(int family) {
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return kNoSocket;
    sockaddr_storage local{};
    local.ss_family = static_cast<sa_family_t>(family);
    const socklen_t length = family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    const int on = 1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), length) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) != 0) {
        ::close(fd);
        return kNoSocket;
    }
    return fd;
}

struct Datagram {
    std::uint8_t data[512];
    ssize_t size = -1;
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    std::int64_t receivedNs = 0;
};

// One waiting datagram, with the time the kernel received it (the moment it
// came, however long events kept us from reading it); size < 0 when none.
void Receive(int fd, Datagram& d) {
    iovec io{d.data, sizeof d.data};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr msg{};
    msg.msg_name = &d.from;
    msg.msg_namelen = sizeof d.from;
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    d.size = ::recvmsg(fd, &msg, MSG_DONTWAIT);
    if (d.size < 0) return;
    d.fromLength = msg.msg_namelen;
    d.receivedNs = RealtimeNs();
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            d.receivedNs = std::int64_t{stamp.tv_sec} * kNsPerSecond + stamp.tv_nsec;
        }
    }
}

std::optional<std::uint16_t> PortNumber(const std::string& port) {
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    if (port.empty() || *end != '\0' || number < 1 || number > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

}  // namespace

NtpExchange ExchangeWithNtpServer(const std::string& host, const std::string& port,
                                  std::int64_t pcUnixSeconds, std::uint32_t timeoutMs) {
    NtpExchange result;
    std::optional<PeerAddress> peer = ResolveHost(host);
    const std::optional<std::uint16_t> portNumber = PortNumber(port);
    if (!peer || !portNumber) {
        result.failure = !peer ? "the server's name is not known" : "no such port";
        return result;
    }
    peer->SetPort(htons(*portNumber));
    const ScopedSocket socket(OpenUdpSocket(peer->Family()));
    result.failure = "the request could not be sent";
    if (socket.get() == kNoSocket) return result;

    const NtpTimestamp sent = RandomTimestamp();
    const auto request = EncodeNtpRequest(sent);
    const std::int64_t t1 = RealtimeNs();
    if (::sendto(socket.get(), request.data(), request.size(), 0, peer->Sockaddr(), peer->length) !=
        static_cast<ssize_t>(request.size()))
        return result;

    result.failure = "no answer within " + std::to_string(timeoutMs / 1000) + " s";
    const std::uint32_t start = WaitTicks();
    Datagram d;
    for (;;) {
        for (int n = 0; n < kDatagramsPerRound; ++n) {
            Receive(socket.get(), d);
            if (d.size < 0) break;
            if (!peer->SameAs(d.from, d.fromLength)) continue;
            const NtpAnswer answer = ReadNtpAnswer(d.data, static_cast<std::size_t>(d.size), sent,
                                                   t1, d.receivedNs, pcUnixSeconds);
            if (answer.status == NtpStatus::Ignored) continue;
            result.status = answer.status;
            result.sample = answer.sample;
            result.kissCode = answer.kissCode;
            result.receivedUnixNs = d.receivedNs;
            result.failure = NtpRefusalReason(answer);
            return result;
        }
        const std::uint32_t elapsed = WaitElapsedSince(start);
        if (elapsed >= timeoutMs) return result;
        WaitForReadable(socket.get(), timeoutMs - elapsed);
    }
}

ServerTime GetNtpServerTime(const std::string& host, const std::string& port,
                            std::int64_t pcUnixSeconds) {
    const NtpExchange e = ExchangeWithNtpServer(host, port, pcUnixSeconds);
    ServerTime t;
    if (e.status == NtpStatus::KissOfDeath) t.kissCode = e.kissCode;
    t.failure = e.failure;
    std::int64_t serverNs = 0;
    if (e.status != NtpStatus::Accepted) return t;
    if (__builtin_add_overflow(e.receivedUnixNs, e.sample.offsetNs, &serverNs)) {
        t.failure = "the server's time is out of range";
        return t;
    }
    const std::int64_t ms = serverNs / 1000000 - (serverNs % 1000000 < 0 ? 1 : 0);
    static_cast<ZonedTime&>(t) = LocalTimeAtMs(ms);
    t.clockOffsetNs = e.sample.offsetNs;
    return t;
}

std::error_code SetPcClockByOffset(std::int64_t offsetNs, SystemClock& clock) {
    std::int64_t target = 0;
    if (__builtin_add_overflow(RealtimeNs(), offsetNs, &target) || target < 0)
        return std::make_error_code(std::errc::invalid_argument);
    return clock.SetTime(timespec{static_cast<std::time_t>(target / kNsPerSecond),
                                  static_cast<long>(target % kNsPerSecond)});
}

}  // namespace zn
