#include "desktop/help.h"

#include <QString>
#include <QUrl>

#include "desktop/helpviewer.h"
#include "desktop/shell.h"

namespace zn {

bool OpenHelp(const std::string& helpFile, const std::string& manualFile, QWidget* owner) {
    if (IsRegularFile(helpFile) &&
        ShellOpen(QStringLiteral("open"), QString::fromStdString(helpFile)))
        return true;
    const QString manual = QString::fromStdString(manualFile);
    if (DesktopOpens(QStringLiteral("text/html")) && ShellOpen(QStringLiteral("open"), manual))
        return true;
    ShowManualWindow(owner, QUrl::fromLocalFile(manual));
    return false;
}

}  // namespace zn
