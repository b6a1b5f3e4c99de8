// The settings folder of an installed copy appears with the first write, and
// a folder that may not or cannot be made leaves everything as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "settings/paths.h"
#include "settings/settingsfile.h"
#include "tests/support/file_tree.h"

namespace zn {
namespace {

// An installed copy's first setting makes its settings folders, for the
// user alone, below an existing home (or a configuration folder outside it)
// and never the home itself: with none, nothing is written anywhere.
TEST(WriteSetting, MakesTheSettingsFolderOnlyBelowAnExistingHome) {
    struct Case {
        const char* name;
        const char* xdg;                // below the test's folder; "" when unset
        std::vector<const char*> have;  // folders there before
        std::vector<const char*> made;  // folders the first write makes
    };
    const Case cases[] = {
        {"home", "", {"home"}, {"home/.config", "home/.config/zonaria"}},
        {"home with its .config", "", {"home", "home/.config"}, {"home/.config/zonaria"}},
        {"XDG_CONFIG_HOME in a home", "home/cfg", {"home"}, {"home/cfg", "home/cfg/zonaria"}},
        {"XDG_CONFIG_HOME elsewhere", "etc/cfg", {"home", "etc/cfg"}, {"etc/cfg/zonaria"}},
        {"missing home", "", {}, {}},
        {"missing home, XDG_CONFIG_HOME in it", "home/cfg", {}, {}},
        {"missing XDG_CONFIG_HOME elsewhere", "etc/cfg", {"home", "etc"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("usr/bin"));
        QDir().mkpath(dir.filePath("usr/share/zonaria"));
        for (const char* folder : c.have) QDir().mkpath(dir.filePath(folder));
        PathEnvironment env = RealPathEnvironment();
        env.home = dir.filePath("home").toStdString();
        env.xdgConfigHome = *c.xdg ? dir.filePath(c.xdg).toStdString() : "";
        const ProgramPaths paths = DecideProgramPaths(dir.filePath("usr/bin").toStdString(), env);
        ASSERT_TRUE(paths.Installed);
        AllowSettingsFolder(paths.SettingsFile, paths.SettingsBase);
        const QStringList before = test::FileTree(dir.path());
        EXPECT_EQ(ReadSetting(paths.SettingsFile, "MainWin", "Left", "0"), "0");
        EXPECT_EQ(test::FileTree(dir.path()), before) << "reading makes nothing";

        EXPECT_EQ(WriteSetting(paths.SettingsFile, "MainWin", "Left", "12"), !c.made.empty());
        AllowSettingsFolder(paths.SettingsFile, "");
        if (c.made.empty()) {
            EXPECT_EQ(test::FileTree(dir.path()), before);
            continue;
        }
        EXPECT_EQ(ReadSetting(paths.SettingsFile, "MainWin", "Left", "0"), "12");
        for (const char* made : c.made) {
            struct stat st {};
            const std::string path = dir.filePath(made).toStdString();
            ASSERT_EQ(::stat(path.c_str(), &st), 0) << made;
            EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
        }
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

// A status that cannot be stored is shown after every update asked for by
// hand, but of the scheduled ones, which nobody watches, only after the
// first of a run of failures: a disk that stays full brings one box.
TEST(StatusStoreNotice, ShowsHandFailuresAndTheFirstOfAScheduledRun) {
    struct Step {
        bool stored;
        bool byHand;
        bool shown;
    };
    const Step steps[] = {
        {false, false, true},  // the disk fills: told once
        {false, false, false}, {false, false, false},
        {false, true, true},                          // someone asks: told again
        {false, false, false}, {true, false, false},  // stored again: nothing to tell
        {false, false, true},                         // the next run of failures is told anew
        {true, true, false},   {false, true, true},
        {false, true, true},
    };
    StatusStoreNotice notice;
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(notice.ShowAfter(steps[i].stored, steps[i].byHand), steps[i].shown)
            << "step " << i;
}

}  // namespace
}  // namespace zn
