#include "desktop/singleinstance.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zn {

namespace {

// What a later start sends, and the running copy's answer once it has taken
// it: one line each, nothing else is acted on.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
constexpr qint64 kMaxRequestLength = 64;

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// $XDG_CACHE_HOME when absolute (a relative one is invalid and ignored),
// else ~/.cache; empty without a home.
std::string CacheHome(const RuntimeEnvironment& env) {
    if (env.xdgCacheHome.starts_with('/')) return WithoutTrailingSlash(env.xdgCacheHome);
    if (env.home.starts_with('/')) return WithoutTrailingSlash(env.home) + "/.cache";
    return {};
}

}  // namespace

bool IsPrivateFolder(const std::string& path, uid_t uid) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

RuntimeEnvironment RealRuntimeEnvironment() {
    RuntimeEnvironment env;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) env.xdgRuntimeDir = runtime;
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) env.xdgCacheHome = cache;
    if (const char* home = std::getenv("HOME"); home && *home) {
        env.home = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        env.home = pw->pw_dir;
    }
    return env;
}

std::string PrivateRuntimeFolder(const RuntimeEnvironment& env, uid_t uid) {
    if (env.xdgRuntimeDir.starts_with('/') && IsPrivateFolder(env.xdgRuntimeDir, uid))
        return env.xdgRuntimeDir;
    const std::string cache = CacheHome(env);
    if (cache.empty()) return {};
    // One level at a time, so a missing home is never made. A folder of our
    // name that is not ours alone is never used: it could hold a socket of
    // someone else's posing as ours.
    ::mkdir(cache.c_str(), 0700);
    const std::string folder = cache + "/zonaria";
    ::mkdir(folder.c_str(), 0700);
    return IsPrivateFolder(folder, uid) ? folder : std::string();
}

std::string CanonicalSettingsPath(const std::string& settingsFile) {
    if (settingsFile.empty()) return {};
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(settingsFile, ec);
    if (ec) return settingsFile;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal().string() : canonical.string();
}

QString InstanceKey(const std::string& settingsFile) {
    const QByteArray path = QByteArray::fromStdString(CanonicalSettingsPath(settingsFile));
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("zonaria-") + QString::fromLatin1(hash.left(32));
}

QString InstanceSocketPath(const std::string& settingsFile) {
    const std::string folder = PrivateRuntimeFolder(RealRuntimeEnvironment(), ::getuid());
    if (folder.empty()) return {};
    return QString::fromStdString(folder) + '/' + InstanceKey(settingsFile);
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

// Closing the server removes its socket.
SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::ClaimSocket(int timeoutMs) {
    if (socketPath_.isEmpty() || server_) return Claim::Unguarded;
    // Two copies started together must not both take the socket over and
    // remove each other's: the ask-then-listen step runs under a lock. A
    // lock left by a copy that died is taken over.
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(3 * timeoutMs)) return Claim::Unguarded;
    switch (AskRunningCopy(timeoutMs)) {
        case Answer::Shown:
            return Claim::AlreadyRunning;
        case Answer::Unreachable:
            return Claim::Unguarded;
        case Answer::Silent:
        case Answer::NoListener:
            break;
    }
    return TakeOverSocket() ? Claim::First : Claim::Unguarded;
}

SingleInstance::Answer SingleInstance::AskRunningCopy(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) {
        // Still waiting to be taken, its queue full: a listener that never
        // takes the call.
        if (socket.state() == QLocalSocket::ConnectingState) return Answer::Silent;
        switch (socket.error()) {
            // No socket, or one no process listens on any more: a copy that
            // crashed left it behind.
            case QLocalSocket::ServerNotFoundError:
            case QLocalSocket::ConnectionRefusedError:
                return Answer::NoListener;
            // A listener that never takes the call.
            case QLocalSocket::SocketTimeoutError:
                return Answer::Silent;
            default:
                return Answer::Unreachable;
        }
    }
    socket.write(kShowRequest);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired())
        socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    const bool shown =
        socket.canReadLine() && socket.readLine(kMaxRequestLength + 1) == kShownAnswer;
    socket.abort();
    return shown ? Answer::Shown : Answer::Silent;
}

bool SingleInstance::TakeOverSocket() {
    QLocalServer::removeServer(socketPath_);
    return Listen();
}

void SingleInstance::RemoveSocketName() {
    if (server_ && server_->isListening()) ::unlink(QFile::encodeName(socketPath_).constData());
}

bool SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    // Read and write for this user only, on top of the private folder.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::TakeConnection);
    if (server_->listen(socketPath_)) return true;
    delete server_;
    server_ = nullptr;
    return false;
}

void SingleInstance::TakeConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        ReadRequest(socket);
    }
}

void SingleInstance::ReadRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        // A caller that sends more than a request without ending the line is
        // not one of ours.
        if (socket->bytesAvailable() > kMaxRequestLength) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequestLength + 1);
    // The answer tells the later start that this copy is alive and took the
    // request; it goes out before the line closes.
    if (line == kShowRequest) socket->write(kShownAnswer);
    socket->disconnectFromServer();
    if (line == kShowRequest) emit activationRequested();
}

}  // namespace zn
