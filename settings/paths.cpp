#include "settings/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace zn {

namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// "/usr/bin/" gives "/usr/"; a folder not named "bin" gives "".
std::string PrefixOfBinFolder(const std::string& folder) {
    constexpr std::string_view kBin = "/bin/";
    if (folder.size() < kBin.size() || !folder.ends_with(kBin)) return {};
    return folder.substr(0, folder.size() - kBin.size() + 1);
}

// The user's configuration folder. A relative $XDG_CONFIG_HOME is invalid and
// ignored, as the base-directory rules say.
std::string ConfigHome(const PathEnvironment& env) {
    if (env.xdgConfigHome.starts_with('/')) return WithSlash(env.xdgConfigHome);
    if (env.home.starts_with('/')) return WithSlash(env.home) + ".config/";
    return {};
}

// Where the settings folders may start to be made: the home folder when the
// configuration folder lies in it (~/.config may be missing on a fresh
// account), else the configuration folder, which must then exist. A missing
// home is never made, nor anything above it.
std::string SettingsBase(const PathEnvironment& env, const std::string& configHome) {
    if (configHome.empty()) return {};
    const std::string home = env.home.starts_with('/') ? WithSlash(env.home) : std::string();
    if (!home.empty() && configHome.starts_with(home) && configHome != home) return home;
    return configHome;
}

}  // namespace

PathEnvironment RealPathEnvironment() {
    PathEnvironment env;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) env.xdgConfigHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        env.home = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        env.home = pw->pw_dir;
    }
    env.isDirectory = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    return env;
}

ProgramPaths DecideProgramPaths(std::string programFolder, const PathEnvironment& env) {
    ProgramPaths p;
    p.ProgramFolder = WithSlash(std::move(programFolder));
    const std::string prefix = PrefixOfBinFolder(p.ProgramFolder);
    const std::string share = prefix + "share/zonaria/";
    p.Installed = !prefix.empty() && env.isDirectory && env.isDirectory(share);
    const std::string configHome = ConfigHome(env);
    if (!configHome.empty()) {
        p.AutostartFile = configHome + "autostart/zonaria.desktop";
        p.AutostartBase = SettingsBase(env, configHome);
    }
    if (!p.Installed) {
        p.SettingsFile = p.ProgramFolder + "zonaria.ini";
        p.HelpFile = p.ProgramFolder + "zonaria.chm";
        p.ManualFile = p.ProgramFolder + "manual/zonaria.html";
        p.SkinsFolder = p.ProgramFolder + "Skins/";
        p.DataFolders = {p.ProgramFolder};
        return p;
    }
    // With no configuration folder at all the settings file stays unnamed:
    // every read gives its default and every write fails.
    const std::string settingsFolder = configHome.empty() ? "" : configHome + "zonaria/";
    p.SettingsFile = settingsFolder.empty() ? "" : settingsFolder + "zonaria.ini";
    p.SettingsBase = SettingsBase(env, configHome);
    p.HelpFile = share + "zonaria.chm";
    p.ManualFile = share + "manual/zonaria.html";
    p.SkinsFolder = share + "Skins/";
    if (!settingsFolder.empty()) p.DataFolders.push_back(settingsFolder);
    p.DataFolders.push_back(share);
    return p;
}

std::string ProgramFileOfExecutable() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string ProgramFolderOfExecutable() {
    const std::string path = ProgramFileOfExecutable();
    if (path.empty()) return "./";
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace zn
