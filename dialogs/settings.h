// The settings dialog: every setting the program keeps on six pages, filled
// from the main window's settings, shown modally and, when confirmed, applied
// by the main window in a fixed order. A new skin and "Update Now" take effect
// at once, without waiting for OK.
//
// The logic (the server list, the pending display lists, the offered city
// labels, the skin check and the apply step) is plain code below the dialog,
// testable without widgets; the dialog only moves values in and out of its
// controls.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/appsettings.h"
#include "cities/citytable.h"
#include "dialogs/fontdialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace zn {

// ---------------------------------------------------------------------------
// Logic

// The main window's settings that the dialog shows and the apply step sets.
struct SettingsValues {
    bool TrayMode = false;
    std::string SkinFile;
    int UpdateType = 1;
    int UpdateInterval = 6;
    std::string TimeServer;
    bool ShowShadow = true;
    bool LabelsApart = true;
    int MapView = 0;
    std::string LabelFontName = "Small Fonts";
    int LabelFontSize = 7;
    FontStyle LabelFontStyle;
    std::string CityListSection = "World Cities";
};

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
};

// The main window's side of the apply step.
struct ApplyActions {
    std::function<void(std::string_view section, std::string_view key, const std::string& value)>
        writeSetting;
    std::function<void(const std::string& section, const std::vector<std::string>& entries)>
        writeDisplayList;
    std::function<void(bool on)> setTrayMode;
    std::function<void()> prepareBaseMap;
    std::function<void()> resolveCityList;
    std::function<void()> redrawMap;
};

// Takes the confirmed choice into `values`, writing each value right after it
// is taken, then switches the tray mode if it changed from `notedTrayMode`,
// prepares the base map if the view changed from `notedMapView`, resolves the
// display list and redraws the map. A blank server text keeps the stored
// server.
void ApplySettings(const SettingsChoice& choice, SettingsValues& values, int notedMapView,
                   bool notedTrayMode, const ApplyActions& actions);

// The server list: the public servers, then the time-service entry when the
// system's time-service tool exists.
QStringList TimeServerList(bool hasTimeService);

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

// The skin in a chosen file: one of the two skin forms whole (app/skin.h),
// in a file whose name the settings file holds as it is; or nothing. The
// file's exact path is measured and decoded.
std::optional<QImage> LoadValidSkin(const QString& path);

// ---------------------------------------------------------------------------
// Test hooks: they answer the font and file dialogs, so no test waits on one.

// Answers the font dialog in place of the user: acts on it and returns true
// for OK, false for Cancel. An empty function restores the dialog.
void SetFontDialogHandler(std::function<bool(TFontDialog& dialog)> handler);
// Answers the skin chooser: the chosen file, or empty for Cancel.
void SetSkinDialogHandler(std::function<QString(const QString& startFolder)> handler);

// ---------------------------------------------------------------------------
// The dialog

// What the dialog needs of the main window.
struct SettingsContext {
    std::string settingsFile;
    std::string skinsFolder;  // where the skin chooser starts, ending with '/'
    std::string helpFile;     // opened by Help when it exists
    std::string manualFile;   // opened by Help otherwise
    std::string w32tmPath;    // empty: no time-service tool
    std::string makerWebSite;
    const CityTable* cityData = nullptr;
    // One interactive clock update with the given server.
    std::function<void(const std::string& server)> updateClock;
    // Whether a clock update is running now.
    std::function<bool()> updateRunning;
    // Takes a new skin at once: SkinFile becomes `file`, "Skin" is written
    // and the picture goes on the main window, with its outline.
    std::function<void(const std::string& file, const QImage& skin)> applySkin;
};

class TznSettings : public QDialog {
    Q_OBJECT
public:
    TznSettings(QWidget* owner, SettingsContext context);
    ~TznSettings() override;

    // Copies the main window's settings into the controls (before showing).
    void CopySettingsIn(const SettingsValues& values);
    // What the controls say now.
    SettingsChoice Choice();

    // Handlers, named as the dialog binds them.
    void FormCreate();
    void rbNeverClick();
    void AutomaticallyClick(QRadioButton* sender);
    void rbMapTypeClick();
    void btnAddClick();
    void btnDelClick();
    void btnMapFontClick();
    void btnSkinClick();
    void btnUpdateClick();
    void btnHelpClick();
    void lbURLClick();

    // The font the map labels will take on OK.
    const LabelFont& MapFont() const { return mapFont_; }
    // The section whose list the Cities page shows.
    const std::string& CityListSection() const { return cityListSection_; }

    // Controls, page by page.
    QTabWidget* PageControl = nullptr;
    QWidget* General = nullptr;
    QCheckBox* cbSysTray = nullptr;
    QLineEdit* edSkinFile = nullptr;
    QPushButton* btnSkin = nullptr;

    QWidget* Clock_settings = nullptr;
    QRadioButton* rbNever = nullptr;
    QRadioButton* rbManually = nullptr;
    QRadioButton* rbAuto = nullptr;
    QSpinBox* seInterval = nullptr;
    QRadioButton* rbAutoDUN = nullptr;
    QComboBox* cbTimeServers = nullptr;
    QPushButton* btnUpdate = nullptr;
    QLabel* imStatus = nullptr;
    QLabel* lbStatus = nullptr;

    QWidget* Map_tab = nullptr;
    QGroupBox* gbMapView = nullptr;
    QRadioButton* rbEurope = nullptr;
    QRadioButton* rbAmerica = nullptr;
    QRadioButton* rbAustralasia = nullptr;
    QRadioButton* rbEuropeOnly = nullptr;
    QRadioButton* rbUSAonly = nullptr;
    QCheckBox* cbShadow = nullptr;
    QCheckBox* cbLabelLayout = nullptr;
    QPushButton* btnMapFont = nullptr;

    QWidget* Display_settings = nullptr;
    QListWidget* lbAllCities = nullptr;
    QListWidget* lbDisplayCities = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;

    QWidget* About_tab = nullptr;
    QLabel* lbURL = nullptr;
    QWidget* About2_tab = nullptr;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateGeneralPage();
    void CreateClockPage();
    void CreateMapPage();
    void CreateCitiesPage();
    void CreateAboutPage();
    void CreateAboutMakerPage();
    void CreateButtons();
    void ConnectHandlers();
    void PlaceOverOwner();
    void FitCaptions();

    // Checks a radio button from code and runs its click handler, as a click
    // would.
    void Check(QRadioButton* button);
    QRadioButton* UpdateTypeButton(int type) const;
    QRadioButton* MapViewButton(int view) const;
    std::optional<int> CheckedUpdateType() const;
    std::optional<int> CheckedMapView() const;
    void ShowDisplayList();
    void EnableListButtons();

    SettingsContext context_;
    DisplayListEdits edits_;
    std::string cityListSection_;
    LabelFont mapFont_;  // as stored, until the font dialog is confirmed
    QButtonGroup* updateGroup_ = nullptr;
    QButtonGroup* mapGroup_ = nullptr;
    QLabel* hoursLabel_ = nullptr;   // "hours", after the hour field
    QLabel* serverLabel_ = nullptr;  // "Use this time server:", before the server box
    QLabel* makerText_[2] = {};      // the two paragraphs about the maker, one below the other
};

}  // namespace zn
