// The program in the user's language: its own translation and Qt's (the
// standard buttons, the file dialog), both for the same locale. Arabic and
// Hebrew translations turn the layout right to left, as Qt does.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace zn {

// Where the program's own translations are compiled in.
inline constexpr const char* kTranslationsFolder = ":/zonaria/i18n";

// What InstallTranslations found for a locale.
struct InstalledTranslations {
    bool program = false;  // ours, e.g. zonaria_de.qm
    bool qt = false;       // Qt's, from the system's translations folder
};

// Installs on `app` the program's translation and Qt's own for `locale`
// (language and, where one exists, the region's variant), each when there is
// one; the English texts stay where there is none. qtFolder is where Qt's
// translations lie; empty: the folder Qt was built for.
InstalledTranslations InstallTranslations(QCoreApplication& app, const QLocale& locale,
                                          const QString& qtFolder = {});

}  // namespace zn
