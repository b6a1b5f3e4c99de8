// The main window's side of the settings dialog: what the dialog is given,
// and what a confirmed dialog changes.
#include <utility>

#include "cities/addedcities.h"
#include "clockface/clockface.h"
#include "dialogs/model/atlascityadder.h"
#include "dialogs/model/settingsmodel.h"
#include "settings/autostart.h"
#include "settings/displaylist.h"
#include "settings/settingsfile.h"
#include "timesync/systemclock.h"

namespace zn {

SettingsContext ClockFace::SettingsDialogContext(SkinChosen applySkin) {
    SettingsContext c;
    c.settingsFile = values_.SettingsFile;
    c.skinsFolder = values_.SkinsFolder;
    c.helpFile = values_.HelpFile;
    c.manualFile = values_.ManualFile;
    c.w32tmPath = W32tmPath;
    // Asked only where chrony's tool is missing: the bus query is not free.
    c.timeSyncRuns = W32tmPath.empty() && updates_.ClockDriver().TimeSyncRuns();
    c.makerWebSite = kMakerWebSite;
    c.cityData = &CityData;
    c.cityNames = &cityNames_;
    c.addedCitiesFile = AddedCitiesFile(values_.SettingsFile);
    // Only the dialog's search reads the atlas, loaded as the dialog opens,
    // named in the language the rest is.
    if (!atlasLoader_)
        atlasLoader_ = std::make_unique<AtlasLoader>(
            [](std::stop_token stop) { return Atlas::LoadSystem(std::move(stop)); });
    c.atlasLoader = atlasLoader_.get();
    c.addAtlasCity = [this, adder = AtlasCityAdder(&CityData, c.addedCitiesFile, [this] {
                                return ToUnixMSecs(NowUtc());
                            })](const AtlasCity& city) { return adder.Add(city); };
    c.updateClock = [this](const std::string& server, std::function<void()> ended) {
        updates_.UpdateFromDialog(server, std::move(ended));
    };
    c.updateRunning = [this] { return updates_.Running(); };
    c.applySkin = std::move(applySkin);
    c.startsAtLogin = [this] { return StartsAtLogin(values_.AutostartFile, values_.ProgramFile); };
    return c;
}

void ClockFace::ApplySettingsDialog(const SettingsChoice& choice, int notedMapView,
                                    bool notedTrayMode) {
    // Every value is written as it is taken, and all of them reach the disk in
    // one replacement of the file, before the city list is read back.
    SettingsBatch batch(values_.SettingsFile);
    ApplyActions actions;
    actions.writeSetting = [&batch](std::string_view section, std::string_view key,
                                    const std::string& value) { batch.Write(section, key, value); };
    actions.writeDisplayList = [&batch](const std::string& section,
                                        const std::vector<std::string>& entries) {
        WriteDisplayList(batch, section, entries);
    };
    actions.storeWrites = [&batch] { batch.Commit(); };
    actions.setTrayMode = [this](bool on) {
        Settings.TrayMode = on;
        if (view_.setTrayMode) view_.setTrayMode(on);
    };
    actions.prepareBaseMap = [this] { PrepareBaseMap(); };
    actions.resolveCityList = [this] { ResolveCityList(); };
    actions.redrawMap = [this] {
        RedrawMap();
        if (view_.mapRedrawn) view_.mapRedrawn();
    };
    // The settings take the choice, so the steps after the writes find them
    // as they stand by then.
    ApplySettings(choice, Settings, notedMapView, notedTrayMode, actions);
    TellStoreFailure(view_, values_.SettingsFile, batch.Failure());
    // The entry is written or removed only when the box changed it.
    if (choice.startAtLogin &&
        *choice.startAtLogin != StartsAtLogin(values_.AutostartFile, values_.ProgramFile)) {
        ini::WriteFailure failure;
        if (!SetStartAtLogin(values_.AutostartFile, values_.ProgramFile, *choice.startAtLogin,
                             &failure) &&
            view_.showStoreFailure)
            view_.showStoreFailure(failure);
    }
}

}  // namespace zn
