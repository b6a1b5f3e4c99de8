// The main window: it shows the state and rules of its model (ClockFace,
// clockface/clockface.h), runs the start-up sequence, the one-second tick
// and the closing, and connects the controls, the tray and the dialogs.
#pragma once

#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/mapview.h"
#include "app/startpictures.h"
#include "clockface/clockface.h"
#include "core/datetime.h"
#include "desktop/clockpanel.h"
#include "desktop/image.h"
#include "desktop/platform.h"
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
class TWindowDrag;
class TznCalendar;
class TznPlanner;

class TznMain : public QWidget {
    Q_OBJECT
    // Read elsewhere while the window is made; the model takes its part.
    std::shared_future<StartPictures> pictures_;
    ClockFace model_;

public:
    explicit TznMain(ProcessValues values, QWidget* parent = nullptr);
    // With the start's pictures being read (StartReadingPictures).
    TznMain(ProcessValues values, std::shared_future<StartPictures> pictures,
            QWidget* parent = nullptr);
    ~TznMain() override;

    // The window's state and rules, its clock and clock driver among them.
    ClockFace& Model() { return model_; }
    const ClockFace& Model() const { return model_; }

    // Handlers, named as the window binds them.
    // Starts the window: the program's icon, the window's place, the
    // settings and cities, the skin and the outline, and the tick.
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
    // The meeting planner over the displayed cities, modal as the calendar;
    // one at a time (app/zn_main_planner.cpp).
    void miPlannerClick();
    // The planner on `day` (today when invalid); an open one turns to it.
    void OpenPlanner(QDate day);

    // The settings dialog, modal to the main window: filled from the
    // settings, applied on OK. One at a time.
    void ibSettingsClick();
    // Takes a new skin at once: SkinFile and "Skin", the picture and the
    // window's outline.
    void UseSkin(const std::string& file, const QImage& picture);

    // The skin's pictures on the window and its buttons, and the window's
    // outline from its visible controls.
    void ApplySkin();
    void ApplySkin(std::future<ClockFace::SkinCutJob> job);
    void BuildWindowShape();

    // The map redrawn by the model and shown (app/mapview.h); Escape, or the
    // planner's close, brings its moment back to now.
    void RedrawMap();
    void MapToNow();

    // The window a clock update's box is modal to: the settings dialog while
    // it is shown ("Update Now" is pressed there), the main window otherwise.
    QWidget* BoxOwner();

    const ProcessValues& Values() const { return model_.Values(); }

    // Controls, in the order of the window's control list.
    TImage* Window = nullptr;
    TImage* ibHalvex = nullptr;
    TPaintBox* Map = nullptr;
    TMapView* MapView = nullptr;
    TClockPanel* ClockPanel = nullptr;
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
    QAction* miPlanner = nullptr;
    QAction* N2 = nullptr;
    QAction* miClose = nullptr;

    // The calendar, the planner and the settings dialog while they are open.
    QPointer<TznCalendar> znCalendar;
    QPointer<TznPlanner> znPlanner;
    QPointer<TznSettings> znSettings;

    std::unique_ptr<TSimpleTimer> TickTimer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateClockPanel();
    TEzRgnBtn* CreateButton(const QRect& bounds, const QString& name, const QString& hint);
    // F1 help, Ctrl+, settings, Ctrl+Q unload, as other desktop programs;
    // Ctrl+P the meeting planner.
    void CreateShortcuts();
    // "Minimize" while the window is shown, "Restore" while minimised.
    void SetRestoreCaption(bool minimised);
    void ConnectHandlers();
    void CreateTrayIcon();
    void UseProgramIcon();
    void SetUpTrayMode();
    void KeepTrayState();
    // The window back from the tray: the focus on the clock panel.
    void FocusTheClock();

    void PlaceWindow();
    // A window coming back lies wholly on a screen there is now.
    void KeepOnScreen();
    // The boxes, the cursor and the tray icon the model's rules use.
    void ConnectModel();

    void ShowTimeAndDate(const TickChange& change);
    bool ticked_ = false;  // set by the first tick
    TWindowDrag* drag_ = nullptr;
    bool closed_ = false;
    const PlatformTraits platform_ = CurrentPlatformTraits();
};

}  // namespace zn
