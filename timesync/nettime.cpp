#include "timesync/nettime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/tickcount.h"
#include "timesync/ntpclient.h"
#include "timesync/rfc868.h"
#include "timesync/serveraddress.h"
#include "timesync/systemclock.h"

namespace zn {

namespace {

// RFC 868 (its answer is decoded in rfc868.h) is served on TCP port 37.
constexpr const char* kTimePort = "37";
constexpr std::uint32_t kCloseWaitMs = 1000;
constexpr std::uint32_t kStopWaitMs = 100;

bool g_winsockStarted = false;
int g_startsHeld = 0;  // starts of the socket layer this process holds
std::uint32_t g_connectTimeoutMs = kDefaultConnectTimeoutMs;

std::function<std::uint32_t()>& TickSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t Ticks() {
    const auto& source = TickSource();
    return source ? source() : GetTickCount();
}

// Whole milliseconds certainly gone since start. The count moves in whole
// milliseconds, so the first step may come at once after start; leaving it
// out makes every wait and time-out last at least its full time.
std::uint32_t ElapsedSince(std::uint32_t start) {
    const std::uint32_t ticks = TicksElapsed(start, Ticks());
    return ticks == 0 ? 0 : ticks - 1;
}

enum class SocketWait { None, Readable, Writable };

// Without an event loop: sleep on the socket alone.
void SleepOnSocket(int socket, SocketWait what, std::uint32_t ms) {
    pollfd p{socket, static_cast<short>(what == SocketWait::Readable ? POLLIN : POLLOUT), 0};
    const int timeout = static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX));
    ::poll(&p, what == SocketWait::None ? 0 : 1, timeout);
}

