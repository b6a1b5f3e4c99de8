// The settings dialog: every setting the program keeps on six pages, filled
// from the main window's settings, shown modally and, when confirmed, applied
// by the main window in a fixed order. A new skin and "Update Now" take effect
// at once, without waiting for OK.
//
// The logic (the server list, the pending display lists, the offered city
// labels and the apply step) is plain code below the dialog, testable without
// widgets (dialogs/model/settingsmodel.h); the dialog only moves values in and
// out of its controls.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cities/atlas.h"
#include "cities/citysearch.h"
#include "cities/citytable.h"
#include "dialogs/fontdialog.h"
#include "dialogs/model/settingscontext.h"
#include "dialogs/model/settingsmodel.h"
#include "settings/appsettings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace zn {

struct LoadedAtlas;

// The skin in a chosen file: one of the two skin forms whole (skin/skin.h),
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
    void edCitySearchChange();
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
    QCheckBox* cbStartAtLogin = nullptr;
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
    QLineEdit* edCitySearch = nullptr;  // over lbAllCities: finds any city
    QLabel* lbAtlasHint = nullptr;      // under it, when the atlas is missing
    QListWidget* lbAllCities = nullptr;
    QListWidget* lbDisplayCities = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;

    QWidget* About_tab = nullptr;
    QLabel* lbURL = nullptr;
    QLabel* lbAtlasCredit = nullptr;  // the world atlas's credit
    QWidget* About2_tab = nullptr;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    // lbStatus shows the status line of the last clock update, as saved, in
    // the user's language.
    void ShowStatus();
    // Whether the search has its atlas, or knows it has none: the atlas's
    // load, begun as the dialog opened, has ended.
    bool AtlasReady() const { return atlas_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages and buttons, in their layouts (settingspages.cpp).
    void CreatePageControl();
    void CreateGeneralPage();
    void CreateClockPage();
    void CreateMapPage();
    void CreateCitiesPage();
    void CreateAboutPage();
    void CreateAboutMakerPage();
    void CreateButtons();
    void ConnectHandlers();
    void PlaceOverOwner();
    // Checks a radio button from code and runs its click handler, as a click
    // would.
    void Check(QRadioButton* button);
    QRadioButton* UpdateTypeButton(int type) const;
    QRadioButton* MapViewButton(int view) const;
    std::optional<int> CheckedUpdateType() const;
    std::optional<int> CheckedMapView() const;
    void ShowDisplayList();
    void EnableListButtons();
    void ShowAllCities();
    void ShowFoundCities(const QString& text);
    const CitySearch& Search();
    void StartAtlasLoad();
    void AtlasLoaded(std::shared_ptr<const LoadedAtlas> atlas);
    void ShowAtlasHint();
    QListWidgetItem* CityToAdd() const;
    QString LabelToAdd(const QListWidgetItem& item);
    bool PassSearchKey(QEvent* event);
    // The lists' tool tips, delegates and keys (settingscities.cpp).
    void SetUpCityLists();
    bool WatchesCityList(QObject* watched) const;
    bool CityListEvent(QObject* watched, QEvent* event);

    SettingsContext context_;
    DisplayListEdits edits_;
    std::string cityListSection_;
    LabelFont mapFont_;  // as stored, until the font dialog is confirmed
    // Loaded and indexed on the loader's thread as the dialog opens; until
    // then the search has the table alone.
    std::shared_ptr<const LoadedAtlas> atlas_;
    std::unique_ptr<CitySearch> search_;
    QButtonGroup* updateGroup_ = nullptr;
    QButtonGroup* mapGroup_ = nullptr;
};

}  // namespace zn
