// The NTP client's exchange: one request over UDP to an NTP server (SNTPv4
// client mode), its answer checked and turned into the server's time and the
// PC clock's offset from it (packet logic in sntp.h).
//
// The wait for the answer is a Waiter's (transport.h) and lasts at most
// kReadTimeoutMs; there is no connection to wind down, so an answer from a
// nearby server comes back within milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "timesync/servertime.h"
#include "timesync/sntp.h"
#include "timesync/transport.h"

namespace zn {

// The longest the NTP client waits for its answer.
inline constexpr std::uint32_t kReadTimeoutMs = 4000;

// What one exchange brought.
struct NtpExchange {
    // Ignored: no answer came in time (or no request could be sent); Accepted:
    // `sample` holds the offset and delay; else why the answer was refused.
    NtpStatus status = NtpStatus::Ignored;
    NtpSample sample;
    std::string kissCode;             // KissOfDeath only
    std::int64_t receivedUnixNs = 0;  // when the answer came, on the PC's clock
    // Unless Accepted: why not, in the status line's words (see NtpRefusalReason).
    std::string failure;
};

// Sends one request to host:port (port: decimal digits) from a port the
// system picks, with a random transmit timestamp, and waits on `waiter` up to
// timeoutMs for its answer, which goes to `done` (never from inside this
// call). Only a datagram from that address and port that answers this
// request counts; every other one is dropped and the wait goes on.
// pcUnixSeconds (the PC's clock, seconds since 1970) picks the era of the
// server's timestamps.
void ExchangeWithNtpServer(Waiter& waiter, const std::string& host, const std::string& port,
                           std::int64_t pcUnixSeconds, std::uint32_t timeoutMs,
                           std::function<void(const NtpExchange&)> done);

// The same, blocking the thread until the exchange is over.
NtpExchange ExchangeWithNtpServer(const std::string& host, const std::string& port,
                                  std::int64_t pcUnixSeconds,
                                  std::uint32_t timeoutMs = kReadTimeoutMs);

// The server's time an exchange gives, as a fetch hands it on: its local time
// to the millisecond, with clockOffsetNs; when it gave none, `local` is 0.0
// and `failure` says why, and a kiss-o'-death leaves its code in kissCode.
ServerTime NtpServerTime(const NtpExchange& e);

}  // namespace zn
