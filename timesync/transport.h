// The sockets and waits both time protocols stand on: a TCP connect that does
// not block, single bytes and datagrams read without waiting, and a Waiter
// that says when a socket is ready or a time has passed.
//
// Nothing here waits inside a handler. In a program with an event loop the
// waiter is a socket notifier and a timer: the fetch goes on from the event
// loop, and the ticks, paints and clicks run between its steps. A tool
// without an event loop uses the blocking waiter, which sleeps on the socket.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "timesync/serveraddress.h"

namespace zn {

// The socket value of "no socket" (all bits set).
inline constexpr int kNoSocket = -1;

// What a wait waits for: only time, or the socket's being readable or writable.
enum class Await { Time, Readable, Writable };

class Waiter {
public:
    // The millisecond tick count every wait is measured on (wrapping at 2^32);
    // empty: GetTickCount. Tests move it past 2^31 or the wrap.
    using Ticks = std::function<std::uint32_t()>;
    using Then = std::function<void(bool ready)>;

    explicit Waiter(Ticks ticks);
    virtual ~Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    // One wait at a time, a new one taking the place of the one pending:
    // then(true) once `socket` is ready for `what`, then(false) once at least
    // ms have passed on the tick count (Await::Time: only the latter; socket
    // unused). `then` is never called from inside Wait.
    virtual void Wait(int socket, Await what, std::uint32_t ms, Then then) = 0;
    void Delay(std::uint32_t ms, std::function<void()> then);

    std::uint32_t Now() const;
    // Whole milliseconds certainly gone since `start` (modulo 2^32).
    std::uint32_t ElapsedSince(std::uint32_t start) const;

private:
    Ticks ticks_;
};

// Waits in the calling thread's event loop (which must run).
std::unique_ptr<Waiter> MakeEventLoopWaiter(Waiter::Ticks ticks = {});

// Waits by blocking: Wait records the wait, Run sleeps on the socket and calls
// each continuation until none has asked for another wait.
class BlockingWaiter final : public Waiter {
public:
    explicit BlockingWaiter(Ticks ticks = {}) : Waiter(std::move(ticks)) {}
    void Wait(int socket, Await what, std::uint32_t ms, Then then) override;
    void Run();

private:
    struct Pending {
        int socket;
        Await what;
        std::uint32_t ms;
        Then then;
    };
    std::optional<Pending> pending_;
};

// A socket closed with its owner.
class ScopedSocket {
public:
    explicit ScopedSocket(int fd = kNoSocket) : fd_(fd) {}
    ~ScopedSocket();
    ScopedSocket(const ScopedSocket&) = delete;
    ScopedSocket& operator=(const ScopedSocket&) = delete;
    int get() const { return fd_; }
    void reset(int fd = kNoSocket);

private:
    int fd_;
};

// A TCP connect to host:port begun (non-blocking, close-on-exec): kNoSocket
// when the host names no address or the connect failed at once; `connected`
// when it is done already, else the socket turns writable when it ends
// (ConnectSucceeded then says how). A dotted IPv4 address or an IPv6 literal
// is used as it is; anything else is looked up as an IPv4 host name. The port
// is the services database's entry for the number when there is one.
struct TcpStart {
    int socket = kNoSocket;
    bool connected = false;
};
TcpStart StartTcpConnect(const std::string& host, const std::string& port);
bool ConnectSucceeded(int socket);

// One byte read without waiting.
struct ByteReceive {
    enum Kind { Byte, Nothing, Closed, Failed } kind = Nothing;
    std::uint8_t value = 0;
};
ByteReceive ReceiveByte(int socket);

// Drops what the peer still sends, without waiting: at most kMaxDrainBytes,
// for at most kMaxDrainMs.
inline constexpr std::uint32_t kMaxDrainBytes = 4096;
inline constexpr std::uint32_t kMaxDrainMs = 1000;
void DrainReceived(int socket, const Waiter& clock);

// A UDP socket of `family`, bound to a port of the system's choosing, with
// kernel receive time stamps on; kNoSocket when it cannot be made.
int OpenUdpSocket(int family);

struct Datagram {
    std::uint8_t data[512];
    long size = -1;  // < 0: none was waiting
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    std::int64_t receivedNs = 0;  // when the kernel received it, on the PC's clock
};
// One waiting datagram, with the time the kernel received it (the moment it
// came, however long events kept us from reading it).
void ReceiveDatagram(int socket, Datagram& d);

}  // namespace zn
