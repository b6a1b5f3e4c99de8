#include "desktop/singleinstance.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zn {

namespace {

// What a later start sends, and the running copy's answer once it has taken
// it: one line each, nothing else is acted on.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
constexpr qint64 kMaxRequestLength = 64;

// The socket is a plain Unix one rather than QtNetwork's local socket:
// loading QtNetwork and the Kerberos and proxy libraries it brings took a
// fifth of a bare Qt window's start, for these two short lines.

// The socket address of `path`; false when the path does not fit in one.
bool UnixAddress(const QByteArray& path, sockaddr_un* address) {
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

int NewUnixSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits until `fd` is ready for `events` or `deadline` passes.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int ms = static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1 << 30));
        const int n = ::poll(&p, 1, ms);
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// Closes a file descriptor when it goes out of scope.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// An exclusive lock on a file, held until it goes out of scope. The kernel
// lets go of it when its holder ends however it ends, so none is ever left
// behind to be judged stale, and taking it writes nothing to the disk (a
// lock file with its holder's details had to be synced, a millisecond or
// more of every start). The file itself stays for the next start.
class StartLock {
public:
    StartLock(const QByteArray& path, int timeoutMs)
        : file_{::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                       S_IRUSR | S_IWUSR)} {
        if (file_.fd < 0) return;
        // Another start holds it for as long as it asks and listens: it is
        // asked again every few milliseconds until the time is up.
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (::flock(file_.fd, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) return;
            ::usleep(5000);
        }
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;
    bool Held() const { return held_; }

private:
    const FdCloser file_;  // closing lets go of the lock
    bool held_ = false;
};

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

SingleInstance::~SingleInstance() {
    for (const auto& caller : callers_) {
        caller->readable.reset();
        ::close(caller->fd);
    }
    if (listenFd_ < 0) return;
    incoming_.reset();
    ::close(listenFd_);
    // A later start finds no socket rather than one nobody listens on.
    RemoveSocketName();
}

SingleInstance::Claim SingleInstance::ClaimSocket(int timeoutMs) {
    if (socketPath_.isEmpty() || listenFd_ >= 0) return Claim::Unguarded;
    // Two copies started together must not both take the socket over and
    // remove each other's: the ask-then-listen step runs under a lock.
    const StartLock lock(QFile::encodeName(socketPath_ + QStringLiteral(".lock")), 3 * timeoutMs);
    if (!lock.Held()) return Claim::Unguarded;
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
    sockaddr_un address;
    if (!UnixAddress(QFile::encodeName(socketPath_), &address)) return Answer::Unreachable;
    const FdCloser socket{NewUnixSocket()};
    if (socket.fd < 0) return Answer::Unreachable;
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        switch (errno) {
            // No socket, or one no process listens on any more: a copy that
            // crashed left it behind.
            case ENOENT:
            case ECONNREFUSED:
                return Answer::NoListener;
            // Its queue is full: a listener that never takes the call.
            case EAGAIN:
                return Answer::Silent;
            default:
                return Answer::Unreachable;
        }
    }
    const qint64 requestLength = sizeof kShowRequest - 1;
    if (::send(socket.fd, kShowRequest, requestLength, MSG_NOSIGNAL) != requestLength)
        return Answer::Silent;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kMaxRequestLength) {
        if (!WaitFor(socket.fd, POLLIN, deadline)) return Answer::Silent;
        char buffer[kMaxRequestLength + 1];
        const ssize_t n = ::recv(socket.fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        answer.append(buffer, n);
    }
    return answer.startsWith(kShownAnswer) ? Answer::Shown : Answer::Silent;
}

bool SingleInstance::TakeOverSocket() {
    ::unlink(QFile::encodeName(socketPath_).constData());
    return Listen();
}

void SingleInstance::RemoveSocketName() {
    if (listenFd_ >= 0) ::unlink(QFile::encodeName(socketPath_).constData());
}

bool SingleInstance::Listen() {
    sockaddr_un address;
    if (!UnixAddress(QFile::encodeName(socketPath_), &address)) return false;
    const int fd = NewUnixSocket();
    if (fd < 0) return false;
    const bool listening =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        // Read and write for this user only, on top of the private folder.
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0;
    if (!listening) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    incoming_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this, &SingleInstance::TakeConnections);
    return true;
}

void SingleInstance::TakeConnections() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(caller->readable.get(), &QSocketNotifier::activated, this,
                [this, fd] { ReadRequest(fd); });
        callers_.push_back(std::move(caller));
        ReadRequest(fd);
    }
}

void SingleInstance::ReadRequest(int fd) {
    const auto found = std::find_if(callers_.begin(), callers_.end(),
                                    [fd](const auto& caller) { return caller->fd == fd; });
    if (found == callers_.end()) return;
    Caller& caller = **found;
    char buffer[kMaxRequestLength + 1];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) return Drop(fd);  // hung up before ending its line
    caller.line.append(buffer, n);
    const qsizetype end = caller.line.indexOf('\n');
    if (end < 0) {
        // A caller that sends more than a request without ending the line is
        // not one of ours.
        if (caller.line.size() > kMaxRequestLength) Drop(fd);
        return;
    }
    const bool show = caller.line.left(end + 1) == kShowRequest;
    // The answer tells the later start that this copy is alive and took the
    // request; it goes out before the line closes.
    if (show) ::send(fd, kShownAnswer, sizeof kShownAnswer - 1, MSG_NOSIGNAL);
    Drop(fd);
    if (show) emit activationRequested();
}

void SingleInstance::Drop(int fd) {
    const auto found = std::find_if(callers_.begin(), callers_.end(),
                                    [fd](const auto& caller) { return caller->fd == fd; });
    if (found == callers_.end()) return;
    // This may run inside the notifier's own signal: it is deleted later, and
    // stops watching before its descriptor is closed.
    (*found)->readable->setEnabled(false);
    (*found)->readable.release()->deleteLater();
    ::close(fd);
    callers_.erase(found);
}

}  // namespace zn
