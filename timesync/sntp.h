// The packet logic of a simple NTP client (SNTPv4, RFC 4330 and RFC 5905):
// the one request it sends, which answers it takes, and the clock offset and
// round-trip delay they give. Pure and free of sockets, so that it can be
// fuzzed alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zn {

inline constexpr std::size_t kNtpPacketSize = 48;  // header without extensions
inline constexpr const char* kNtpPort = "123";

// An NTP timestamp: seconds since 1900-01-01 00:00 UTC in the high 32 bits
// (the era is not sent; see UnixSecondsInNearestEra), the fraction of a
// second in the low 32 bits.
using NtpTimestamp = std::uint64_t;

// The fields of a packet this client looks at.
struct NtpPacket {
    std::uint8_t leap = 0;     // leap indicator; 3: the server's clock is not synchronised
    std::uint8_t version = 0;  // 1 to 4
    std::uint8_t mode = 0;     // 3 client, 4 server
    std::uint8_t stratum = 0;  // 0: kiss-o'-death; 16 and above: unsynchronised
    std::uint32_t referenceId = 0;
    NtpTimestamp origin = 0, receive = 0, transmit = 0;
};

// A client-mode (3) request of version 4 whose transmit timestamp is
// `transmit`. A random value rather than the PC's clock: the answer must echo
// it, which an off-path sender cannot guess, and it does not tell the PC's
// time to whoever watches.
std::array<std::uint8_t, kNtpPacketSize> EncodeNtpRequest(NtpTimestamp transmit);

// The packet's fields; nothing when fewer than 48 bytes came. Bytes past the
// header (extensions, a MAC) are not read.
std::optional<NtpPacket> DecodeNtpPacket(const std::uint8_t* data, std::size_t size);

// Conversions between NTP timestamps and nanoseconds since 1970-01-01 UTC.
// The seconds are read in the era nearest pcUnixSeconds (the rule of the Time
// Protocol's count); nothing when the instant lies beyond what 64-bit
// nanoseconds hold (the year 2262).
std::optional<std::int64_t> NtpToUnixNs(NtpTimestamp t, std::int64_t pcUnixSeconds);
NtpTimestamp UnixNsToNtp(std::int64_t unixNs);

// How far the server's clock is ahead of ours and how long the exchange took
// on the wire, from our send (t1) and receive (t4) times and the server's
// receive (t2) and transmit (t3) times, all in nanoseconds since 1970:
// offset = ((t2 - t1) + (t3 - t4)) / 2, delay = (t4 - t1) - (t3 - t2).
struct NtpSample {
    std::int64_t offsetNs = 0;
    std::int64_t delayNs = 0;
};
// Nothing when either does not fit in 64 bits.
std::optional<NtpSample> ComputeNtpSample(std::int64_t t1, std::int64_t t2, std::int64_t t3,
                                          std::int64_t t4);

// The longest round-trip delay an answer may show. The offset takes the two
// ways as equally long, so it may be off by up to half the delay; an answer
// that took longer than this is too stale to set a clock by.
inline constexpr std::int64_t kMaxNtpDelayNs = 2000000000;  // 2 s

// What became of a datagram that came back.
enum class NtpStatus {
    Ignored,                // not an answer to our request: keep waiting
    Accepted,               // a time
    Unsynchronised,         // leap indicator 3
    KissOfDeath,            // stratum 0: the server tells us to go away, or why not
    StratumTooHigh,         // stratum 16 or above
    NoTimestamp,            // a zero receive or transmit timestamp
    NotATime,               // a receive or transmit time before the build date or out of range
    EraMismatch,            // receive and transmit times in different eras of the count
    TransmitBeforeReceive,  // the server sent its answer before it had our request
    NegativeDelay,          // the server took longer than the whole round trip
    DelayTooLong,           // the round trip took longer than kMaxNtpDelayNs
};

struct NtpAnswer {
    NtpStatus status = NtpStatus::Ignored;
    NtpSample sample = {};      // Accepted only
    std::string kissCode = {};  // KissOfDeath only: the four letters, see KissCode
    std::uint8_t stratum = 0;   // the answer's, when it was not Ignored
};

// Reads one datagram that came from the server's address and port. Ignored
// unless it is a well-formed server-mode (4) answer of version 1 to 4 that
// echoes `sent` (our request's transmit timestamp) as its origin. t1 and t4
// are our send and receive times (nanoseconds since 1970 on the PC's clock),
// pcUnixSeconds the PC's clock for the era.
// Accepted only when the four times hang together: the server's receive (t2)
// and transmit (t3) times lie after the build date, in one era (or in two
// straight across the count's wrap), t2 <= t3, and the delay
// (t4 - t1) - (t3 - t2) is neither negative nor over kMaxNtpDelayNs. A server
// that lies in one of its times would otherwise move the clock by half the lie.
NtpAnswer ReadNtpAnswer(const std::uint8_t* data, std::size_t size, NtpTimestamp sent,
                        std::int64_t t1, std::int64_t t4, std::int64_t pcUnixSeconds);

// Why an answer was refused, in a few English words for the status line;
// empty for Accepted and Ignored.
std::string NtpRefusalReason(const NtpAnswer& answer);

// The kiss code of a kiss-o'-death: its reference id as four ASCII letters,
// anything but A-Z and 0-9 shown as '?', so that it can go into a status line
// as it is.
std::string KissCode(std::uint32_t referenceId);

// Whether a kiss code asks that this server no longer be asked: RATE (too
// often), DENY and RSTR (access refused).
bool KissStopsAttempts(std::string_view code);

}  // namespace zn
