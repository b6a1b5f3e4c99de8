#include "timesync/timedated.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>

namespace zn {

namespace {

constexpr const char* kService = "org.freedesktop.timedate1";
constexpr const char* kObject = "/org/freedesktop/timedate1";
constexpr const char* kInterface = "org.freedesktop.timedate1";
constexpr const char* kConnectionName = "zonaria-timedated";

class TimeServiceErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "time service"; }
    // The words the status line gives in brackets.
    std::string message(int e) const override {
        switch (static_cast<TimeServiceError>(e)) {
            case TimeServiceError::NotAuthorised:
                return "not authorised";
            case TimeServiceError::AutomaticTimeSync:
                return "the system keeps its clock by NTP";
            case TimeServiceError::NoTimeService:
                return "no time service";
            case TimeServiceError::NoAnswer:
                return "the time service did not answer";
            case TimeServiceError::UnexpectedAnswer:
                return "the time service gave an unexpected answer";
            case TimeServiceError::ForeignAnswer:
                return "the answer did not come from the time service";
            case TimeServiceError::Refused:
                break;
        }
        return "the time service refused";
    }
};

std::int64_t MonotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// A connection to the bus, made anew when the last one failed or was lost
// (the system bus may come up after the program).
QDBusConnection ConnectToBus(const std::string& address) {
    const QString name = address.empty() ? QString::fromLatin1(kConnectionName)
                                         : QString::fromLatin1(kConnectionName) + QLatin1Char('@') +
                                               QString::fromStdString(address);
    {
        QDBusConnection existing(name);
        if (existing.isConnected()) return existing;
    }
    QDBusConnection::disconnectFromBus(name);
    return address.empty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, name)
                           : QDBusConnection::connectToBus(QString::fromStdString(address), name);
}

// The unique name of the connection that holds `name` on the bus; empty when
// nobody does or the bus does not say.
QString OwnerOf(QDBusConnection& bus, const QString& name) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << name;
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kBusQueryTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) return {};
    return answer.arguments().front().toString();
}

}  // namespace

const std::error_category& TimeServiceCategory() {
    static const TimeServiceErrorCategory category;
    return category;
}

std::error_code make_error_code(TimeServiceError e) {
    return {static_cast<int>(e), TimeServiceCategory()};
}

std::error_code TimeServiceErrorFromDBus(const std::string& errorName) {
    if (errorName.empty()) return {};
    struct Entry {
        const char* name;
        TimeServiceError error;
    };
    static constexpr Entry kErrors[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", TimeServiceError::NotAuthorised},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", TimeServiceError::NotAuthorised},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
         TimeServiceError::NotAuthorised},
        {"org.freedesktop.timedate1.AutomaticTimeSyncEnabled", TimeServiceError::AutomaticTimeSync},
        {"org.freedesktop.DBus.Error.ServiceUnknown", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.Disconnected", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.NoServer", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.UnknownObject", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.UnknownInterface", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.UnknownMethod", TimeServiceError::NoTimeService},
        {"org.freedesktop.DBus.Error.NoReply", TimeServiceError::NoAnswer},
        {"org.freedesktop.DBus.Error.Timeout", TimeServiceError::NoAnswer},
        {"org.freedesktop.DBus.Error.TimedOut", TimeServiceError::NoAnswer},
    };
    for (const Entry& e : kErrors)
        if (errorName == e.name) return e.error;
    // The bus could not start the service (activation failed).
    if (errorName.rfind("org.freedesktop.DBus.Error.Spawn.", 0) == 0)
        return TimeServiceError::NoTimeService;
    return TimeServiceError::Refused;
}

std::int64_t MicrosecondsOf(const timespec& utc) {
    return std::int64_t{utc.tv_sec} * 1000000 + (utc.tv_nsec + 500) / 1000;
}

TimedatedClock::TimedatedClock(std::string busAddress, std::uint32_t answerTimeoutMs)
    : busAddress_(std::move(busAddress)), answerTimeoutMs_(answerTimeoutMs) {}

namespace {

// The SetTime call for the instant utc; nothing when timedated's 64-bit count
// of microseconds holds no such instant.
std::optional<QDBusMessage> SetTimeCall(const timespec& utc) {
    if (utc.tv_sec > INT64_MAX / 1000000 - 1 || utc.tv_sec < INT64_MIN / 1000000 + 1)
        return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kObject),
                                       QString::fromLatin1(kInterface), QStringLiteral("SetTime"));
    // Absolute (relative false); interactive, so that polkit has the desktop's
    // agent ask the user for the password rather than refuse outright.
    call << static_cast<qint64>(MicrosecondsOf(utc)) << false << true;
    return call;
}

QDBusMessage RestartTimeSyncCall() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("RestartUnit"));
    call << QString::fromLatin1(kTimeSyncUnit) << QStringLiteral("replace");
    return call;
}