// Sleeps in the event loop until an event has been handled, the socket is
// ready for `what`, or ms have passed, whichever comes first. Nothing spins:
// the thread blocks in the event dispatcher, woken by the deadline timer, the
// socket notifier or any other event.
void SleepInEventLoop(int socket, SocketWait what, std::uint32_t ms) {
    if (ms == 0) return;
    if (!QAbstractEventDispatcher::instance()) {
        SleepOnSocket(socket, what, ms);
        return;
    }
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX)));
    std::optional<QSocketNotifier> notifier;
    if (what != SocketWait::None) {
        notifier.emplace(
            socket, what == SocketWait::Readable ? QSocketNotifier::Read : QSocketNotifier::Write);
        // One wake-up is all it is for: a nested event loop (a modal box opened
        // by a handler) must not be woken again and again by a ready socket
        // that nobody reads until control comes back here.
        QObject::connect(&*notifier, &QSocketNotifier::activated,
                         [&notifier] { notifier->setEnabled(false); });
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The port in network byte order: the services database's entry for the
// number when there is one, else the number itself.
std::uint16_t PortInNetworkOrder(const std::string& port) {
    const auto number = static_cast<std::uint16_t>(std::strtol(port.c_str(), nullptr, 10) & 0xFFFF);
    if (const servent* entry = ::getservbyport(htons(number), nullptr))
        return static_cast<std::uint16_t>(entry->s_port);
    return htons(number);
}

// Waits for a connect in progress to finish, at most ConnectTimeoutMs.
bool AwaitConnect(int socket) {
    const std::uint32_t start = Ticks();
    for (;;) {
        pollfd p{socket, POLLOUT, 0};
        if (::poll(&p, 1, 0) > 0) {
            int error = 0;
            socklen_t length = sizeof error;
            return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        const std::uint32_t elapsed = ElapsedSince(start);
        if (elapsed >= g_connectTimeoutMs) return false;
        SleepInEventLoop(socket, SocketWait::Writable, g_connectTimeoutMs - elapsed);
    }
}

bool NothingYet(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Drops what the server still sends after the shutdown. A server that keeps
// sending, or never closes, must not keep us here: the drain stops at the
// first receive that finds nothing, and after a bounded number of bytes and
// time in any case.
void DrainReceived(int socket) {
    const std::uint32_t start = Ticks();
    for (std::uint32_t n = 0; n < kMaxDrainBytes && ElapsedSince(start) < kMaxDrainMs; ++n) {
        std::uint8_t byte;
        if (::recv(socket, &byte, 1, MSG_DONTWAIT) <= 0) return;
    }
}

// Gives back one start of the socket layer; false when none is held.
bool ReleaseStart() {
    if (g_startsHeld == 0) return false;
    --g_startsHeld;
    return true;
}

// The instant unixSeconds + msOfSecond as local time, under the offset in
// force at that instant.
ZonedTime LocalTimeAt(std::int64_t unixSeconds, int msOfSecond) {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    const std::int32_t offset =
        localtime_r(&instant, &local) ? static_cast<std::int32_t>(-local.tm_gmtoff) : 0;
    return {FromUnixSeconds(static_cast<double>(unixSeconds - offset) + msOfSecond / 1000.0),
            offset};
}

}  // namespace

std::uint32_t WaitTicks() {
    return Ticks();
}
std::uint32_t WaitElapsedSince(std::uint32_t start) {
    return ElapsedSince(start);
}
void WaitForReadable(int socket, std::uint32_t ms) {
    SleepInEventLoop(socket, SocketWait::Readable, ms);
}

void WaitForEvents(std::uint32_t ms) {
    SleepInEventLoop(kNoSocket, SocketWait::None, ms);
}

void SetTickSource(std::function<std::uint32_t()> source) {
    TickSource() = std::move(source);
}

std::uint32_t ConnectTimeoutMs() {
    return g_connectTimeoutMs;
}
void SetConnectTimeoutMs(std::uint32_t ms) {
    g_connectTimeoutMs = ms;
}

void PumpOneMessage() {
    QCoreApplication::processEvents();
}

void WaitWithMessages(std::uint32_t ms) {
    const std::uint32_t start = Ticks();
    for (;;) {
        QCoreApplication::processEvents();
        const std::uint32_t elapsed = ElapsedSince(start);
        if (elapsed >= ms) return;
        SleepInEventLoop(kNoSocket, SocketWait::None, ms - elapsed);
    }
}

bool StartWinsock() {
    if (!g_winsockStarted) {
        ++g_startsHeld;
        g_winsockStarted = true;
    }
    return g_winsockStarted;
}

bool StopWinsock() {
    if (g_winsockStarted) {
        // Every start held is given back, each after a short wait; the loop
        // ends with the release that finds none left, so the layer counts as
        // stopped.
        bool released;
        do {
            WaitWithMessages(kStopWaitMs);
            released = ReleaseStart();
        } while (released);
        g_winsockStarted = false;
    }
    return !g_winsockStarted;
}

bool WinsockStarted() {
    return g_winsockStarted;
}

int OpenTcpConnection(const std::string& host, const std::string& port) {
    // The all-ones address cannot be connected to; fail here rather than ask.
    std::optional<PeerAddress> peer = ResolveHost(host);
    if (!peer) return kNoSocket;
    peer->SetPort(PortInNetworkOrder(port));

    const int socket = ::socket(peer->Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return kNoSocket;

    // Non-blocking, so that an unanswered connect ends after ConnectTimeoutMs
    // (Linux alone would try for over two minutes) and the window keeps going.
    if (::connect(socket, peer->Sockaddr(), peer->length) == 0) return socket;
    if ((errno == EINPROGRESS || errno == EINTR) && AwaitConnect(socket)) return socket;
    ::close(socket);
    return kNoSocket;
}

ByteRead ReadByteTimed(int socket, std::uint32_t timeout) {
    ByteRead read;
    const std::uint32_t start = Ticks();
    for (;;) {
        std::uint8_t byte = 0;
        const ssize_t got = ::recv(socket, &byte, 1, MSG_DONTWAIT);
        const int error = got < 0 ? errno : 0;
        read.value = got == 1 ? byte : 0;
        read.receivedNs = got == 1 ? MonotonicClockNs() : 0;
        read.TimedOut = ElapsedSince(start) >= timeout;
        PumpOneMessage();
        read.ReadFailed = got < 0 && !NothingYet(error);
        read.Closed = got == 0;
        if (got >= 0 || read.ReadFailed || read.TimedOut) return read;

        const std::uint32_t elapsed = ElapsedSince(start);
        if (elapsed >= timeout) continue;  // one more receive, which then times out
        SleepInEventLoop(socket, SocketWait::Readable, timeout - elapsed);
    }
}

void CloseConnection(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    WaitWithMessages(kCloseWaitMs);
    DrainReceived(socket);
    ::close(socket);
}

ServerTime GetServerTime(const std::string& server, std::int64_t pcUnixSeconds) {
    const std::optional<TimeServerAddress> address = ParseTimeServer(server);
    if (address && address->protocol == TimeProtocol::Ntp)
        return GetNtpServerTime(address->host, address->port.empty() ? kNtpPort : address->port,
                                pcUnixSeconds);

    if (!StartWinsock()) return {};
    const int socket =
        address
            ? OpenTcpConnection(address->host, address->port.empty() ? kTimePort : address->port)
            : kNoSocket;
    if (socket == kNoSocket) {
        StopWinsock();
        return {};
    }

    // One time-out for the whole answer, each read given what is left of it.
    std::uint8_t reply[4] = {};
    std::size_t got = 0;
    std::int64_t lastByteNs = 0;
    const std::uint32_t start = Ticks();
    while (got < sizeof reply) {
        const std::uint32_t elapsed = ElapsedSince(start);
        const ByteRead read =
            ReadByteTimed(socket, elapsed < kAnswerTimeoutMs ? kAnswerTimeoutMs - elapsed : 0);
        if (read.TimedOut || read.ReadFailed || read.Closed) break;
        reply[got++] = read.value;
        lastByteNs = read.receivedNs;
    }
    const std::optional<std::int64_t> seconds = DecodeTimeReply(reply, got, pcUnixSeconds);
    ServerTime result = seconds ? ServerTimeAt(*seconds) : ServerTime{};
    if (seconds) result.readNs = lastByteNs;

    CloseConnection(socket);
    StopWinsock();
    return result;
}

ZonedTime PcClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return LocalTimeAtMs(std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000);
}

std::int64_t PcClockUnixSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

ServerTime ServerTimeAt(std::int64_t unixSeconds) {
    // The offset in force at the server's instant, not at the PC's current
    // reading: the PC's clock is the one that may be wrong.
    return LocalTimeAt(unixSeconds, 0);
}

ZonedTime LocalTimeAtMs(std::int64_t unixMs) {
    const std::int64_t msOfSecond = (unixMs % 1000 + 1000) % 1000;  // [0, 999]
    return LocalTimeAt((unixMs - msOfSecond) / 1000, static_cast<int>(msOfSecond));
}

std::optional<timespec> InstantOf(const ZonedTime& t) {
    constexpr double kMaxDays = 365.25e6;  // a million years
    const double days = t.local - kUnixEpochDays;
    if (!(std::abs(days) < kMaxDays)) return std::nullopt;  // also NaN
    const std::int64_t ms =
        std::llround(days * kMSecsPerDay) + std::int64_t{t.utcOffsetSeconds} * 1000;
    const std::int64_t msOfSecond = (ms % 1000 + 1000) % 1000;  // [0, 999]
    return timespec{static_cast<std::time_t>((ms - msOfSecond) / 1000),
                    static_cast<long>(msOfSecond * 1000000)};
}

std::int64_t UnixSecondsOf(const ZonedTime& t) {
    const std::optional<timespec> instant = InstantOf(t);
    return instant ? std::int64_t{instant->tv_sec} : 0;
}

double SecondsBetween(const ZonedTime& from, const ZonedTime& to) {
    return (to.local - from.local) * kSecondsPerDay +
           static_cast<double>(to.utcOffsetSeconds - from.utcOffsetSeconds);
}

std::int64_t MonotonicClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

ServerTime ServerTimeNow(const ServerTime& t, std::int64_t monotonicNowNs) {
    if (!t.readNs || t.clockOffsetNs) return t;
    const std::optional<timespec> instant = InstantOf(t);
    if (!instant) return t;
    constexpr std::int64_t kNsPerMs = 1'000'000;
    const std::int64_t sinceMs = (monotonicNowNs - *t.readNs + kWholeSecondGuessNs) / kNsPerMs;
    ServerTime now = t;
    static_cast<ZonedTime&>(now) =
        LocalTimeAtMs(std::int64_t{instant->tv_sec} * 1000 + instant->tv_nsec / kNsPerMs + sinceMs);
    now.readNs.reset();
    return now;
}

std::error_code SetPcClock(const ServerTime& t, SystemClock& clock) {
    if (t.clockOffsetNs) return SetPcClockByOffset(*t.clockOffsetNs, clock);
    const std::optional<timespec> instant = InstantOf(ServerTimeNow(t));
    if (!instant) return std::make_error_code(std::errc::invalid_argument);
    return clock.SetTime(*instant);
}

}  // namespace zn
