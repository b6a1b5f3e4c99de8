#include "timesync/nettime.h"

#include <sys/socket.h>

#include <optional>

#include "timesync/ntpclient.h"
#include "timesync/rfc868.h"
#include "timesync/serveraddress.h"

namespace zn {

namespace {

// RFC 868 (its answer is decoded in rfc868.h) is served on TCP port 37.
constexpr const char* kTimePort = "37";
constexpr std::size_t kReplyBytes = 4;

}  // namespace

bool SocketLayer::Start() {
    if (!started_) {
        ++startsHeld_;
        started_ = true;
    }
    return started_;
}

void SocketLayer::Stop(Waiter& waiter, std::function<void()> done) {
    if (!started_) return waiter.Delay(0, std::move(done));
    ReleaseNext(waiter, std::move(done));
}

// The releases end with the one that finds no start left, so the layer
// counts as stopped.
void SocketLayer::ReleaseNext(Waiter& waiter, std::function<void()> done) {
    waiter.Delay(kStopWaitMs, [this, &waiter, done = std::move(done)]() mutable {
        if (startsHeld_ > 0) {
            --startsHeld_;
            return ReleaseNext(waiter, std::move(done));
        }
        started_ = false;
        done();
    });
}

// One Time Protocol fetch in flight: connect, read the four bytes within
// the answer's bound, shut down, wait, drop the rest, close, stop the socket
// layer. It lives as long as a wait of the client's waiter holds it.
struct TimeClient::Rfc868Fetch : std::enable_shared_from_this<Rfc868Fetch> {
    TimeClient& client;
    std::int64_t pcUnixSeconds;
    std::function<void(const ServerTime&)> done;
    ScopedSocket socket;
    std::uint8_t reply[kReplyBytes] = {};
    std::size_t got = 0;
    std::int64_t lastByteNs = 0;
    std::uint32_t start = 0;
    ServerTime result;

    Rfc868Fetch(TimeClient& c, std::int64_t pc, std::function<void(const ServerTime&)> d)
        : client(c), pcUnixSeconds(pc), done(std::move(d)) {}
    Waiter& waiter() { return *client.waiter_; }

    void Begin(const std::optional<TimeServerAddress>& address) {
        client.layer_.Start();
        const TcpStart connect =
            address
                ? StartTcpConnect(address->host, address->port.empty() ? kTimePort : address->port)
                : TcpStart{};
        if (connect.socket == kNoSocket) return Stop();
        socket.reset(connect.socket);
        if (connect.connected) return StartReading();
        waiter().Wait(socket.get(), Await::Writable, client.connectTimeoutMs_,
                      [self = shared_from_this()](bool ready) {
                          if (ready && ConnectSucceeded(self->socket.get()))
                              return self->StartReading();
                          self->socket.reset();
                          self->Stop();
                      });
    }

    void StartReading() {
        start = waiter().Now();
        Read();
    }

    // One bound for the whole answer, each wait given what is left of it. A
    // byte that comes only once the bound has passed counts as none.
    void Read() {
        while (got < kReplyBytes) {
            const ByteReceive r = ReceiveByte(socket.get());
            const std::uint32_t elapsed = waiter().ElapsedSince(start);
            const bool timedOut = elapsed >= client.answerTimeoutMs_;
            if (r.kind == ByteReceive::Byte && !timedOut) {
                reply[got++] = r.value;
                lastByteNs = MonotonicClockNs();
                continue;
            }
            if (r.kind != ByteReceive::Nothing || timedOut) break;
            waiter().Wait(socket.get(), Await::Readable, client.answerTimeoutMs_ - elapsed,
                          [self = shared_from_this()](bool) { self->Read(); });
            return;
        }
        const std::optional<std::int64_t> seconds = DecodeTimeReply(reply, got, pcUnixSeconds);
        if (seconds) {
            result = ServerTimeAt(*seconds);
            result.readNs = lastByteNs;
        }
        Close();
    }

    void Close() {
        ::shutdown(socket.get(), SHUT_RDWR);
        waiter().Delay(kCloseWaitMs, [self = shared_from_this()] {
            DrainReceived(self->socket.get(), self->waiter());
            self->socket.reset();
            self->Stop();
        });
    }

    void Stop() {
        client.layer_.Stop(waiter(), [self = shared_from_this()] {
            self->client.busy_ = false;
            self->done(self->result);
        });
    }
};

TimeClient::TimeClient(std::unique_ptr<Waiter> waiter, std::uint32_t connectTimeoutMs,
                       std::uint32_t answerTimeoutMs)
    : waiter_(std::move(waiter)),
      connectTimeoutMs_(connectTimeoutMs),
      answerTimeoutMs_(answerTimeoutMs) {}

// The waiter goes first: with it goes any fetch still in flight.
TimeClient::~TimeClient() {
    waiter_.reset();
}

void TimeClient::Fetch(const std::string& server, std::int64_t pcUnixSeconds,
                       std::function<void(const ServerTime&)> done) {
    if (busy_) return;
    busy_ = true;
    const std::optional<TimeServerAddress> address = ParseTimeServer(server);
    if (address && address->protocol == TimeProtocol::Ntp) {
        ExchangeWithNtpServer(*waiter_, address->host,
                              address->port.empty() ? kNtpPort : address->port, pcUnixSeconds,
                              kReadTimeoutMs, [this, done = std::move(done)](const NtpExchange& e) {
                                  busy_ = false;
                                  done(NtpServerTime(e));
                              });
        return;
    }
    std::make_shared<Rfc868Fetch>(*this, pcUnixSeconds, std::move(done))->Begin(address);
}

ServerTime GetServerTime(const std::string& server, std::int64_t pcUnixSeconds) {
    auto waiter = std::make_unique<BlockingWaiter>();
    BlockingWaiter& blocking = *waiter;
    TimeClient client(std::move(waiter));
    ServerTime result;
    client.Fetch(server, pcUnixSeconds, [&result](const ServerTime& t) { result = t; });
    blocking.Run();
    return result;
}

}  // namespace zn
