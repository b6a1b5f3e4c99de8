// The network time client: fetches the time from a Time Protocol (RFC 868)
// server over TCP port 37, or from an NTP server (ntpclient.h), and hands it
// on as the server's time (servertime.h, which also sets the PC's clock).
//
// A fetch waits on a Waiter (transport.h): in the program, a socket notifier
// and a timer, so that the fetch goes on from the event loop and the ticks,
// paints and clicks run between its steps; in a tool without an event loop,
// a blocking one that sleeps on the socket (GetServerTime).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "timesync/servertime.h"
#include "timesync/transport.h"

namespace zn {

// The longest the Time Protocol's whole answer may take, from the first wait
// for a byte to the fourth byte: a server that drips its bytes just inside a
// per-byte time-out must not hold the fetch for four of them.
inline constexpr std::uint32_t kAnswerTimeoutMs = 4000;

// The longest a connect may take before it counts as failed: the time after
// which Windows gives up on an unanswered connect.
inline constexpr std::uint32_t kDefaultConnectTimeoutMs = 21000;

// The wait after the connection's shutdown, before what the server still
// sends is dropped, and the one before each start of the socket layer is
// given back: a Time Protocol fetch lasts at least about 1.2 s.
inline constexpr std::uint32_t kCloseWaitMs = 1000;
inline constexpr std::uint32_t kStopWaitMs = 100;

// Bookkeeping of the socket layer's start. There is nothing to start on
// Linux, but the steps and their waits are kept: a stop gives back every
// start held, each after kStopWaitMs, and a last wait finds none left, so it
// lasts about 200 ms. `done` is called once stopped (from the waiter).
class SocketLayer {
public:
    bool Start();
    void Stop(Waiter& waiter, std::function<void()> done);
    bool Started() const { return started_; }

private:
    void ReleaseNext(Waiter& waiter, std::function<void()> done);

    bool started_ = false;
    int startsHeld_ = 0;
};

// The client: one fetch at a time, on its own waiter and socket layer.
class TimeClient {
public:
    explicit TimeClient(std::unique_ptr<Waiter> waiter,
                        std::uint32_t connectTimeoutMs = kDefaultConnectTimeoutMs,
                        std::uint32_t answerTimeoutMs = kAnswerTimeoutMs);
    ~TimeClient();

    // The server's time from `server`: "ntp:HOST" or "ntp:HOST:PORT" asks an
    // NTP server over UDP (port 123 by default); a bare "HOST" or "HOST:PORT"
    // the Time Protocol over TCP (port 37 by default). An IPv6 literal goes
    // in brackets ("[::1]:37"). On any failure (no connection, a short or
    // timed-out answer, an answer that names no time or one before the build
    // date) `local` is 0.0. The answer's count is read in the era nearest
    // the PC's clock (pcUnixSeconds, seconds since 1970 UTC), see
    // DecodeTimeReply. `done` is called once, from the waiter, never from
    // inside Fetch. A fetch asked for while one runs is not made.
    void Fetch(const std::string& server, std::int64_t pcUnixSeconds,
               std::function<void(const ServerTime&)> done);
    bool Busy() const { return busy_; }
    const SocketLayer& Layer() const { return layer_; }
    std::uint32_t ConnectTimeoutMs() const { return connectTimeoutMs_; }

private:
    struct Rfc868Fetch;

    std::unique_ptr<Waiter> waiter_;
    std::uint32_t connectTimeoutMs_;
    std::uint32_t answerTimeoutMs_;
    SocketLayer layer_;
    bool busy_ = false;
};

// One fetch from `server` (see TimeClient::Fetch), blocking the thread until
// it is over: for tools without an event loop.
ServerTime GetServerTime(const std::string& server,
                         std::int64_t pcUnixSeconds = PcClockUnixSeconds());

}  // namespace zn
