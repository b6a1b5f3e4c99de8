#include "settings/paths.h"

#include <gtest/gtest.h>

#include <set>

namespace zn {
namespace {

// An environment whose file system holds exactly the folders given.
PathEnvironment Env(std::string xdg, std::string home, std::set<std::string> folders) {
    return {std::move(xdg), std::move(home),
            [folders = std::move(folders)](const std::string& p) { return folders.contains(p); }};
}

TEST(DecideProgramPaths, PortableAndInstalledCopies) {
    const std::set<std::string> usr = {"/usr/share/zonaria/"};
    struct Case {
        const char* name;
        std::string folder;
        PathEnvironment env;
        ProgramPaths expected;
    };
    const Case cases[] = {
        {"build tree",
         "/src/zonaria/build",
         Env("/x", "/home/ann", usr),
         {"/src/zonaria/build/",
          "/src/zonaria/build/zonaria.ini",
          "/src/zonaria/build/zonaria.chm",
          "/src/zonaria/build/manual/zonaria.html",
          "/src/zonaria/build/Skins/",
          {"/src/zonaria/build/"},
          false,
          "",
          "/x/autostart/zonaria.desktop",
          "/x/"}},
        {"bin folder without share/zonaria",
         "/opt/zz/bin/",
         Env("/x", "/home/ann", usr),
         {"/opt/zz/bin/",
          "/opt/zz/bin/zonaria.ini",
          "/opt/zz/bin/zonaria.chm",
          "/opt/zz/bin/manual/zonaria.html",
          "/opt/zz/bin/Skins/",
          {"/opt/zz/bin/"},
          false,
          "",
          "/x/autostart/zonaria.desktop",
          "/x/"}},
        {"installed, XDG_CONFIG_HOME",
         "/usr/bin/",
         Env("/home/ann/cfg/", "/home/ann", usr),
         {"/usr/bin/",
          "/home/ann/cfg/zonaria/zonaria.ini",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/home/ann/cfg/zonaria/", "/usr/share/zonaria/"},
          true,
          "/home/ann/",
          "/home/ann/cfg/autostart/zonaria.desktop",
          "/home/ann/"}},
        {"installed, HOME only",
         "/usr/bin",
         Env("", "/home/ann", usr),
         {"/usr/bin/",
          "/home/ann/.config/zonaria/zonaria.ini",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/home/ann/.config/zonaria/", "/usr/share/zonaria/"},
          true,
          "/home/ann/",
          "/home/ann/.config/autostart/zonaria.desktop",
          "/home/ann/"}},
        {"relative XDG_CONFIG_HOME is ignored",
         "/usr/bin",
         Env("cfg", "/root", usr),
         {"/usr/bin/",
          "/root/.config/zonaria/zonaria.ini",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/root/.config/zonaria/", "/usr/share/zonaria/"},
          true,
          "/root/",
          "/root/.config/autostart/zonaria.desktop",
          "/root/"}},
        {"no home at all: defaults only",
         "/usr/bin",
         Env("", "", usr),
         {"/usr/bin/",
          "",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/usr/share/zonaria/"},
          true,
          "",
          "",
          ""}},
        {"installed under /opt",
         "/opt/z/bin",
         Env("/c", "/h", {"/opt/z/share/zonaria/"}),
         {"/opt/z/bin/",
          "/c/zonaria/zonaria.ini",
          "/opt/z/share/zonaria/zonaria.chm",
          "/opt/z/share/zonaria/manual/zonaria.html",
          "/opt/z/share/zonaria/Skins/",
          {"/c/zonaria/", "/opt/z/share/zonaria/"},
          true,
          "/c/",
          "/c/autostart/zonaria.desktop",
          "/c/"}},
        {"a folder merely ending in bin",
         "/usr/sbin",
         Env("/c", "/h", {"/usr/share/zonaria/"}),
         {"/usr/sbin/",
          "/usr/sbin/zonaria.ini",
          "/usr/sbin/zonaria.chm",
          "/usr/sbin/manual/zonaria.html",
          "/usr/sbin/Skins/",
          {"/usr/sbin/"},
          false,
          "",
          "/c/autostart/zonaria.desktop",
          "/c/"}},
        {"XDG_CONFIG_HOME is the home",
         "/usr/bin",
         Env("/home/ann", "/home/ann/", usr),
         {"/usr/bin/",
          "/home/ann/zonaria/zonaria.ini",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/home/ann/zonaria/", "/usr/share/zonaria/"},
          true,
          "/home/ann/",
          "/home/ann/autostart/zonaria.desktop",
          "/home/ann/"}},
        {"XDG_CONFIG_HOME beside the home, not in it",
         "/usr/bin",
         Env("/home/anna/cfg", "/home/ann", usr),
         {"/usr/bin/",
          "/home/anna/cfg/zonaria/zonaria.ini",
          "/usr/share/zonaria/zonaria.chm",
          "/usr/share/zonaria/manual/zonaria.html",
          "/usr/share/zonaria/Skins/",
          {"/home/anna/cfg/zonaria/", "/usr/share/zonaria/"},
          true,
          "/home/anna/cfg/",
          "/home/anna/cfg/autostart/zonaria.desktop",
          "/home/anna/cfg/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramPaths p = DecideProgramPaths(c.folder, c.env);
        EXPECT_EQ(p.ProgramFolder, c.expected.ProgramFolder);
        EXPECT_EQ(p.SettingsFile, c.expected.SettingsFile);
        EXPECT_EQ(p.HelpFile, c.expected.HelpFile);
        EXPECT_EQ(p.ManualFile, c.expected.ManualFile);
        EXPECT_EQ(p.SkinsFolder, c.expected.SkinsFolder);
        EXPECT_EQ(p.DataFolders, c.expected.DataFolders);
        EXPECT_EQ(p.Installed, c.expected.Installed);
        EXPECT_EQ(p.SettingsBase, c.expected.SettingsBase);
        EXPECT_EQ(p.AutostartFile, c.expected.AutostartFile);
        EXPECT_EQ(p.AutostartBase, c.expected.AutostartBase);
    }
}

}  // namespace
}  // namespace zn