// What the answer to `call` on the bus at busAddress says.
std::error_code Judge(const std::string& busAddress, const QDBusPendingCall& pending,
                      const QDBusMessage& call, const char* signature) {
    if (!pending.isFinished()) return TimeServiceError::NoAnswer;
    if (pending.isError()) return TimeServiceErrorFromDBus(pending.error().name().toStdString());
    // The answer is matched to the call by its serial alone; only the
    // service's own plain return counts as done. The owner is asked after
    // the answer: the bus may have started the service for this very call.
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String(signature))
        return TimeServiceError::UnexpectedAnswer;
    QDBusConnection bus = ConnectToBus(busAddress);
    if (reply.service().isEmpty() || reply.service() != OwnerOf(bus, call.service()))
        return TimeServiceError::ForeignAnswer;
    return {};
}

}  // namespace

std::error_code TimedatedClock::SetTime(const timespec& utc) {
    std::optional<QDBusMessage> call = SetTimeCall(utc);
    if (!call) return std::make_error_code(std::errc::invalid_argument);
    return Ask(*call, "");  // SetTime returns nothing
}

void TimedatedClock::SetTimeThen(const timespec& utc, Done done) {
    std::optional<QDBusMessage> call = SetTimeCall(utc);
    if (!call) return done(std::make_error_code(std::errc::invalid_argument));
    AskThen(*call, "", std::move(done));
}

std::optional<QDBusPendingCall> TimedatedClock::Send(QDBusMessage& call) {
    QDBusConnection bus = ConnectToBus(busAddress_);
    if (!bus.isConnected()) return std::nullopt;
    call.setInteractiveAuthorizationAllowed(true);
    const int callTimeout = static_cast<int>(std::min<std::uint32_t>(answerTimeoutMs_, INT_MAX));
    return bus.asyncCall(call, callTimeout);
}

std::error_code TimedatedClock::Ask(QDBusMessage call, const char* signature) {
    std::optional<QDBusPendingCall> pending = Send(call);
    if (!pending) return TimeServiceError::NoTimeService;
    pending->waitForFinished();  // bounded by the call's own time-out
    return Judge(busAddress_, *pending, call, signature);
}

// The answer, or the bound, whichever comes first, ends the call: the watcher
// and its timer go, and `done` hears of it once.
void TimedatedClock::AskThen(QDBusMessage call, const char* signature, Done done) {
    std::optional<QDBusPendingCall> pending = Send(call);
    if (!pending) return done(TimeServiceError::NoTimeService);
    auto* watcher = new QDBusPendingCallWatcher(*pending);
    auto* bound = new QTimer(watcher);
    bound->setSingleShot(true);
    auto shared = std::make_shared<Done>(std::move(done));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [address = busAddress_, watcher, bound, call, signature, shared] {
                         bound->stop();
                         watcher->disconnect();
                         watcher->deleteLater();
                         (*shared)(Judge(address, *watcher, call, signature));
                     });
    QObject::connect(bound, &QTimer::timeout, watcher, [watcher, shared] {
        watcher->disconnect();
        watcher->deleteLater();
        (*shared)(TimeServiceError::NoAnswer);
    });
    bound->start(static_cast<int>(std::min<std::uint32_t>(answerTimeoutMs_, INT_MAX)));
}

bool TimedatedClock::TimeSyncRuns() {
    QDBusConnection bus = ConnectToBus(busAddress_);
    if (!bus.isConnected()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << QString::fromLatin1(kTimeSyncBusName);
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kBusQueryTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().size() == 1 &&
           answer.arguments().front().toBool();
}

std::error_code TimedatedClock::SyncWithTimeSync() {
    return Ask(RestartTimeSyncCall(), "o");  // the job's object path
}

void TimedatedClock::SyncWithTimeSyncThen(Done done) {
    AskThen(RestartTimeSyncCall(), "o", std::move(done));
}

timespec ClockWithServiceFallback::Later(const timespec& utc, std::int64_t startNs) {
    const std::int64_t nsec = utc.tv_nsec + (MonotonicNs() - startNs);
    timespec later = utc;
    later.tv_sec += static_cast<std::time_t>(nsec / 1000000000);
    later.tv_nsec = static_cast<long>(nsec % 1000000000);
    return later;
}

std::error_code ClockWithServiceFallback::SetTime(const timespec& utc) {
    const std::int64_t start = MonotonicNs();
    const std::error_code direct = direct_.SetTime(utc);
    if (direct != std::errc::operation_not_permitted) return direct;
    // The instant was meant for the moment of the first try.
    return service_.SetTime(Later(utc, start));
}

void ClockWithServiceFallback::SetTimeThen(const timespec& utc, Done done) {
    const std::int64_t start = MonotonicNs();
    const std::error_code direct = direct_.SetTime(utc);
    if (direct != std::errc::operation_not_permitted) return done(direct);
    service_.SetTimeThen(Later(utc, start), std::move(done));
}

ProcessResult ClockWithServiceFallback::RunTimeService(const std::string& commandLine) {
    return direct_.RunTimeService(commandLine);
}

SystemClock& RealSystemClock() {
    static TimedatedClock service;
    static ClockWithServiceFallback clock(DirectSystemClock(), service);
    return clock;
}

}  // namespace zn
