// The network time client: fetches the time from a Time Protocol (RFC 868)
// server over TCP port 37 and sets the PC's clock through a SystemClock.
//
// Everything runs on the program's one thread. While it waits for the server
// the client keeps the event loop going (timers, paints, clicks are handled,
// nested inside the fetch) but sleeps in it between events, so a slow server
// costs no processor time. Without an event dispatcher on the calling thread
// (a command-line tool, a test without a Qt application) the waits simply
// sleep on the socket.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "core/datetime.h"

namespace zn {

class SystemClock;

// The socket value of "no socket" (all bits set).
inline constexpr int kNoSocket = -1;

// The byte of one timed read with its flags: TimedOut is set when the
// time-out had passed at the last test, ReadFailed when the last receive
// reported an error, Closed when the peer had closed its side instead of
// sending.
struct ByteRead {
    std::uint8_t value = 0;
    bool TimedOut = false;
    bool ReadFailed = false;
    bool Closed = false;
    // When the receive that brought the byte returned (MonotonicClockNs).
    std::int64_t receivedNs = 0;
};

// A local time with the offset it was made with: the server's time as a fetch
// hands it on, or a reading of the PC's clock. In the hour that repeats when
// daylight saving ends a local time names two instants; the offset says which.
struct ZonedTime {
    TDateTime local = 0.0;  // local time; 0.0: no usable time came
    // Seconds to add to `local` to get UTC: positive west of Greenwich, as
    // PcUtcOffset, e.g. -7200 for 02:30 CEST and -3600 for 02:30 CET.
    std::int32_t utcOffsetSeconds = 0;
};
// The server's time as a fetch hands it on. An NTP server's answer also gives
// how far the server's clock is ahead of the PC's, to the nanosecond: the
// clock is then set to the PC's clock plus that offset at the moment it is
// set, where `local` (a date-time double) would carry only about 10 µs.
struct ServerTime : ZonedTime {
    ServerTime() = default;
    ServerTime(TDateTime local, std::int32_t utcOffsetSeconds)
        : ZonedTime{local, utcOffsetSeconds} {}
    ServerTime(const ZonedTime& t) : ZonedTime(t) {}  // a Time Protocol answer

