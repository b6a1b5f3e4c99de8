#include "timesync/transport.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/tickcount.h"
#include "timesync/servertime.h"

namespace zn {

namespace {

int TimerMs(std::uint32_t ms) {
    return static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX));
}

// A socket notifier for the readiness and a precise timer for the time; the
// first of the two ends the wait. Both belong to the waiter, so a waiter that
// goes away takes its pending wait with it.
class EventLoopWaiter final : public Waiter {
public:
    explicit EventLoopWaiter(Ticks ticks) : Waiter(std::move(ticks)) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { TimeUp(); });
    }
    ~EventLoopWaiter() override { DropNotifier(); }

    void Wait(int socket, Await what, std::uint32_t ms, Then then) override {
        DropNotifier();
        then_ = std::move(then);
        start_ = Now();
        ms_ = ms;
        if (what != Await::Time) {
            notifier_ = new QSocketNotifier(
                socket, what == Await::Readable ? QSocketNotifier::Read : QSocketNotifier::Write);
            QObject::connect(notifier_, &QSocketNotifier::activated, &context_,
                             [this] { Fire(true); });
        }
        // Even a wait of 0 ms ends from the event loop, never inside Wait.
        timer_.start(TimerMs(ms));
    }

private:
    // The timer's clock and the tick count may differ by a millisecond; the
    // wait lasts its full time on the latter.
    void TimeUp() {
        const std::uint32_t elapsed = ElapsedSince(start_);
        if (elapsed < ms_) {
            timer_.start(TimerMs(ms_ - elapsed));
            return;
        }
        Fire(false);
    }
    void Fire(bool ready) {
        timer_.stop();
        DropNotifier();
        Then then = std::move(then_);
        then_ = nullptr;
        if (then) then(ready);
    }
    // Called from the notifier's own signal too: it goes once control is back
    // in the event loop.
    void DropNotifier() {
        if (!notifier_) return;
        notifier_->setEnabled(false);
        QObject::disconnect(notifier_, nullptr, &context_, nullptr);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }

    QObject context_;
    QTimer timer_;
    QSocketNotifier* notifier_ = nullptr;
    Then then_;
    std::uint32_t start_ = 0;
    std::uint32_t ms_ = 0;
};

bool NothingYet(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// The port in network byte order: the services database's entry for the
// number when there is one, else the number itself.
std::uint16_t PortInNetworkOrder(const std::string& port) {
    const auto number = static_cast<std::uint16_t>(std::strtol(port.c_str(), nullptr, 10) & 0xFFFF);
    if (const servent* entry = ::getservbyport(htons(number), nullptr))
        return static_cast<std::uint16_t>(entry->s_port);
    return htons(number);
}

}  // namespace

Waiter::Waiter(Ticks ticks) : ticks_(std::move(ticks)) {}

void Waiter::Delay(std::uint32_t ms, std::function<void()> then) {
    Wait(kNoSocket, Await::Time, ms, [then = std::move(then)](bool) { then(); });
}

std::uint32_t Waiter::Now() const {
    return ticks_ ? ticks_() : GetTickCount();
}

// The count moves in whole milliseconds, so the first step may come at once
// after start; leaving it out makes every wait last at least its full time.
std::uint32_t Waiter::ElapsedSince(std::uint32_t start) const {
    const std::uint32_t ticks = TicksElapsed(start, Now());
    return ticks == 0 ? 0 : ticks - 1;
}

std::unique_ptr<Waiter> MakeEventLoopWaiter(Waiter::Ticks ticks) {
    return std::make_unique<EventLoopWaiter>(std::move(ticks));
}

void BlockingWaiter::Wait(int socket, Await what, std::uint32_t ms, Then then) {
    pending_ = Pending{socket, what, ms, std::move(then)};
}

void BlockingWaiter::Run() {
    while (pending_) {
        Pending p = std::move(*pending_);
        pending_.reset();
        const std::uint32_t start = Now();
        bool ready = false;
        for (std::uint32_t elapsed = 0; (elapsed = ElapsedSince(start)) < p.ms;) {
            pollfd fd{p.socket, static_cast<short>(p.what == Await::Readable ? POLLIN : POLLOUT),
                      0};
            if (::poll(&fd, p.what == Await::Time ? 0 : 1, TimerMs(p.ms - elapsed)) > 0) {
                ready = true;
                break;
            }
        }
        p.then(ready);
    }
}

ScopedSocket::~ScopedSocket() {
    reset();
}

void ScopedSocket::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

TcpStart StartTcpConnect(const std::string& host, const std::string& port) {
    // The all-ones address cannot be connected to; fail here rather than ask.
    std::optional<PeerAddress> peer = ResolveHost(host);
    if (!peer) return {};
    peer->SetPort(PortInNetworkOrder(port));

    const int socket = ::socket(peer->Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return {};
    // Non-blocking, so that an unanswered connect ends when the caller's bound
    // says (Linux alone would try for over two minutes).
    if (::connect(socket, peer->Sockaddr(), peer->length) == 0) return {socket, true};
    if (errno == EINPROGRESS || errno == EINTR) return {socket, false};
    ::close(socket);
    return {};
}

bool ConnectSucceeded(int socket) {
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

ByteReceive ReceiveByte(int socket) {
    std::uint8_t byte = 0;
    const ssize_t got = ::recv(socket, &byte, 1, MSG_DONTWAIT);
    if (got == 1) return {ByteReceive::Byte, byte};
    if (got == 0) return {ByteReceive::Closed};
    return {NothingYet(errno) ? ByteReceive::Nothing : ByteReceive::Failed};
}

// A peer that keeps sending, or never closes, must not keep us here: the
// drain stops at the first receive that finds nothing.
void DrainReceived(int socket, const Waiter& clock) {
    const std::uint32_t start = clock.Now();
    for (std::uint32_t n = 0; n < kMaxDrainBytes && clock.ElapsedSince(start) < kMaxDrainMs; ++n) {
        std::uint8_t byte;
        if (::recv(socket, &byte, 1, MSG_DONTWAIT) <= 0) return;
    }
}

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

void ReceiveDatagram(int socket, Datagram& d) {
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    iovec io{d.data, sizeof d.data};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr msg{};
    msg.msg_name = &d.from;
    msg.msg_namelen = sizeof d.from;
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    d.size = ::recvmsg(socket, &msg, MSG_DONTWAIT);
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

}  // namespace zn
