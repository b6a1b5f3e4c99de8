// One running copy per settings file: the socket's private folder, its name,
// a second claim handing over to the first, and a socket left by a copy that
// died or held by a listener that never answers.
#include "desktop/singleinstance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace zn {
namespace {

namespace fs = std::filesystem;

class SingleInstanceTest : public ::testing::Test {
protected:
    std::string Dir(const std::string& name, fs::perms perms = fs::perms::owner_all) {
        const std::string path = root_.filePath(QString::fromStdString(name)).toStdString();
        fs::create_directories(path);
        fs::permissions(path, perms);
        return path;
    }
    QString SocketPath() const { return root_.filePath(QStringLiteral("zonaria-test")); }

    QTemporaryDir root_;
};

// Lets the event loop run until `spy` has `count` signals or two seconds pass.
bool WaitForSignals(QSignalSpy& spy, int count) {
    const QDeadlineTimer deadline(2000);
    while (spy.count() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return spy.count() >= count;
}

// A later start, as another process makes it: it claims from a thread of
// its own and waits there for the answer, while this thread's event loop
// lets the running copy give it.
SingleInstance::Claim ClaimAsLaterStart(const QString& path) {
    auto claim = std::async(std::launch::async, [path] {
        SingleInstance later(path);
        return later.ClaimSocket();
    });
    while (claim.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return claim.get();
}

TEST_F(SingleInstanceTest, RuntimeFolderIsPrivateToTheUser) {
    const uid_t me = ::getuid();
    const uid_t other = me + 1;  // folders this test makes belong to someone else for it
    const std::string mine = Dir("mine");
    const std::string open = Dir("open", fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_exec);
    const std::string link = root_.filePath(QStringLiteral("link")).toStdString();
    fs::create_directory_symlink(mine, link);
    const std::string home = Dir("home");
    const std::string inHome = home + "/.cache/zonaria";
    const std::string cache = Dir("cache");
    const std::string inCache = cache + "/zonaria";

    EXPECT_TRUE(IsPrivateFolder(mine, me));
    EXPECT_FALSE(IsPrivateFolder(mine, other)) << "someone else's folder";
    EXPECT_FALSE(IsPrivateFolder(open, me)) << "group and others may enter";
    EXPECT_FALSE(IsPrivateFolder(link, me)) << "a link to a private folder";
    EXPECT_FALSE(IsPrivateFolder(mine + "/none", me));

    struct Case {
        const char* name;
        RuntimeEnvironment env;
        uid_t uid;
        std::string expected;
    };
    const Case cases[] = {
        {"private XDG_RUNTIME_DIR", {mine, cache, home}, me, mine},
        {"XDG_RUNTIME_DIR open to others", {open, "", home}, me, inHome},
        {"XDG_RUNTIME_DIR a link", {link, "", home}, me, inHome},
        {"XDG_RUNTIME_DIR relative", {"mine", "", home}, me, inHome},
        {"no XDG_RUNTIME_DIR: ~/.cache made", {"", "", home + "/"}, me, inHome},
        {"XDG_CACHE_HOME", {"", cache, home}, me, inCache},
        {"XDG_CACHE_HOME relative", {"", "cache", home}, me, inHome},
        {"no home: nothing is made", {"", "", home + "/none"}, me, ""},
        {"no home at all", {"", "", ""}, me, ""},
        // The folders made above belong to `me`.
        {"the cache's one taken by another user", {"", cache, home}, other, ""},
    };
    for (const Case& c : cases) {
        const std::string got = PrivateRuntimeFolder(c.env, c.uid);
        EXPECT_EQ(got, c.expected) << c.name;
        if (!got.empty()) {
            EXPECT_TRUE(IsPrivateFolder(got, c.uid)) << c.name;
        }
    }
    EXPECT_FALSE(fs::exists(home + "/none"));
    // A folder of the right name made open by someone before us is not used,
    // nor a link or a file there.
    fs::permissions(inCache, fs::perms::all);
    EXPECT_EQ(PrivateRuntimeFolder({"", cache, home}, me), "");
    fs::remove(inCache);
    fs::create_directory_symlink(mine, inCache);
    EXPECT_EQ(PrivateRuntimeFolder({"", cache, home}, me), "");
    fs::remove(inCache);
    std::ofstream(inCache) << "x";
    EXPECT_EQ(PrivateRuntimeFolder({"", cache, home}, me), "");
}

TEST_F(SingleInstanceTest, KeyFollowsTheSettingsFileNotItsSpelling) {
    const std::string real = Dir("real");
    std::ofstream(real + "/zonaria.ini") << "[MainWin]\n";
    const std::string link = root_.filePath(QStringLiteral("alias")).toStdString();
    fs::create_directory_symlink(real, link);
    const QString key = InstanceKey(real + "/zonaria.ini");

    EXPECT_TRUE(key.startsWith(QStringLiteral("zonaria-")));
    EXPECT_EQ(InstanceKey(link + "/zonaria.ini"), key) << "through a linked folder";
    EXPECT_EQ(InstanceKey(real + "/./sub/../zonaria.ini"), key) << "with . and ..";
    {
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(real));
        EXPECT_EQ(InstanceKey("zonaria.ini"), key) << "relative";
        QDir::setCurrent(cwd);
    }
    EXPECT_NE(InstanceKey(real + "/other.ini"), key);
    // Before the settings folder is made (an installed copy's first start),
    // and after, through a link in the part that exists.
    EXPECT_EQ(InstanceKey(link + "/new/zonaria.ini"), InstanceKey(real + "/new/zonaria.ini"));
    EXPECT_EQ(CanonicalSettingsPath(link + "/new/zonaria.ini"), real + "/new/zonaria.ini");
}

TEST_F(SingleInstanceTest, SecondClaimAsksTheFirstToComeForward) {
    SingleInstance first(SocketPath());
    ASSERT_EQ(first.ClaimSocket(), SingleInstance::Claim::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    struct stat st {};
    ASSERT_EQ(::stat(SocketPath().toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << "the socket is open to others";

    EXPECT_EQ(ClaimAsLaterStart(SocketPath()), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 1));

    EXPECT_EQ(ClaimAsLaterStart(SocketPath()), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 2));
}

TEST_F(SingleInstanceTest, OnlyTheShowRequestIsActedOn) {
    SingleInstance first(SocketPath());
    ASSERT_EQ(first.ClaimSocket(), SingleInstance::Claim::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    for (const QByteArray& junk :
         {QByteArray("hide\n"), QByteArray("show"), QByteArray(200, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(junk);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    // A real request after the junk is still heard, and is the only one.
    EXPECT_EQ(ClaimAsLaterStart(SocketPath()), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 1));
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(SingleInstanceTest, SocketLeftByADeadCopyIsTakenOver) {
    // What a killed copy leaves: a socket file no process listens on.
    const QByteArray path = SocketPath().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(SocketPath()));

    SingleInstance next(SocketPath());
    EXPECT_EQ(next.ClaimSocket(), SingleInstance::Claim::First);
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    EXPECT_EQ(ClaimAsLaterStart(SocketPath()), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 1));
}

TEST_F(SingleInstanceTest, AStartHoldingTheLockIsWaitedForInBoundedTime) {
    // Another start between its ask and its listen: its lock is held on an
    // open file of its own. One left behind by a start that ended is no lock.
    const QByteArray lockPath = (SocketPath() + QStringLiteral(".lock")).toLocal8Bit();
    const int other = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    constexpr int kTimeoutMs = 100;
    QElapsedTimer waited;
    waited.start();
    SingleInstance waiting(SocketPath());
    EXPECT_EQ(waiting.ClaimSocket(kTimeoutMs), SingleInstance::Claim::Unguarded);
    EXPECT_GE(waited.elapsed(), 3 * kTimeoutMs);
    EXPECT_LT(waited.elapsed(), 3 * kTimeoutMs + 3000);
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));  // it never listened

    ::close(other);  // that start ended: the file stays, its lock is gone
    ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(lockPath)));
    SingleInstance next(SocketPath());
    EXPECT_EQ(next.ClaimSocket(kTimeoutMs), SingleInstance::Claim::First);
}

// A listener of someone else's at the socket's path: it takes connections
// (or leaves them waiting) and never answers.
class SilentListener {
public:
    enum Manner { NeverTakesTheCall, QueueFull, ReadsAndKeepsTheLine, ReadsAndHangsUp };

