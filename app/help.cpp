#include "app/help.h"

#include <sys/stat.h>

#include <QString>

#include "app/utils.h"

namespace zn {

namespace {

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool OpenHelp(const std::string& helpFile, const std::string& manualFile) {
    const std::string& file = IsFile(helpFile) ? helpFile : manualFile;
    return ShellOpen(QStringLiteral("open"), QString::fromStdString(file));
}

}  // namespace zn
