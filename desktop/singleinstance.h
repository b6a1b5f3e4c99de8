// One running copy per settings file. The first copy listens on a local
// socket named after its settings file; a second start of the same copy finds
// it there, asks it to bring its window forward and ends. The socket lies in
// a folder only this user can enter and that no one else can make first, so
// no one else can reach it, nor put anything in its place.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace zn {

// Whether `path` is a folder of `uid` that no one else may enter or list: a
// real folder (not a link), owned by `uid`, with no rights for group or others.
bool IsPrivateFolder(const std::string& path, uid_t uid);

// What the socket's folder is chosen from.
struct RuntimeEnvironment {
    std::string xdgRuntimeDir;  // $XDG_RUNTIME_DIR, may be empty
    std::string xdgCacheHome;   // $XDG_CACHE_HOME, may be empty
    std::string home;           // $HOME, or the user's home from the password database
};

// The environment of this process.
RuntimeEnvironment RealRuntimeEnvironment();

// The folder for the socket: $XDG_RUNTIME_DIR when it is private to `uid`,
// else "zonaria" in the user's cache folder ($XDG_CACHE_HOME, else
// ~/.cache), made private if missing. A shared folder such as /tmp is never
// used: anyone could take the name there first. Empty when neither can be
// had (no home, or someone else's folder in the way).
std::string PrivateRuntimeFolder(const RuntimeEnvironment& env, uid_t uid);

// The settings file's path with every link and "." or ".." resolved, as far
// as the path exists; the rest as written. Two spellings of one file give the
// same text, also before the file or its folder is made.
std::string CanonicalSettingsPath(const std::string& settingsFile);

// "zonaria-" and a hash of the settings file's canonical path.
QString InstanceKey(const std::string& settingsFile);

// The socket's path for `settingsFile` in this process's runtime folder, or
// empty when there is no private folder to put it in.
QString InstanceSocketPath(const std::string& settingsFile);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,           // no copy answered: this one now listens for later starts
        AlreadyRunning,  // a copy answered and was asked to come forward
        Unguarded,       // no socket could be had: this copy runs on its own
    };

    // `socketPath` empty: every claim is Unguarded.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // How long a start waits for a running copy to answer. Past it, whatever
    // holds the socket (a copy that died or hangs, or a listener that is not
    // ours) is taken for gone: this copy takes over the socket's name.
    static constexpr int kAnswerTimeoutMs = 2000;

    // Asks a copy listening on the socket to come forward and waits at most
    // `timeoutMs` for its answer; if none answers, this one listens in its
    // place.
    Claim ClaimSocket(int timeoutMs = kAnswerTimeoutMs);

    // Removes the socket's name while the server stays open: for a process
    // that ends without unwinding (exit() with this object still alive).
    void RemoveSocketName();

signals:
    // A later start asked this copy to bring its window forward.
    void activationRequested();

private:
    enum class Answer { Shown, Silent, NoListener, Unreachable };
    Answer AskRunningCopy(int timeoutMs);
    bool TakeOverSocket();
    bool Listen();
    void TakeConnections();
    void ReadRequest(int fd);
    void Drop(int fd);

    // One caller's line being read.
    struct Caller {
        int fd = -1;
        QByteArray line;
        std::unique_ptr<QSocketNotifier> readable;
    };

    QString socketPath_;
    int listenFd_ = -1;
    std::unique_ptr<QSocketNotifier> incoming_;
    std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace zn
