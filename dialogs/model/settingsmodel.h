// The settings dialog's logic, below its widgets: the apply step, the server
// list, the hour field's rule, where the dialog opens, and the pending display
// lists with the labels they can take. Testable without a dialog.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cities/citynames.h"
#include "cities/citytable.h"
#include "settings/appsettings.h"

namespace zn {

// What the controls say when the dialog is confirmed. A missing update type
// or map view means no radio button of its group is checked.
struct SettingsChoice {
    bool trayMode = false;
    std::optional<int> updateType;
    int updateInterval = 6;
    std::optional<int> mapView;
    std::string fontName;
    int fontSize = 7;
    FontStyle fontStyle;
    bool showShadow = true;
    bool labelsApart = true;
    std::string timeServer;
    // Each display list to write, with its section: the lists edited on
    // other views first, then the list of the chosen view.
    std::vector<std::pair<std::string, std::vector<std::string>>> displayLists;
    std::optional<bool> startAtLogin;  // none where the box is not offered
};

// The main window's side of the apply step.
struct ApplyActions {
    std::function<void(std::string_view section, std::string_view key, const std::string& value)>
        writeSetting;
    std::function<void(const std::string& section, const std::vector<std::string>& entries)>
        writeDisplayList;
    std::function<void(bool on)> setTrayMode;
    // Stores the writes made so far, before the steps that read the settings
    // back; may be empty when every write is stored at once.
    std::function<void()> storeWrites;
    std::function<void()> prepareBaseMap;
    std::function<void()> resolveCityList;
    std::function<void()> redrawMap;
};

// Takes the confirmed choice into `values`, writing each value right after it
// is taken, then switches the tray mode if it changed from `notedTrayMode`,
// stores the writes, prepares the base map if the view changed from `notedMapView`, resolves the
// display list and redraws the map. A blank server text keeps the stored
// server.
void ApplySettings(const SettingsChoice& choice, SettingsValues& values, int notedMapView,
                   bool notedTrayMode, const ApplyActions& actions);

// The server list: the public servers, then the time-service entry when the
// system has a time service the program can ask.
QStringList TimeServerList(bool hasTimeService);

// The time-service entry is shown as "System time service" and stored under
// its old name, which existing settings files hold; every other server text
// is shown and stored as it is.
QString ShownTimeServer(const std::string& stored);
std::string StoredTimeServer(const QString& shown);

// The hours the hour field's text stands for, brought into 3 to 100; a text
// that is no number (an emptied field) gives 3, the lowest.
int IntervalFromText(const QString& text);

// Where a window of `size` opens: centred over its owner's window `owner`, or
// centred in `area` when the owner is not shown (an empty `owner`), then moved
// as little as needed to lie within `area`, the screen's free part.
QPoint CentredOverOwner(const QRect& owner, const QSize& size, const QRect& area);

// The order of the sorted city lists: letter case ignored first, then exact.
bool CityNameLess(const QString& a, const QString& b);

// The labels a display list can take, one per row that has one (the key the
// display list is matched by), in list order. Rows with an empty label are
// left out: an empty entry would end the display list.
QStringList OfferedCityLabels(const CityTable& table);

// A city as a list of the Cities page holds it: the label it is kept by
// (a display-list entry), and the text the user reads for it.
struct ListedCity {
    QString label;
    QString shown;
};

// The cities offered, one per row with a label, in list order, each shown in
// the user's language by `names` where given.
std::vector<ListedCity> OfferedCities(const CityTable& table, const CityNames* names);

// Display-list entries as the list shows them: each its row's label as the
// user reads it (the row the resolver takes), else the entry as it is.
QStringList ShownListEntries(const CityTable* table, const CityNames* names,
                             const QStringList& entries);

// The pending display list of each map view's section while the dialog is
// open. A list is read when its view is first shown and kept, with its
// edits, until the dialog closes. Entries are shown and compared as the
// resolver reads them against the city table (DecodeListEntry); an entry left
// alone is written back with its bytes as read.
class DisplayListEdits {
public:
    struct Entry {
        std::string stored;  // as read from, or to be written to, the settings file
        QString text;        // as shown and compared
    };

    DisplayListEdits(std::string settingsFile, const CityTable* cityData)
        : settingsFile_(std::move(settingsFile)), cityData_(cityData) {}

    // The list of `section` in list order (sorted once edited; as read before).
    const std::vector<Entry>& Entries(const std::string& section);

    // Adds `label` unless it is empty, already listed (letter case ignored), or
    // the list is full; keeps the list sorted. True when it was added.
    bool Add(const std::string& section, const QString& label);
    // Removes the entry shown as `text`; true when there was one.
    bool Remove(const std::string& section, const QString& text);

    // The lists to write on OK: every edited list other than `current`'s,
    // then `current`'s own, edited or as read.
    std::vector<std::pair<std::string, std::vector<std::string>>> ListsToWrite(
        const std::string& current);

private:
    struct List {
        std::vector<Entry> entries;
        bool edited = false;
    };
    List& Load(const std::string& section);
    static void MarkEdited(List& list);

    std::string settingsFile_;
    const CityTable* cityData_;
    std::map<std::string, List> lists_;
};

}  // namespace zn
