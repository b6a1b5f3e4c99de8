// The main window: it shows the state and rules of its model (ClockFace,
// clockface/clockface.h), runs the start-up sequence, the one-second tick
// and the closing, and connects the controls, the tray and the dialogs.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/mapaccessible.h"
#include "clockface/clockface.h"
#include "core/datetime.h"
#include "desktop/image.h"
#include "desktop/rgnbutton.h"
#include "desktop/simpletimer.h"
#include "desktop/traysicon.h"
#include "dialogs/settings.h"
#include "map/maphint.h"
#include "settings/settingsfile.h"
#include "timesync/clockupdate.h"
#include "timesync/nettime.h"

class QAction;
class QMenu;

namespace zn {

class SystemClock;
class TznCalendar;

// The maker's web site, opened by the hot spot over the logo.
inline constexpr const char* kMakerWebSite = "https://halvex.example/zonaria/";

// The PC's local date-time and its offset from UTC, read at one instant.
using LocalClock = std::function<ZonedTime()>;

class TznMain : public QWidget {
    Q_OBJECT
    ClockFace model_;

public:
    explicit TznMain(ProcessValues values, QWidget* parent = nullptr);
    ~TznMain() override;

    // Where "now" comes from: the tick, the clock update and the calendar read
    // this one clock; by default the PC's own.
    void SetClock(LocalClock clock) { localClock_ = std::move(clock); }
    // What a clock update sets the clock with. Until given one, the window
    // has a driver that refuses (RefusingSystemClock): only main() hands it
    // the real one. Set before FormCreate.
    void SetClockDriver(SystemClock& driver) { clockDriver_ = &driver; }

    // The window's state and rules.
    ClockFace& Model() { return model_; }
    const ClockFace& Model() const { return model_; }

    // Handlers, named as the window binds them.
    void FormCreate();
    void FormClose();
    // What closing writes, for a process that ends after its display went
    // away: nothing here speaks to the display. Once, as closing is.
    void CloseWithoutDisplay();
    void TimerTick();
    void WindowMouseDown(QMouseEvent* event);
    void btnCloseClick();
    void ibHalvexClick();
    void ibHelpClick();
    void ibSetClockClick();
    void miSyncClick();

    // Tray icon and window states.
    void SysTrayIconStartup(bool& ShowMainForm);
    void btnMinimizeClick();
    void miRestoreClick();
    void SysTrayIconClick();
    // A second start of this copy asked for the window: out of the tray or the
    // taskbar, shown and brought to the front, with an open dialog above it.
    void BringForward();
    // Tray mode on shows the icon and sends the minimised window to the tray;
    // off removes the icon. Start-up and the settings dialog switch it.
    void SetTrayMode(bool on);

    // The year calendar, modal; the tick goes on meanwhile.
    void ibShowCalClick();

    // The settings dialog, modal to the main window: filled from the
    // settings, applied on OK. One at a time.
    void ibSettingsClick();
    // The apply step of a confirmed settings dialog; notedMapView and
    // notedTrayMode are the values from before the dialog opened.
    void ApplySettingsDialog(const SettingsChoice& choice, int notedMapView, bool notedTrayMode);
    // Takes a new skin at once: SkinFile and "Skin", the picture and the
    // window's outline.
    void UseSkin(const std::string& file, const QImage& picture);

    // The skin's pictures on the window and its buttons, and the window's
    // outline from its visible controls.
    void ApplySkin();
    void BuildWindowShape();

    // The map: the model's redraw shown, painting and the hover hint.
    void RedrawMap();
    void MapPaint(QPainter& painter);
    void MapMouseMove(QMouseEvent* event);
    // The cities of the last redraw as a screen reader reads them.
    std::vector<AccessibleCity> AccessibleCities() const;

    // Starts one clock update with `server`, ending with a message box when
    // asked; it runs on from the event loop (ClockUpdateRunning) and starts
    // nothing while another runs.
    void UpdateClock(const std::string& server, bool interactive);
    bool ClockUpdateRunning() const;
    // When the last clock update attempt began.
    TDateTime LastUpdate() const;
    // The window a clock update's box is modal to: the settings dialog while
    // it is shown ("Update Now" is pressed there), the main window otherwise.
    QWidget* BoxOwner();

    const ProcessValues& Values() const { return model_.Values(); }

    // Controls, in the order of the window's control list.
    TImage* Window = nullptr;
    TImage* ibHalvex = nullptr;
    TPaintBox* Map = nullptr;
    QFrame* ClockPanel = nullptr;
    QLabel* lbTime = nullptr;
    QLabel* lbDate = nullptr;
    TEzRgnBtn* btnMinimize = nullptr;
    TEzRgnBtn* btnClose = nullptr;
    TEzRgnBtn* ibSetClock = nullptr;
    TEzRgnBtn* ibShowCal = nullptr;
    TEzRgnBtn* ibSettings = nullptr;
    TEzRgnBtn* ibHelp = nullptr;

    // The tray icon and its menu.
    TCoolTrayIcon* SysTrayIcon = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* miRestore = nullptr;
    QAction* N1 = nullptr;
    QAction* miSync = nullptr;
    QAction* miCal = nullptr;
    QAction* N2 = nullptr;
    QAction* miClose = nullptr;

    // The calendar and the settings dialog while they are open.
    QPointer<TznCalendar> znCalendar;
    QPointer<TznSettings> znSettings;

    std::unique_ptr<TSimpleTimer> TickTimer;

    // The model's settings (Settings is ClockFace's).
    SettingsValues& Settings = model_.Settings;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateClockPanel();
    TEzRgnBtn* CreateButton(const QRect& bounds, const QString& name, const QString& hint);
    // F1 help, Ctrl+, settings, Ctrl+Q unload, as other desktop programs.
    void CreateShortcuts();
    // "Minimize" while the window is shown, "Restore" while minimised.
    void SetRestoreCaption(bool minimised);
    void ConnectHandlers();
    void CreateTrayIcon();
    void SetUpTrayMode();
    void KeepTrayState();

    void PlaceWindow();
    void CreateClockUpdater(TDateTime lastUpdate);
    SettingsContext SettingsDialogContext();
    void ReportClockUpdate(const std::string& logLine, TDateTime lastUpdate);
    // The box that says a store of the settings failed, and why.
    void ShowStoreFailure(const ini::WriteFailure& failure);
    // Asks, in a box over BoxOwner(), whether to make a correction asked for
    // by hand that is beyond the panic threshold; true: make it.
    bool ConfirmStep(const StepQuestion& question);

    void ShowTimeAndDate(bool dateChanged);
    // Shows the map the model has just redrawn.
    void ShowMap();

    // The model's, for the clock update until it moves there.
    const ProcessValues& values_ = model_.Values();
    const TDateTime& CurrentTime = model_.CurrentTime;
    CityTable& CityData = model_.CityData;
    const std::string& W32tmPath = model_.W32tmPath;
    LocalClock localClock_ = PcClockNow;
    SystemClock* clockDriver_;
    MapHintState mapHint_;

    // Holds LastUpdate; created at start-up once the clock settings are read.
    std::unique_ptr<ClockUpdater> clockUpdater_;
    // What the settings dialog's "Update Now" runs once its attempt reports.
    std::function<void()> dialogUpdateEnded_;
    // Whether the failed store of an attempt's status is shown.
    StatusStoreNotice statusStoreNotice_;

    bool ticked_ = false;  // set by the first tick
    bool dragging_ = false;
    QPoint dragOffset_;
    bool closed_ = false;
};

}  // namespace zn
