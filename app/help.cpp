#include "app/help.h"

#include <QString>

#include "app/utils.h"

namespace zn {

bool OpenHelp(const std::string& helpFile, const std::string& manualFile) {
    const std::string& file = IsRegularFile(helpFile) ? helpFile : manualFile;
    return ShellOpen(QStringLiteral("open"), QString::fromStdString(file));
}

}  // namespace zn
