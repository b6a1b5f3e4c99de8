#include "desktop/shell.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace zn {

namespace {

std::function<bool(const QUrl&)>& ShellOpenHandler() {
    static std::function<bool(const QUrl&)> handler;
    return handler;
}

// Matches a name against a pattern of literal characters, * and ?.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::int64_t RegularFileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size;
}

}  // namespace

bool ShellOpen(const QString& /*verb*/, const QString& file, const QString& /*parameters*/,
               const QString& /*folder*/) {
    if (file.isEmpty()) return false;
    const QUrl url = QUrl(file).scheme().size() > 1 ? QUrl(file) : QUrl::fromLocalFile(file);
    if (const auto& handler = ShellOpenHandler()) return handler(url);
    return QDesktopServices::openUrl(url);
}

void SetShellOpenHandler(std::function<bool(const QUrl&)> handler) {
    ShellOpenHandler() = std::move(handler);
}

std::string SystemDirectory() {
    return "/usr/bin";
}

bool IsRegularFile(const std::string& path) {
    return RegularFileSize(path) >= 0;
}

std::int64_t ExactFileSize(const std::string& path) {
    return std::max<std::int64_t>(0, RegularFileSize(path));
}

std::int64_t FileSizeOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find_first_of("*?") == std::string::npos)
        return std::max<std::int64_t>(0, RegularFileSize(path));

    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d))
        if (WildcardMatch(name, e->d_name)) matches.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(matches.begin(), matches.end());
    for (const std::string& m : matches) {
        const std::string full = dir + (dir.back() == '/' ? "" : "/") + m;
        if (const std::int64_t size = RegularFileSize(full); size >= 0) return size;
    }
    return 0;
}

}  // namespace zn
