// The settings folder of an installed copy appears with the first write, and
// a folder that cannot be made leaves everything as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "app/utils.h"
#include "tests/support/file_tree.h"

namespace zn {
namespace {

TEST(WriteSetting, MakesTheMissingSettingsFolderForTheUserAlone) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("home/.config/zonaria");
    const std::string ini = (folder + "/zonaria.ini").toStdString();
    EXPECT_EQ(ReadSetting(ini, "MainWin", "Left", "0"), "0");
    EXPECT_FALSE(QDir(dir.filePath("home")).exists());  // reading makes nothing

    ASSERT_TRUE(WriteSetting(ini, "MainWin", "Left", "12"));
    EXPECT_EQ(ReadSetting(ini, "MainWin", "Left", "0"), "12");
    for (const QString& made : {dir.filePath("home"), dir.filePath("home/.config"), folder}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.toLocal8Bit().constData(), &st), 0) << made.toStdString();
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made.toStdString();
    }
}

// Even for root: a path through a file is no folder, and a file marked
// read-only is kept. Nothing appears anywhere.
TEST(WriteSetting, FoldersThatCannotBeMadeAndReadOnlyFilesFailQuietly) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a folder\n");
    plain.close();
    QFile readOnly(dir.filePath("ro.ini"));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.write("[MainWin]\nLeft=5\n");
    readOnly.close();
    readOnly.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QStringList before = test::FileTree(dir.path());

    for (const QString& file : {dir.filePath("plain/zonaria/zonaria.ini"),
                                dir.filePath("plain/zonaria.ini"), dir.filePath("ro.ini")}) {
        const std::string ini = file.toStdString();
        EXPECT_FALSE(WriteSetting(ini, "MainWin", "Left", "99")) << ini;
        EXPECT_NE(ReadSetting(ini, "MainWin", "Left", "0"), "99") << ini;
    }
    EXPECT_EQ(test::FileTree(dir.path()), before);
    EXPECT_EQ(ReadSetting(dir.filePath("ro.ini").toStdString(), "MainWin", "Left", "0"), "5");
}

TEST(SettingsSectionExists, HeadersCountWithOrWithoutKeys) {
    QTemporaryDir dir;
    const std::string ini = dir.filePath("zonaria.ini").toStdString();
    QFile f(QString::fromStdString(ini));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[World Cities]\r\n  [ eu cities ]  \r\nCity 1=\r\nCity 2=x\r\n;[USA Cities]\r\n");
    f.close();
    struct Case {
        std::string file, section;
        bool exists;
    };
    const Case cases[] = {
        {ini, "World Cities", true},
        {ini, "EU Cities", true},
        {ini, "USA Cities", false},
        {ini, "World", false},
        {dir.filePath("none.ini").toStdString(), "World Cities", false},
        {dir.path().toStdString(), "World Cities", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsSectionExists(c.file, c.section), c.exists) << c.section;
}

}  // namespace
}  // namespace zn
