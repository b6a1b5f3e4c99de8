// The time-service driver against systemd-timedated as python3-dbusmock
// plays it, on a private bus of this test's own: the call it makes, how each
// answer reads in the status line, and that a silent service neither stops
// the event loop nor keeps it waiting past the bound. The machine's own buses
// are never reached: the system bus address is pointed at the private bus
// before anything, and the process gives up the right to set the clock.
#include "timesync/timedated.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/no_clock_right.h"
#include "timesync/systemclock.h"

namespace zn {
using zn::test::GiveUpTheRightToSetTheClock;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kTimedated = QStringLiteral("org.freedesktop.timedate1");
const QString kObject = QStringLiteral("/org/freedesktop/timedate1");
constexpr int kStartMs = 20000;  // bound on starting the bus and the mock

// Runs events until `done` holds or ms have passed; whether it holds.
template <class Pred>
bool WaitFor(Pred done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// The answer of a call that ends from the event loop, waited for with a
// bound far past the drivers' own; NoAnswer when none came.
template <class Start>
std::error_code Answer(Start start) {
    std::optional<std::error_code> answer;
    start([&answer](std::error_code e) { answer = e; });
    if (!WaitFor([&answer] { return answer.has_value(); }, 30000))
        return TimeServiceError::NoAnswer;
    return *answer;
}
std::error_code SetTimeAndWait(SystemClock& clock, const timespec& utc) {
    return Answer([&](SystemClock::Done done) { clock.SetTimeThen(utc, std::move(done)); });
}
std::error_code SyncAndWait(SystemClock& clock) {
    return Answer([&](SystemClock::Done done) { clock.SyncWithTimeSyncThen(std::move(done)); });
}

// A driver that has no right to set the clock, as the kernel answers then.
class NoRightClock final : public SystemClock {
public:
    std::error_code SetTime(const timespec&) override {
        ++calls;
        return std::make_error_code(std::errc::operation_not_permitted);
    }
    int calls = 0;
};

std::int64_t RealtimeUs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return MicrosecondsOf(now);
}

class TimedatedTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(GiveUpTheRightToSetTheClock());
        if (!QFileInfo::exists(kPython) || QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return;
        bus_ = new QProcess;
        bus_->start(QStringLiteral("dbus-daemon"),
                    {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!bus_->waitForStarted(kStartMs)) return;
        if (!WaitFor([] { return bus_->canReadLine(); }, kStartMs)) return;
        address_ = QString::fromUtf8(bus_->readLine()).trimmed();
        // Whatever the code under test asks for as the system bus is ours.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
        control_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("timedated-test-control")));
    }
    static void TearDownTestSuite() {
        control_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("timedated-test-control"));
        if (bus_) {
            bus_->kill();
            bus_->waitForFinished(kStartMs);
            delete bus_;
            bus_ = nullptr;
        }
    }

    void SetUp() override {
        if (address_.isEmpty() || !control_->isConnected())
            GTEST_SKIP() << "needs dbus-daemon and python3-dbusmock (./dev.sh test installs them)";
        mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", address_);
        mock_.setProcessEnvironment(env);
        mock_.start(kPython, {"-m", "dbusmock", "--system", "--template", "timedated"});
        ASSERT_TRUE(WaitFor([] { return TimedatedServed(); }, kStartMs))
            << "python3-dbusmock's timedated did not come up";
    }
    void TearDown() override {
        if (mock_.state() == QProcess::NotRunning) return;
        mock_.kill();
        mock_.waitForFinished(kStartMs);
        // The name goes with the process; the next test's mock takes it anew.
        EXPECT_TRUE(WaitFor([] { return !TimedatedServed(); }, kStartMs));
    }

    static bool TimedatedServed() {
        return control_->interface()->isServiceRegistered(kTimedated).value();
    }

    // Replaces the mock's SetTime with one running `code` (python) and
    // answering with `outSignature`.
    static void MockSetTime(const QString& code, const QString& outSignature = {}) {
        QDBusMessage add = QDBusMessage::createMethodCall(kTimedated, kObject,
                                                          "org.freedesktop.DBus.Mock", "AddMethod");
        add << kTimedated << "SetTime"
            << "xbb" << outSignature << code;
        const QDBusMessage reply = control_->call(add);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    struct SetTimeCall {
        qint64 usecUtc;
        bool relative;
        bool interactive;
    };
    // The arguments of every call of `method` a mock has recorded, oldest first.
    static std::vector<QVariantList> RecordedCalls(const QString& service, const QString& object,
                                                   const QString& method) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, object, "org.freedesktop.DBus.Mock", "GetMethodCalls");
        get << method;
        const QDBusMessage reply = control_->call(get);
        std::vector<QVariantList> calls;
        if (reply.type() != QDBusMessage::ReplyMessage) return calls;
        const auto arg = reply.arguments().at(0).value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            qulonglong when = 0;
            QVariantList args;
            arg.beginStructure();
            arg >> when;
            arg.beginArray();
            while (!arg.atEnd()) {
                QDBusVariant v;
                arg >> v;
                args << v.variant();
            }
            arg.endArray();
            arg.endStructure();
            calls.push_back(args);
        }
        arg.endArray();
        return calls;
    }
    // The SetTime calls the mock has recorded, oldest first.
    static std::vector<SetTimeCall> SetTimeCalls() {
        std::vector<SetTimeCall> calls;
        for (const QVariantList& args : RecordedCalls(kTimedated, kObject, "SetTime"))
            if (args.size() == 3)
                calls.push_back({args[0].toLongLong(), args[1].toBool(), args[2].toBool()});
        return calls;
    }

    static inline QProcess* bus_ = nullptr;
    static inline QString address_;
    static inline std::unique_ptr<QDBusConnection> control_;
    QProcess mock_;
};

