#include "desktop/shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zn {
namespace {

void PutFile(const QString& path, int size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

// The skin chooser and the help measure and test the exact file named: a
// Linux name may hold * and ?, which match nothing else here.
TEST(FileChecks, ExactNamesFoldersAndLinks) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString() + "/";
    PutFile(dir.filePath("b.bmp"), 300914);
    PutFile(dir.filePath("*.bmp"), 7);
    PutFile(dir.filePath("?.bmp"), 5);
    QDir(dir.path()).mkdir("a.bmp");
    ASSERT_TRUE(QFile::link(dir.filePath("b.bmp"), dir.filePath("link.bmp")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone.bmp"), dir.filePath("dangling.bmp")));

    struct Case {
        std::string path;
        std::int64_t size;  // 0: no regular file
    };
    const Case cases[] = {
        {base + "b.bmp", 300914},    {base + "*.bmp", 7},        {base + "?.bmp", 5},
        {base + "c.*", 0},           {base + "missing.bmp", 0},  {base + "a.bmp", 0},
        {base + "link.bmp", 300914}, {base + "dangling.bmp", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactFileSize(c.path), c.size) << c.path;
        EXPECT_EQ(IsRegularFile(c.path), c.size > 0) << c.path;
    }
}

TEST(ShellOpen, FilesBecomeFileUrlsAndAddressesStay) {
    QUrl opened;
    SetShellOpenHandler([&](const QUrl& url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(ShellOpen("open", "/opt/zonaria/zonaria.chm"));
    EXPECT_EQ(opened, QUrl::fromLocalFile("/opt/zonaria/zonaria.chm"));
    EXPECT_TRUE(ShellOpen("open", "https://halvex.example/zonaria/"));
    EXPECT_EQ(opened, QUrl("https://halvex.example/zonaria/"));
    EXPECT_FALSE(ShellOpen("open", ""));
    SetShellOpenHandler({});
}

TEST(SystemDirectory, HasNoTrailingSeparator) {
    EXPECT_EQ(SystemDirectory(), "/usr/bin");
}

}  // namespace
}  // namespace zn
