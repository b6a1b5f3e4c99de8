#include "desktop/shell.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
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

bool DesktopOpens(const QString& mimeType) {
    if (ShellOpenHandler()) return true;
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QProcess mime;
    mime.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A desktop that cannot say within the bound is taken at its word.
    if (!mime.waitForFinished(2000)) {
        mime.kill();
        mime.waitForFinished(500);
        return true;
    }
    return mime.exitCode() == 0 && !mime.readAllStandardOutput().trimmed().isEmpty();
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
