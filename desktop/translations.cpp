#include "desktop/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zn {

namespace {

// Our own right-to-left languages say so too, so that the dialogs mirror even
// where Qt's translations are not installed.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// A translator owned by the application, installed when the file loads.
bool Install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) && !translator->isEmpty() &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

InstalledTranslations InstallTranslations(QCoreApplication& app, const QLocale& locale,
                                          const QString& qtFolder) {
    const QString qt =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    InstalledTranslations found;
    // Qt's base module where it has one of its own, else the catalogue that
    // names it (Hebrew has only the latter).
    found.qt = Install(app, locale, QStringLiteral("qtbase"), qt) ||
               Install(app, locale, QStringLiteral("qt"), qt);
    // Installed last, so ours is asked first.
    found.program =
        Install(app, locale, QStringLiteral("zonaria"), QString::fromLatin1(kTranslationsFolder));
    return found;
}

}  // namespace zn