// The driver asks for the instant it was given, to the microsecond, absolute
// and with the user's authorisation allowed; the mock's plain return is
// success.
TEST_F(TimedatedTest, AsksForTheInstantAbsoluteAndInteractive) {
    TimedatedClock clock(address_.toStdString(), 5000);
    const timespec target{1798806615, 123456789};
    EXPECT_FALSE(SetTimeAndWait(clock, target));
    const std::vector<SetTimeCall> calls = SetTimeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].usecUtc, 1798806615123457);  // rounded to the nearest µs
    EXPECT_FALSE(calls[0].relative);
    EXPECT_TRUE(calls[0].interactive);
    // The blocking form, for tools without an event loop, asks the same.
    EXPECT_FALSE(clock.SetTime(target));
    ASSERT_EQ(SetTimeCalls().size(), 2u);
    EXPECT_EQ(SetTimeCalls()[1].usecUtc, 1798806615123457);
}

// Without the right, the real driver's way goes to the service, with the
// instant moved on by the time the refused try took, never before it.
TEST_F(TimedatedTest, FallsBackToTheServiceWithoutTheRight) {
    NoRightClock direct;
    TimedatedClock service(address_.toStdString(), 5000);
    ClockWithServiceFallback clock(direct, service);
    // The instant an NTP offset of +2.5 s names at the moment of the call.
    const std::int64_t before = RealtimeUs();
    timespec target{};
    ::clock_gettime(CLOCK_REALTIME, &target);
    target.tv_sec += 2;
    target.tv_nsec += 500000000;
    if (target.tv_nsec >= 1000000000) {
        target.tv_nsec -= 1000000000;
        ++target.tv_sec;
    }
    EXPECT_FALSE(SetTimeAndWait(clock, target));
    const std::int64_t after = RealtimeUs();
    EXPECT_EQ(direct.calls, 1);
    const std::vector<SetTimeCall> calls = SetTimeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0].usecUtc, MicrosecondsOf(target));
    EXPECT_GE(calls[0].usecUtc, before + 2500000);
    EXPECT_LE(calls[0].usecUtc, after + 2500000);
}

