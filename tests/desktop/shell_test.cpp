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

TEST(FileSizeOf, PlainNamesWildcardsAndFolders) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString() + "/";
    PutFile(dir.filePath("b.bmp"), 300914);
    PutFile(dir.filePath("c.bmp"), 7);
    PutFile(dir.filePath("[x].bmp"), 5);
    QDir(dir.path()).mkdir("a.bmp");  // a folder never matches

    struct Case {
        std::string path;
        std::int64_t size;
    };
    const Case cases[] = {
        {base + "b.bmp", 300914},
        {base + "missing.bmp", 0},
        {base + "a.bmp", 0},
        {base + "*.bmp", 5},  // "[x].bmp" sorts first; brackets are literal
        {base + "?.bmp", 300914},
        {base + "c.*", 7},
        {base + "*.png", 0},
        {base + "[x].bmp", 5},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FileSizeOf(c.path), c.size) << c.path;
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
