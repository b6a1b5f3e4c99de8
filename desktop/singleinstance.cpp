#include "desktop/singleinstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zn {

namespace {

// What a later start sends: one line, nothing else is acted on.
constexpr char kShowRequest[] = "show\n";
constexpr qint64 kMaxRequestLength = 64;

}  // namespace

bool IsPrivateFolder(const std::string& path, uid_t uid) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string PrivateRuntimeFolder(const std::string& xdgRuntimeDir, const std::string& tempFolder,
                                 uid_t uid) {
    if (xdgRuntimeDir.starts_with('/') && IsPrivateFolder(xdgRuntimeDir, uid)) return xdgRuntimeDir;
    if (!tempFolder.starts_with('/')) return {};
    // A folder of that name made by someone else is never used: it could
    // hold a socket of theirs posing as ours.
    const std::string folder = tempFolder + "/zonaria-" + std::to_string(uid);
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
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder =
        PrivateRuntimeFolder(runtime ? runtime : "", QDir::tempPath().toStdString(), ::getuid());
    if (folder.empty()) return {};
    return QString::fromStdString(folder) + '/' + InstanceKey(settingsFile);
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

// Closing the server removes its socket.
SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::ClaimSocket(int timeoutMs) {
    if (socketPath_.isEmpty() || server_) return Claim::Unguarded;
    // Two copies started together must not both take the socket for stale
    // and remove each other's: the ask-then-listen step runs under a lock. A
    // lock left by a copy that died is taken over.
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(3 * timeoutMs)) return Claim::Unguarded;

    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(timeoutMs)) {
        socket.write(kShowRequest);
        const bool sent = socket.waitForBytesWritten(timeoutMs);
        socket.disconnectFromServer();
        return sent ? Claim::AlreadyRunning : Claim::Unguarded;
    }
    // No socket, or one no process listens on any more: a copy that crashed
    // left it behind. Anything else (a copy too busy to take the call) is not
    // taken for stale; this copy then runs without a socket.
    const auto error = socket.error();
    if (error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError)
        return Claim::Unguarded;
    QLocalServer::removeServer(socketPath_);
    return Listen() ? Claim::First : Claim::Unguarded;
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
    socket->disconnectFromServer();
    if (line == kShowRequest) emit activationRequested();
}

}  // namespace zn
