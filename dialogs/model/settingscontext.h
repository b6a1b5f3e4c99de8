// What the settings dialog needs of the main window, filled in by the main
// window's model: the files and folders, the city table, the world atlas and
// the adding of its cities, and the clock update.
#pragma once

#include <functional>
#include <string>

#include "cities/addedcities.h"
#include "cities/atlas.h"
#include "cities/citynames.h"
#include "cities/citytable.h"

class QImage;

namespace zn {

class AtlasLoader;

// What the dialog needs of the main window.
struct SettingsContext {
    std::string settingsFile;
    std::string skinsFolder;    // where the skin chooser starts, ending with '/'
    std::string helpFile;       // opened by Help when it exists
    std::string manualFile;     // opened by Help otherwise
    std::string w32tmPath;      // empty: no time-service tool
    bool timeSyncRuns = false;  // systemd-timesyncd keeps the clock
    std::string makerWebSite;
    // The city table, offered on the Cities page.
    CityTable* cityData = nullptr;
    // The names the lists show for its rows, in the user's language. None:
    // the rows' labels as they are.
    const CityNames* cityNames = nullptr;
    // Adds a city of the world atlas to the known cities (AtlasCityAdder::Add:
    // its row to addedCitiesFile, then to the table); the dialog only asks.
    // Without it no atlas city is added.
    std::function<AddedCity(const AtlasCity&)> addAtlasCity;
    std::string addedCitiesFile;  // named when it cannot be written; "" when there is none
    // Loads the world atlas for the search, from the moment the dialog opens;
    // it outlives the dialog. None: the search has no atlas.
    AtlasLoader* atlasLoader = nullptr;
    // Starts one interactive clock update with the given server; `ended` runs
    // once it has ended and its status line is saved, before the call returns
    // when the update ends that soon.
    std::function<void(const std::string& server, std::function<void()> ended)> updateClock;
    // Whether a clock update is running now.
    std::function<bool()> updateRunning;
    // Takes a new skin at once: SkinFile becomes `file`, "Skin" is written
    // and the picture goes on the main window, with its outline.
    std::function<void(const std::string& file, const QImage& skin)> applySkin;
    // Whether the session's autostart entry starts this copy now (it is the
    // setting's truth, not the settings file). None: the box is not offered.
    std::function<bool()> startsAtLogin;
};

}  // namespace zn
