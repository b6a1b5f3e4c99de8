// Test peers and helpers for the network time client: small Time Protocol
// servers on loopback addresses, each misbehaving in its own way, a time-zone
// switch, and process CPU time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scoped_tz.h"
#include "timesync/nettime.h"

namespace zn::test {

using Bytes = std::vector<unsigned char>;

// 4 007 750 400 seconds since 1900: 2027-01-01 00:00:00 UTC.
inline const Bytes kNewYear2027 = {0xEE, 0xE1, 0x6B, 0x00};

// Tests that exercise the event loop need an application object; one per
// process, made on first use.
inline void EnsureQtApp() {
    static int argc = 1;
    static char name[] = "timesync_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Runs the event loop until `done` holds or ms have passed; whether it holds.
// It sleeps between events, looking every 10 ms.
template <class Pred>
bool RunUntil(Pred done, int ms) {
    QDeadlineTimer deadline(ms);
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done() || deadline.hasExpired()) loop.quit();
    });
    look.start(10);
    loop.exec();
    return done();
}

// What a fetch on the event loop brought, and whether it ended at all.
struct Fetched {
    bool ended = false;
    ServerTime t;
};

// Starts a fetch on the event loop and runs the loop until it has ended
// (within a bound far past every wait of the client).
inline Fetched FetchOnEventLoop(TimeClient& client, const std::string& server) {
    Fetched f;
    client.Fetch(server, PcClockUnixSeconds(), [&f](const ServerTime& t) {
        f.ended = true;
        f.t = t;
    });
    RunUntil([&f] { return f.ended; }, 30000);
    return f;
}

inline double ProcessCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

class Stopwatch {
public:
    double Ms() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// What a server does with the one connection it accepts. `stop` turns true
// when the test is done with the server; a behaviour that holds the
// connection must return soon after.
using Behaviour = std::function<void(int client, const std::atomic<bool>& stop)>;

// Sleeps up to ms, returning early when the test is done.
inline void Pause(int ms, const std::atomic<bool>& stop) {
    for (int waited = 0; waited < ms && !stop; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

inline void SendAll(int client, const Bytes& bytes) {
    if (!bytes.empty()) ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

inline Behaviour SendThenClose(Bytes bytes) {
    return [bytes](int client, const std::atomic<bool>&) { SendAll(client, bytes); };
}

// Sends, then keeps the connection open without reading or closing, even
// after the client's shutdown, until the test ends.
inline Behaviour SendThenHold(Bytes bytes) {
    return [bytes](int client, const std::atomic<bool>& stop) {
        SendAll(client, bytes);
        while (!stop) Pause(100, stop);
    };
}

// One byte every intervalMs, then holds the connection.
inline Behaviour Drip(Bytes bytes, int intervalMs) {
    return [bytes, intervalMs](int client, const std::atomic<bool>& stop) {
        for (const unsigned char b : bytes) {
            Pause(intervalMs, stop);
            SendAll(client, {b});
        }
        while (!stop) Pause(100, stop);
    };
}

// Sends the prefix, then bytes without end until the client goes away.
inline Behaviour Endless(Bytes prefix) {
    return [prefix](int client, const std::atomic<bool>& stop) {
        SendAll(client, prefix);
        const std::vector<unsigned char> chunk(1024, 0x5A);
        while (!stop) {
            pollfd p{client, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
                errno != EAGAIN)
                return;
        }
    };
}

// Sends, then resets the connection a little later (not before the client
// has seen its connect succeed).
inline Behaviour SendThenReset(Bytes bytes) {
    return [bytes](int client, const std::atomic<bool>& stop) {
        SendAll(client, bytes);
        Pause(300, stop);
        const linger abort{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    };
}

// A TCP server on address:port that accepts one connection and runs a
// behaviour on it, in a thread of its own.
class FakeServer {
public:
    FakeServer(const std::string& address, int port, Behaviour behaviour, int backlog = 4)
        : behaviour_(std::move(behaviour)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(static_cast<std::uint16_t>(port));
        sa.sin_addr.s_addr = ::inet_addr(address.c_str());
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
            ::listen(listener_, backlog) != 0) {
            ::close(listener_);
            throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
        }
        if (behaviour_) thread_ = std::thread([this] { Serve(); });
    }
    ~FakeServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            behaviour_(client, stop_);
            ::close(client);
            return;
        }
    }

    int listener_ = -1;
    Behaviour behaviour_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace zn::test