// Each way the service says no, in the status line's words.
TEST_F(TimedatedTest, EachRefusalNamedInTheStatusLine) {
    struct Case {
        const char* errorName;
        const char* reason;
    };
    const Case cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", "not authorised"},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", "not authorised"},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "not authorised"},
        {"org.freedesktop.timedate1.AutomaticTimeSyncEnabled", "the system keeps its clock by NTP"},
        {"org.freedesktop.DBus.Error.ServiceUnknown", "no time service"},
        {"org.freedesktop.DBus.Error.NoReply", "the time service did not answer"},
        {"org.freedesktop.timedate1.SomethingElse", "the time service refused"},
    };
    TimedatedClock clock(address_.toStdString(), 5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorName);
        MockSetTime(QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')")
                        .arg(QString::fromLatin1(c.errorName)));
        const std::error_code error = SetTimeAndWait(clock, timespec{1798806615, 0});
        EXPECT_EQ(ClockSetFailureReason(error), c.reason);
    }
    // Every one of them was asked.
    EXPECT_EQ(SetTimeCalls().size(), std::size(cases));
}

// An answer is success only when it is the plain (empty) return that
// timedated gives, from the connection that holds timedated's name.
TEST_F(TimedatedTest, OnlyTimedatedsOwnPlainReturnIsSuccess) {
    struct Case {
        const char* name;
        const char* code;
        const char* outSignature;
        const char* reason;  // empty: success
    };
    const Case cases[] = {
        {"plain return", "", "", ""},
        {"a value instead", "ret = 'done'", "s", "the time service gave an unexpected answer"},
        {"two values instead", "ret = (True, 1)", "bi",
         "the time service gave an unexpected answer"},
        // The mock lets go of timedated's name before it answers: its answer
        // then comes from a connection that is not timedated. (Last: nobody
        // serves the name after it.)
        {"from a connection without the name",
         "self.connection.release_name('org.freedesktop.timedate1')", "",
         "the answer did not come from the time service"},
    };
    TimedatedClock clock(address_.toStdString(), 5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MockSetTime(QString::fromLatin1(c.code), QString::fromLatin1(c.outSignature));
        const std::error_code error = SetTimeAndWait(clock, timespec{1798806615, 0});
        EXPECT_EQ(error ? ClockSetFailureReason(error) : std::string(), c.reason);
    }
}

// A bus on which nobody serves timedated, and no bus at all.
TEST_F(TimedatedTest, NoServiceAndNoBus) {
    mock_.kill();
    mock_.waitForFinished(kStartMs);
    ASSERT_TRUE(WaitFor([] { return !TimedatedServed(); }, kStartMs));
    TimedatedClock noService(address_.toStdString(), 5000);
    EXPECT_EQ(ClockSetFailureReason(SetTimeAndWait(noService, timespec{1798806615, 0})),
              "no time service");

    const std::string nowhere = "unix:path=/nonexistent/zonaria-test-bus";
    TimedatedClock noBus(nowhere, 5000);
    EXPECT_EQ(SetTimeAndWait(noBus, timespec{1798806615, 0}), TimeServiceError::NoTimeService);
}

// A service that never answers: the wait ends at its bound, and timers go on
// firing meanwhile.
TEST_F(TimedatedTest, SilentServiceIsBoundedAndTheLoopRuns) {
    MockSetTime(QStringLiteral("time.sleep(4)"));
    TimedatedClock clock(address_.toStdString(), 1000);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    QElapsedTimer elapsed;
    elapsed.start();
    std::optional<std::error_code> answer;
    clock.SetTimeThen(timespec{1798806615, 0}, [&answer](std::error_code e) { answer = e; });
    // The call returns at once: the answer comes from the event loop.
    EXPECT_LT(elapsed.elapsed(), 500);
    EXPECT_FALSE(answer);
    ASSERT_TRUE(WaitFor([&answer] { return answer.has_value(); }, 30000));
    const qint64 ms = elapsed.elapsed();
    EXPECT_EQ(ClockSetFailureReason(*answer), "the time service did not answer");
    EXPECT_GE(ms, 900);  // the bus's own time-out timer may be coarse, up to 5 % early
    EXPECT_LT(ms, 3500);
    EXPECT_GE(ticks, 5);
}