    SilentListener(const QString& path, Manner manner) {
        const QByteArray name = path.toLocal8Bit();
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, name.constData(), sizeof addr.sun_path - 1);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                 ::listen(fd_, manner == QueueFull ? 0 : 8) == 0;
        // A queue of none holds one caller waiting to be taken: this one.
        if (bound_ && manner == QueueFull) {
            filler_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            bound_ = ::connect(filler_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        }
        if (bound_ && (manner == ReadsAndKeepsTheLine || manner == ReadsAndHangsUp))
            thread_ = std::thread([this, manner] {
                const int peer = ::accept(fd_, nullptr, nullptr);
                char buf[64];
                // Keeping the line: until the caller hangs up.
                while (manner == ReadsAndKeepsTheLine && ::read(peer, buf, sizeof buf) > 0) {
                }
                if (manner == ReadsAndHangsUp) (void)::read(peer, buf, sizeof buf);
                ::close(peer);
            });
    }
    ~SilentListener() {
        ::shutdown(fd_, SHUT_RDWR);  // ends an accept still waiting
        if (thread_.joinable()) thread_.join();
        if (filler_ >= 0) ::close(filler_);
        ::close(fd_);
    }
    bool Bound() const { return bound_; }

private:
    int fd_ = -1;
    int filler_ = -1;
    bool bound_ = false;
    std::thread thread_;
};

TEST_F(SingleInstanceTest, ASocketThatNeverAnswersIsTakenOverInBoundedTime) {
    constexpr int kTimeoutMs = 300;
    // Far more than the wait, far less than an unbounded one.
    constexpr qint64 kBoundMs = kTimeoutMs + 3000;
    struct Case {
        const char* name;
        SilentListener::Manner manner;
    };
    const Case cases[] = {
        {"never takes the call", SilentListener::NeverTakesTheCall},
        {"never takes the call, its queue full", SilentListener::QueueFull},
        {"reads the request, keeps the line", SilentListener::ReadsAndKeepsTheLine},
        {"reads the request, hangs up", SilentListener::ReadsAndHangsUp},
    };
    for (const Case& c : cases) {
        QLocalServer::removeServer(SocketPath());
        SilentListener squatter(SocketPath(), c.manner);
        ASSERT_TRUE(squatter.Bound()) << c.name;
        QElapsedTimer clock;
        clock.start();
        SingleInstance next(SocketPath());
        EXPECT_EQ(next.ClaimSocket(kTimeoutMs), SingleInstance::Claim::First) << c.name;
        EXPECT_LT(clock.elapsed(), kBoundMs) << c.name;
        // The socket's name is this copy's now: later starts reach it.
        QSignalSpy asked(&next, &SingleInstance::activationRequested);
        EXPECT_EQ(ClaimAsLaterStart(SocketPath()), SingleInstance::Claim::AlreadyRunning) << c.name;
        EXPECT_TRUE(WaitForSignals(asked, 1)) << c.name;
    }
}

TEST_F(SingleInstanceTest, ClosingRemovesTheSocketForTheNextStart) {
    {
        SingleInstance first(SocketPath());
        ASSERT_EQ(first.ClaimSocket(), SingleInstance::Claim::First);
    }
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));
    SingleInstance next(SocketPath());
    EXPECT_EQ(next.ClaimSocket(), SingleInstance::Claim::First);
}

TEST_F(SingleInstanceTest, WithoutASocketTheCopyRunsUnguarded) {
    EXPECT_EQ(SingleInstance(QString()).ClaimSocket(), SingleInstance::Claim::Unguarded);
    SingleInstance nowhere(root_.filePath(QStringLiteral("missing/zonaria-test")));
    EXPECT_EQ(nowhere.ClaimSocket(), SingleInstance::Claim::Unguarded);
}

}  // namespace
}  // namespace zn
