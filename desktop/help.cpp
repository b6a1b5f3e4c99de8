#include "desktop/help.h"

#include <QString>

#include "desktop/shell.h"

namespace zn {

bool OpenHelp(const std::string& helpFile, const std::string& manualFile) {
    const std::string& file = IsRegularFile(helpFile) ? helpFile : manualFile;
    return ShellOpen(QStringLiteral("open"), QString::fromStdString(file));
}

}  // namespace zn
