// The NTP client's exchange: one request over UDP to an NTP server (SNTPv4
// client mode), its answer checked and turned into the server's time and the
// PC clock's offset from it (packet logic in sntp.h).
//
// Like the Time Protocol's receive, the wait for the answer runs pending
// events and lasts at most kReadTimeoutMs; there is no connection to wind
// down, so an answer from a nearby server comes back within milliseconds.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "timesync/nettime.h"
#include "timesync/sntp.h"

namespace zn {

class SystemClock;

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
// system picks, with a random transmit timestamp, and waits up to timeoutMs
// for its answer. Only a datagram from that address and port that answers
// this request counts; every other one is dropped and the wait goes on.
// pcUnixSeconds (the PC's clock, seconds since 1970) picks the era of the
// server's timestamps.
NtpExchange ExchangeWithNtpServer(const std::string& host, const std::string& port,
                                  std::int64_t pcUnixSeconds,
                                  std::uint32_t timeoutMs = kReadTimeoutMs);

// The server's time from an NTP server, as GetServerTime hands it on: its
// local time to the millisecond, with clockOffsetNs; on failure `local` is
// 0.0 and `failure` says why, and a kiss-o'-death leaves its code in kissCode.
ServerTime GetNtpServerTime(const std::string& host, const std::string& port,
                            std::int64_t pcUnixSeconds);

// Sets the PC's clock through `clock` to its own reading, taken now, plus
// offsetNs. Empty when it was set; EINVAL when the sum is no instant.
std::error_code SetPcClockByOffset(std::int64_t offsetNs, SystemClock& clock);

}  // namespace zn
