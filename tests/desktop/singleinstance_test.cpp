// One running copy per settings file: the socket's private folder, its name,
// a second claim handing over to the first, and a socket left by a copy that
// died.
#include "desktop/singleinstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>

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

TEST_F(SingleInstanceTest, RuntimeFolderIsPrivateToTheUser) {
    const uid_t me = ::getuid();
    const uid_t other = me + 1;  // folders this test makes belong to someone else for it
    const std::string mine = Dir("mine");
    const std::string open = Dir("open", fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_exec);
    const std::string link = root_.filePath(QStringLiteral("link")).toStdString();
    fs::create_directory_symlink(mine, link);
    const std::string temp = Dir("tmp", fs::perms::all);
    const std::string mineInTemp = temp + "/zonaria-" + std::to_string(me);

    EXPECT_TRUE(IsPrivateFolder(mine, me));
    EXPECT_FALSE(IsPrivateFolder(mine, other)) << "someone else's folder";
    EXPECT_FALSE(IsPrivateFolder(open, me)) << "group and others may enter";
    EXPECT_FALSE(IsPrivateFolder(link, me)) << "a link to a private folder";
    EXPECT_FALSE(IsPrivateFolder(mine + "/none", me));

    struct Case {
        const char* name;
        std::string xdg;
        uid_t uid;
        std::string expected;
    };
    const Case cases[] = {
        {"private XDG_RUNTIME_DIR", mine, me, mine},
        {"XDG_RUNTIME_DIR open to others", open, me, mineInTemp},
        {"XDG_RUNTIME_DIR a link", link, me, mineInTemp},
        {"XDG_RUNTIME_DIR relative", "mine", me, mineInTemp},
        {"no XDG_RUNTIME_DIR", "", me, mineInTemp},
        // The folder in the temp folder exists now, made by `me`.
        {"temp folder's one taken by another user", "", other, ""},
    };
    for (const Case& c : cases) {
        const std::string got = PrivateRuntimeFolder(c.xdg, temp, c.uid);
        EXPECT_EQ(got, c.expected) << c.name;
        if (!got.empty()) {
            EXPECT_TRUE(IsPrivateFolder(got, c.uid)) << c.name;
        }
    }
    // A folder of the right name made open by someone before us is not used.
    fs::permissions(mineInTemp, fs::perms::all);
    EXPECT_EQ(PrivateRuntimeFolder("", temp, me), "");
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

    SingleInstance second(SocketPath());
    EXPECT_EQ(second.ClaimSocket(), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 1));

    SingleInstance third(SocketPath());
    EXPECT_EQ(third.ClaimSocket(), SingleInstance::Claim::AlreadyRunning);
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
    SingleInstance second(SocketPath());
    EXPECT_EQ(second.ClaimSocket(), SingleInstance::Claim::AlreadyRunning);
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
    SingleInstance later(SocketPath());
    EXPECT_EQ(later.ClaimSocket(), SingleInstance::Claim::AlreadyRunning);
    EXPECT_TRUE(WaitForSignals(asked, 1));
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
