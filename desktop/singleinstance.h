// One running copy per settings file. The first copy listens on a local
// socket named after its settings file; a second start of the same copy finds
// it there, asks it to bring its window forward and ends. The socket lies in
// a folder only this user can enter, so no one else can reach it.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace zn {

// Whether `path` is a folder of `uid` that no one else may enter or list: a
// real folder (not a link), owned by `uid`, with no rights for group or others.
bool IsPrivateFolder(const std::string& path, uid_t uid);

// The folder for the socket: $XDG_RUNTIME_DIR when it is private to `uid`,
// else "zonaria-<uid>" in `tempFolder`, made private if missing. Empty when
// neither can be had, for instance when someone else made the latter.
std::string PrivateRuntimeFolder(const std::string& xdgRuntimeDir, const std::string& tempFolder,
                                 uid_t uid);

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

    // Asks a copy listening on the socket to come forward, waiting at most
    // `timeoutMs` for each step; if none answers, a socket left by a copy that
    // died is removed and this one listens in its place.
    Claim ClaimSocket(int timeoutMs = 3000);

signals:
    // A later start asked this copy to bring its window forward.
    void activationRequested();

private:
    bool AskRunningCopy(int timeoutMs);
    bool Listen();
    void TakeConnection();
    void ReadRequest(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};

}  // namespace zn
