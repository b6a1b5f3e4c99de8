// The main window's meeting planner: opened from the tray menu, with Ctrl+P
// or from a day of the calendar, over the displayed cities, one at a time.
// While it is open the map shows its selected hour.
#include "app/focusreturn.h"
#include "app/zn_main.h"
#include "desktop/messagebox.h"
#include "dialogs/planner.h"
#include "settings/appsettings.h"

namespace zn {

void TznMain::miPlannerClick() {
    OpenPlanner(QDate());
}

void TznMain::OpenPlanner(QDate day) {
    if (znPlanner) {
        znPlanner->ShowDate(day);
        znPlanner->raise();
        znPlanner->activateWindow();
        return;
    }
    const FocusReturn focusBack(this);
    PlannerContext context;
    context.cities = model_.CitySlots;
    context.pcOffset = model_.PcZone();
    context.nowUtc = [this] { return model_.NowUtc(); };
    const PlannerSettings hours = ReadPlannerSettings(Values().SettingsFile);
    context.workHours = {hours.workStart, hours.workEnd};
    context.selectedMomentChanged = [this](TDateTime utc) {
        if (model_.PinMapAt(utc)) MapView->Show();
    };
    context.closed = [this] { MapToNow(); };
    context.workHoursChanged = [this](WorkHours changed) {
        ini::WriteFailure failure;
        if (!WritePlannerSettings(Values().SettingsFile, {changed.start, changed.end}, &failure))
            ShowSettingsNotSaved(BoxOwner(), failure.file, failure.error);
    };
    znPlanner = new TznPlanner(this, std::move(context));
    znPlanner->ShowDate(day);
    // Modal to the main window only, as the calendar: the tray icon and its
    // menu answer while it is open.
    znPlanner->setWindowModality(Qt::WindowModal);
    znPlanner->exec();
    delete znPlanner.data();
}

}  // namespace zn
