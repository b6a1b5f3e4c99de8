#include "timesync/ntpclient.h"

#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "timesync/serveraddress.h"

namespace zn {

namespace {

// Datagrams read between two rounds of events: a flood of them must not keep
// the window from running.
constexpr int kDatagramsPerRound = 64;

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

std::optional<std::uint16_t> PortNumber(const std::string& port) {
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    if (port.empty() || *end != '\0' || number < 1 || number > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

// One exchange in flight: it lives as long as a wait of the waiter holds it.
struct Exchange : std::enable_shared_from_this<Exchange> {
    Waiter& waiter;
    PeerAddress peer;
    std::int64_t pcUnixSeconds;
    std::uint32_t timeoutMs;
    std::function<void(const NtpExchange&)> done;
    ScopedSocket socket;
    NtpTimestamp sent = 0;
    std::int64_t t1 = 0;
    std::uint32_t start = 0;
    NtpExchange result;

    Exchange(Waiter& w, PeerAddress p, std::int64_t pc, std::uint32_t timeout,
             std::function<void(const NtpExchange&)> d)
        : waiter(w), peer(p), pcUnixSeconds(pc), timeoutMs(timeout), done(std::move(d)) {}

    // Sends the request; false, with the failure set, when it cannot be.
    bool Send() {
        result.failure = "the request could not be sent";
        socket.reset(OpenUdpSocket(peer.Family()));
        if (socket.get() == kNoSocket) return false;
        sent = RandomTimestamp();
        const auto request = EncodeNtpRequest(sent);
        t1 = RealtimeNs();
        if (::sendto(socket.get(), request.data(), request.size(), 0, peer.Sockaddr(),
                     peer.length) != static_cast<ssize_t>(request.size()))
            return false;
        result.failure = "no answer within " + std::to_string(timeoutMs / 1000) + " s";
        start = waiter.Now();
        return true;
    }

    // Reads what has come; true once an answer to this request is in.
    bool ReadWaiting() {
        Datagram d;
        for (int n = 0; n < kDatagramsPerRound; ++n) {
            ReceiveDatagram(socket.get(), d);
            if (d.size < 0) return false;
            if (!peer.SameAs(d.from, d.fromLength)) continue;
            const NtpAnswer answer = ReadNtpAnswer(d.data, static_cast<std::size_t>(d.size), sent,
                                                   t1, d.receivedNs, pcUnixSeconds);
            if (answer.status == NtpStatus::Ignored) continue;
            result.status = answer.status;
            result.sample = answer.sample;
            result.kissCode = answer.kissCode;
            result.receivedUnixNs = d.receivedNs;
            result.failure = NtpRefusalReason(answer);
            return true;
        }
        return false;
    }

    void Round() {
        const std::uint32_t elapsed = waiter.ElapsedSince(start);
        if (ReadWaiting() || elapsed >= timeoutMs) return Finish();
        waiter.Wait(socket.get(), Await::Readable, timeoutMs - elapsed,
                    [self = shared_from_this()](bool) { self->Round(); });
    }

    void Finish() {
        socket.reset();
        done(result);
    }
};

}  // namespace

void ExchangeWithNtpServer(Waiter& waiter, const std::string& host, const std::string& port,
                           std::int64_t pcUnixSeconds, std::uint32_t timeoutMs,
                           std::function<void(const NtpExchange&)> done) {
    std::optional<PeerAddress> peer = ResolveHost(host);
    const std::optional<std::uint16_t> portNumber = PortNumber(port);
    if (!peer || !portNumber) {
        NtpExchange failed;
        failed.failure = !peer ? "the server's name is not known" : "no such port";
        waiter.Delay(0, [failed, done = std::move(done)] { done(failed); });
        return;
    }
    peer->SetPort(htons(*portNumber));
    auto exchange =
        std::make_shared<Exchange>(waiter, *peer, pcUnixSeconds, timeoutMs, std::move(done));
    if (!exchange->Send()) {
        waiter.Delay(0, [exchange] { exchange->Finish(); });
        return;
    }
    waiter.Wait(exchange->socket.get(), Await::Readable, timeoutMs,
                [exchange](bool) { exchange->Round(); });
}

NtpExchange ExchangeWithNtpServer(const std::string& host, const std::string& port,
                                  std::int64_t pcUnixSeconds, std::uint32_t timeoutMs) {
    BlockingWaiter waiter;
    NtpExchange result;
    ExchangeWithNtpServer(waiter, host, port, pcUnixSeconds, timeoutMs,
                          [&result](const NtpExchange& e) { result = e; });
    waiter.Run();
    return result;
}

ServerTime NtpServerTime(const NtpExchange& e) {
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

}  // namespace zn
