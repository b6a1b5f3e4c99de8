#include "desktop/shell.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <algorithm>

namespace zn {

namespace {

std::function<bool(const QUrl&)>& ShellOpenHandler() {
    static std::function<bool(const QUrl&)> handler;
    return handler;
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

}  // namespace zn