    std::optional<std::int64_t> clockOffsetNs;  // NTP only
    // Time Protocol only: when the answer's last byte came (MonotonicClockNs). The
    // time read is that of this moment, and goes stale in the waits after it.
    std::optional<std::int64_t> readNs;
    // NTP only: the code of a kiss-o'-death answer (four letters, see KissCode).
    std::string kissCode;
    // When no usable time came: why, in a few English words for the status
    // line; empty when there is nothing more to say than that.
    std::string failure;
};

// The PC's clock now: its local time and the offset in force.
ZonedTime PcClockNow();
// Seconds since 1970-01-01 UTC on the PC's clock now.
std::int64_t PcClockUnixSeconds();

// The server's time from `server`: "ntp:HOST" or "ntp:HOST:PORT" asks an NTP
// server over UDP (port 123 by default, see ntpclient.h); a bare "HOST" or
// "HOST:PORT" the Time Protocol over TCP (port 37 by default). An IPv6
// literal goes in brackets ("[::1]:37"). On any failure (no connection, a short or timed-out
// answer, an answer that names no time or one before the build date) `local`
// is 0.0. The answer's count is read in the era nearest the PC's clock
// (pcUnixSeconds, seconds since 1970 UTC), see DecodeTimeReply.
ServerTime GetServerTime(const std::string& server,
                         std::int64_t pcUnixSeconds = PcClockUnixSeconds());

// The instant unixSeconds (seconds since 1970-01-01 UTC) as PC local time,
// under the offset the PC's time zone has at that instant; LocalTimeAtMs the
// same to the millisecond.
ServerTime ServerTimeAt(std::int64_t unixSeconds);
ZonedTime LocalTimeAtMs(std::int64_t unixMs);

// The instant a zoned time names, to the millisecond; nothing when its local
// time is not a finite date-time within a million years of 1970.
std::optional<timespec> InstantOf(const ZonedTime& t);

// The whole seconds since 1970-01-01 UTC of the instant t names; 0 when it
// names none.
std::int64_t UnixSecondsOf(const ZonedTime& t);

// Seconds from the instant `from` names to the one `to` names. Local times
// alone would be an hour off whenever the two lie on different sides of a
// change of offset.
double SecondsBetween(const ZonedTime& from, const ZonedTime& to);

// The monotonic clock in nanoseconds: what the time gone since an answer came
// is measured on, whatever happens to the PC's clock meanwhile.
std::int64_t MonotonicClockNs();

// The Time Protocol sends whole seconds, cutting off a fraction of 0 to 1 s:
// half a second is the best guess of what was cut.
inline constexpr std::int64_t kWholeSecondGuessNs = 500'000'000;

// The server's time at monotonicNowNs. A Time Protocol answer (one with
// readNs) is the instant read, plus the time gone since it was read, plus
// kWholeSecondGuessNs, with the offset in force then and without readNs; any
// other answer is returned as it is (an NTP answer's offset holds whenever it
// is applied).
ServerTime ServerTimeNow(const ServerTime& t, std::int64_t monotonicNowNs = MonotonicClockNs());

// Sets the PC's clock through `clock` to the server's time now
// (ServerTimeNow). Empty when it was set, else why not: the system's error
// (EPERM: no right to set the clock), or EINVAL for a t that names no
// instant. The caller passes a value from GetServerTime whose local time is
// not 0.0.
std::error_code SetPcClock(const ServerTime& t, SystemClock& clock);

// The longest the NTP client waits for its answer.
inline constexpr std::uint32_t kReadTimeoutMs = 4000;

// The longest the Time Protocol's whole answer may take, from the first wait
// for a byte to the fourth byte: a server that drips its bytes just inside a
// per-byte time-out must not hold the fetch for four of them.
inline constexpr std::uint32_t kAnswerTimeoutMs = 4000;

// The tick count behind every wait (see SetTickSource), and the whole
// milliseconds certainly gone since `start` on it.
std::uint32_t WaitTicks();
std::uint32_t WaitElapsedSince(std::uint32_t start);

// Sleeps in the event loop, handling events, until one was handled, `socket`
// is readable, or ms have passed; without an event loop, on the socket alone.
void WaitForReadable(int socket, std::uint32_t ms);

// Sleeps in the event loop, handling events, until one was handled or ms have
// passed; without an event loop, for ms.
void WaitForEvents(std::uint32_t ms);

// Bookkeeping of the socket layer's start. There is nothing to start on
// Linux, but the steps and their waits are kept: a stop lasts about 200 ms.
bool StartWinsock();
bool StopWinsock();
bool WinsockStarted();

// A connected TCP socket (non-blocking, close-on-exec) to host:port, or
// kNoSocket. A dotted IPv4 address or an IPv6 literal is used as it is;
// anything else is looked up as an IPv4 host name (see ResolveHost). The connect gives up after
// ConnectTimeoutMs, servicing events meanwhile.
int OpenTcpConnection(const std::string& host, const std::string& port);

// Reads one byte, waiting at most `timeout` milliseconds from the call. A
// receive that returns 0 (the peer closed its side) ends the read at once,
// with Closed: no byte can come any more.
ByteRead ReadByteTimed(int socket, std::uint32_t timeout);

// Shuts the connection down, waits a second, drops what the server still sends
// (at most kMaxDrainBytes, for at most kMaxDrainMs) and closes the socket.
void CloseConnection(int socket);
inline constexpr std::uint32_t kMaxDrainBytes = 4096;
inline constexpr std::uint32_t kMaxDrainMs = 1000;

// Waits at least ms milliseconds, handling every event that comes meanwhile;
// handles pending events at least once.
void WaitWithMessages(std::uint32_t ms);

// Handles the events that are pending now, without waiting. (Qt cannot take a
// single event off its queue; one pass over the pending ones stands in.)
void PumpOneMessage();

// The longest a connect may take before it counts as failed: the time after
// which Windows gives up on an unanswered connect.
inline constexpr std::uint32_t kDefaultConnectTimeoutMs = 21000;
std::uint32_t ConnectTimeoutMs();
void SetConnectTimeoutMs(std::uint32_t ms);

// Replaces the millisecond tick count behind every wait and time-out (tests
// move it past 2^31 or the 2^32 wrap); an empty function restores
// GetTickCount.
void SetTickSource(std::function<std::uint32_t()> source);

}  // namespace zn
