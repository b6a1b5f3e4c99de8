// The main window's meeting planner: opened from the tray menu or with
// Ctrl+P over the displayed cities, one at a time.
#include "app/zn_main.h"
#include "dialogs/planner.h"
#include "settings/appsettings.h"

namespace zn {

void TznMain::miPlannerClick() {
    if (znPlanner) {
        znPlanner->raise();
        znPlanner->activateWindow();
        return;
    }
    PlannerContext context;
    context.cities = model_.CitySlots;
    context.pcOffset = SystemPcOffset();
    context.nowUtc = [this] {
        const ZonedTime now = model_.Now();
        return now.local + now.utcOffsetSeconds / kSecondsPerDay;
    };
    const PlannerSettings hours = ReadPlannerSettings(Values().SettingsFile);
    context.workHours = {hours.workStart, hours.workEnd};
    // the map follows: wired with the map's moment
    znPlanner = new TznPlanner(this, std::move(context));
    // Modal to the main window only, as the calendar: the tray icon and its
    // menu answer while it is open.
    znPlanner->setWindowModality(Qt::WindowModal);
    znPlanner->exec();
    delete znPlanner.data();
}

}  // namespace zn
