// How long the time service takes to answer, against python3-dbusmock's
// timedated and systemd on a private bus of the benchmark's own: a SetTime
// round trip (the part of a clock update that is not the network), the
// restart of timesyncd, and the question whether timesyncd runs, which the
// settings dialog asks as it opens where chrony is missing. The machine's
// own buses are never reached, and the process gives up the right to set
// the clock first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "tests/support/no_clock_right.h"
#include "timesync/timedated.h"

namespace {

using namespace zn;

constexpr int kStartMs = 20000;

template <class Pred>
bool WaitFor(Pred done) {
    QDeadlineTimer deadline(kStartMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// A private bus with the two mocks on it, for the life of the benchmark.
class MockServices {
public:
    MockServices() {
        bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!bus_.waitForStarted(kStartMs) || !WaitFor([this] { return bus_.canReadLine(); }))
            Fail("dbus-daemon did not start");
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
        control_ = QDBusConnection::connectToBus(address_, "timedated-bench-control");
        Start(timedated_, {"--template", "timedated"}, "org.freedesktop.timedate1");
        Start(systemd_, {"--template", "systemd"}, "org.freedesktop.systemd1");
        QDBusMessage add =
            QDBusMessage::createMethodCall("org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                           "org.freedesktop.DBus.Mock", "AddMethod");
        add << "org.freedesktop.systemd1.Manager"
            << "RestartUnit"
            << "ss"
            << "o"
            << "ret = '/org/freedesktop/systemd1/job/1'";
        if (control_.call(add).type() != QDBusMessage::ReplyMessage) Fail("no RestartUnit");
    }
    ~MockServices() {
        for (QProcess* p : {&systemd_, &timedated_, &bus_}) {
            p->kill();
            p->waitForFinished(kStartMs);
        }
    }
    std::string Address() const { return address_.toStdString(); }

private:
    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "timedated_bench: %s\n", why);
        std::exit(1);
    }
    void Start(QProcess& mock, const QStringList& args, const QString& name) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", address_);
        mock.setProcessEnvironment(env);
        mock.start("/usr/bin/python3", QStringList{"-m", "dbusmock", "--system"} + args);
        if (!WaitFor([&] { return control_.interface()->isServiceRegistered(name).value(); }))
            Fail("python3-dbusmock did not come up");
    }

    QProcess bus_, timedated_, systemd_;
    QString address_;
    QDBusConnection control_{QString()};
};

MockServices& Services() {
    // Nothing here sets the clock; the right goes anyway, before any service starts.
    if (!zn::test::GiveUpTheRightToSetTheClock()) {
        std::fprintf(stderr, "timedated_bench: cannot give up the right to set the clock\n");
        std::exit(1);
    }
    static MockServices services;
    return services;
}

void BM_SetTimeRoundTrip(benchmark::State& state) {
    TimedatedClock clock(Services().Address(), 5000);
    for (auto _ : state)
        if (clock.SetTime(timespec{1798806615, 0})) state.SkipWithError("SetTime refused");
}
BENCHMARK(BM_SetTimeRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

void BM_RestartTimesyncd(benchmark::State& state) {
    TimedatedClock clock(Services().Address(), 5000);
    for (auto _ : state)
        if (clock.SyncWithTimeSync()) state.SkipWithError("RestartUnit refused");
}
BENCHMARK(BM_RestartTimesyncd)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

void BM_TimeSyncRunsQuery(benchmark::State& state) {
    TimedatedClock clock(Services().Address(), 5000);
    for (auto _ : state) benchmark::DoNotOptimize(clock.TimeSyncRuns());
}
BENCHMARK(BM_TimeSyncRunsQuery)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

}  // namespace
