// Where the program's files live. A copy whose executable sits in
// <prefix>/bin with <prefix>/share/zonaria beside it is installed: its
// settings go to the user's configuration folder and its read-only data come
// from the share folder. Any other copy (the build tree, a portable folder)
// keeps everything beside its executable. Nothing else in the program knows
// these rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zn {

struct ProgramPaths {
    std::string ProgramFolder;  // the executable's folder, ending with '/'
    std::string SettingsFile;   // "zonaria.ini"
    std::string HelpFile;       // "zonaria.chm", opened by the help button when present
    std::string ManualFile;     // the HTML manual, opened otherwise
    std::string SkinsFolder;    // where the skin chooser starts, ending with '/'
    // Folders searched in order for "cities.dat" and "map.bmp", each ending with '/'.
    std::vector<std::string> DataFolders;
    bool Installed = false;
    // The existing folder below which a missing settings folder may be made
    // (never itself): the home folder, or $XDG_CONFIG_HOME where it lies
    // outside it, ending with '/'. Empty for a copy that keeps its settings
    // beside itself.
    std::string SettingsBase;
    // The desktop's autostart entry for the program (settings/autostart.h),
    // for an installed and a portable copy alike; empty without a
    // configuration folder. Its missing folders may be made below
    // AutostartBase, as the settings folder's below SettingsBase.
    std::string AutostartFile;
    std::string AutostartBase;
};

// What the decision reads of the outside world; tests give their own.
struct PathEnvironment {
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME, may be empty
    std::string home;           // $HOME, or the user's home from the password database
    std::function<bool(const std::string& path)> isDirectory;
};

// The environment of this process and the real file system.
PathEnvironment RealPathEnvironment();

// The program's folders for an executable in `programFolder`.
ProgramPaths DecideProgramPaths(std::string programFolder, const PathEnvironment& env);

// The folder of the running executable, with a trailing '/'.
std::string ProgramFolderOfExecutable();
// The running executable's full path; empty where the system does not say.
std::string ProgramFileOfExecutable();

}  // namespace zn
