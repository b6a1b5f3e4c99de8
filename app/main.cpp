// Zonaria: a world clock with a map of cities and their local times, night
// shading, a year calendar and a time client that keeps the PC's clock right.
#include <QApplication>
#include <clocale>

#include "app/startpictures.h"
#include "app/zn_main.h"
#include "cities/addedcities.h"
#include "desktop/accessibility.h"
#include "desktop/fontwarmup.h"
#include "desktop/sessionend.h"
#include "desktop/singleinstance.h"
#include "desktop/translations.h"
#include "settings/settingsfile.h"
#include "timesync/ras.h"
#include "timesync/timedated.h"

namespace {

// A Wayland client can neither read nor set its window's place, so the saved
// place would be lost: where an X server runs beside the Wayland compositor
// (XWayland), the program goes through it, unless the user chose a platform.
// Natively on Wayland it works too, its outline drawn by transparency.
void PreferXWayland() {
    const auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    if (set("WAYLAND_DISPLAY") && set("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char* argv[]) {
    zn::ProcessValues values = zn::MakeProcessValues(zn::ProgramFolderOfExecutable());
    if (std::string self = zn::ProgramFileOfExecutable(); !self.empty())
        values.ProgramFile = std::move(self);

    PreferXWayland();
    QApplication app(argc, argv);
    const zn::FontDatabaseWarmUp fonts;
    std::shared_future<zn::StartPictures> pictures = zn::StartReadingPictures();
    // Numbers in the settings file and the city table always use ".".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Zonaria"));
    zn::InstallTranslations(app, QLocale::system());
    // Screen readers hear captions without their mnemonic marks, and tabs
    // and menu items as they are.
    zn::InstallAccessibility();
    // The window may hide in the tray; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // From here on SIGTERM and SIGHUP (a logout, `systemctl --user stop`, a
    // closed terminal) wait for the window, which then closes as "Unload"
    // closes it: the window's place is written and the socket removed.
    zn::TerminationSignals termination;

    // A second start of the same copy brings the running one forward and ends.
    zn::SingleInstance instance(zn::InstanceSocketPath(values.SettingsFile));
    if (instance.ClaimSocket() == zn::SingleInstance::Claim::AlreadyRunning) return 0;

    // Copies that writes cut short (the program killed mid-write) left
    // beside the files it writes; only the running copy tidies them.
    for (const std::string& file : {values.SettingsFile, zn::AddedCitiesFile(values.SettingsFile)})
        zn::RemoveLeftoverCopies(file);

    zn::LoadRasLibrary();
    int exitCode = 0;
    {
        zn::TznMain znMain(values, std::move(pictures));
        // The one place that hands the window the real clock driver.
        znMain.Model().SetClockDriver(zn::RealSystemClock());
        // The tray's start-up event comes while the window loads, before its
        // own start-up, and may keep it hidden in the tray.
        const bool showMainForm = znMain.SysTrayIcon->Startup();
        znMain.FormCreate();
        if (showMainForm) znMain.show();
        QObject::connect(&instance, &zn::SingleInstance::activationRequested, &znMain,
                         &zn::TznMain::BringForward);
        QObject::connect(&termination, &zn::TerminationSignals::received, &znMain,
                         &zn::TznMain::btnCloseClick);
        termination.Start();
        // When the X server goes away Qt ends the process with exit(1) from
        // its event loop, unwinding nothing: the window's place and state,
        // which it holds in memory, are written then without the display, and
        // the socket's name is removed.
        const zn::ExitHook displayLost([&] {
            znMain.CloseWithoutDisplay();
            instance.RemoveSocketName();
        });
        exitCode = app.exec();
    }
    zn::UnloadRasLibrary();
    return exitCode;
}