// systemd-timesyncd's side, where chrony's tool is missing: whether it runs
// is whether its name is held on the bus; synchronising asks systemd to
// restart it, interactive as SetTime, and its refusals read as SetTime's.
class TimeSyncTest : public TimedatedTest {
protected:
    // Starts python3-dbusmock holding `name` (a template's, or a bare object).
    static void StartMock(QProcess& mock, const QStringList& args, const QString& name) {
        mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", address_);
        mock.setProcessEnvironment(env);
        mock.start(kPython, QStringList{"-m", "dbusmock", "--system"} + args);
        ASSERT_TRUE(WaitFor(
            [&name] { return control_->interface()->isServiceRegistered(name).value(); }, kStartMs))
            << name.toStdString() << " did not come up";
    }
    static void Stop(QProcess& mock) {
        mock.kill();
        mock.waitForFinished(kStartMs);
    }
    // Gives the systemd mock a RestartUnit that runs `code` (python).
    static void MockRestartUnit(const QString& code) {
        QDBusMessage add = QDBusMessage::createMethodCall(kSystemd, kSystemdObject,
                                                          "org.freedesktop.DBus.Mock", "AddMethod");
        add << "org.freedesktop.systemd1.Manager"
            << "RestartUnit"
            << "ss"
            << "o" << code;
        const QDBusMessage reply = control_->call(add);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // The arguments of every RestartUnit call the mock has recorded.
    static std::vector<QStringList> RestartCalls() {
        std::vector<QStringList> calls;
        for (const QVariantList& args : RecordedCalls(kSystemd, kSystemdObject, "RestartUnit")) {
            QStringList words;
            for (const QVariant& a : args) words << a.toString();
            calls.push_back(words);
        }
        return calls;
    }

    static inline const QString kSystemd = QStringLiteral("org.freedesktop.systemd1");
    static inline const QString kSystemdObject = QStringLiteral("/org/freedesktop/systemd1");
    static inline const QString kTimeSync = QStringLiteral("org.freedesktop.timesync1");
};

TEST_F(TimeSyncTest, RunsWhileItsNameIsHeld) {
    TimedatedClock clock(address_.toStdString(), 5000);
    EXPECT_FALSE(clock.TimeSyncRuns());
    QProcess timesyncd;
    StartMock(timesyncd,
              {kTimeSync, "/org/freedesktop/timesync1", "org.freedesktop.timesync1.Manager"},
              kTimeSync);
    EXPECT_TRUE(clock.TimeSyncRuns());
    // The real driver asks the same service.
    NoRightClock direct;
    ClockWithServiceFallback fallback(direct, clock);
    EXPECT_TRUE(fallback.TimeSyncRuns());
    Stop(timesyncd);
    EXPECT_TRUE(WaitFor([&clock] { return !clock.TimeSyncRuns(); }, kStartMs));

    TimedatedClock noBus("unix:path=/nonexistent/zonaria-test-bus", 5000);
    EXPECT_FALSE(noBus.TimeSyncRuns());
    EXPECT_FALSE(RefusingSystemClock().TimeSyncRuns());
}

TEST_F(TimeSyncTest, RestartsTimesyncdAndNamesEachRefusal) {
    TimedatedClock clock(address_.toStdString(), 5000);
    // Nobody to restart it.
    EXPECT_EQ(ClockSetFailureReason(SyncAndWait(clock)), "no time service");

    QProcess systemd;
    StartMock(systemd, {"--template", "systemd"}, kSystemd);
    MockRestartUnit(QStringLiteral("ret = '/org/freedesktop/systemd1/job/1'"));
    EXPECT_FALSE(SyncAndWait(clock));
    const std::vector<QStringList> calls = RestartCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (QStringList{"systemd-timesyncd.service", "replace"}));

    struct Case {
        const char* errorName;
        const char* reason;
    };
    const Case cases[] = {
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", "not authorised"},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "not authorised"},
        {"org.freedesktop.systemd1.NoSuchUnit", "the time service refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorName);
        MockRestartUnit(QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')")
                            .arg(QString::fromLatin1(c.errorName)));
        EXPECT_EQ(ClockSetFailureReason(SyncAndWait(clock)), c.reason);
    }
    EXPECT_EQ(SyncAndWait(RefusingSystemClock()), std::errc::operation_not_supported);
    Stop(systemd);
}

}  // namespace
}  // namespace zn
