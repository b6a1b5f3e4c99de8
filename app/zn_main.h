// The main window: it owns all of the program's state for the life of the
// process, runs the start-up sequence, the one-second tick and the closing.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mapaccessible.h"
#include "cities/citydata.h"
#include "cities/citytable.h"
#include "core/datetime.h"
#include "desktop/image.h"
#include "desktop/rgnbutton.h"
#include "desktop/simpletimer.h"
#include "desktop/traysicon.h"
#include "dialogs/settings.h"
#include "map/labelink.h"
#include "map/maphint.h"
#include "map/projection.h"
#include "settings/appsettings.h"
#include "settings/paths.h"
#include "settings/settingsfile.h"
#include "timesync/clockupdate.h"
#include "timesync/nettime.h"

class QAction;
class QMenu;

namespace zn {

class SystemClock;
class TznCalendar;

// The process-wide values, set once before the main window is created. The
// files' places come from DecideProgramPaths (settings/paths.h).
struct ProcessValues {
    std::string ProgramFolder;             // ends with '/'
    std::string SettingsFile;              // "zonaria.ini"
    std::string HelpFile;                  // "zonaria.chm"
    std::string ManualFile;                // the HTML manual, opened when there is no help file
    std::string SkinsFolder;               // ends with '/'
    std::vector<std::string> DataFolders;  // searched in order for "cities.dat" and "map.bmp"
    std::string SettingsBase;              // where a missing settings folder may be made below
};

ProcessValues MakeProcessValues(std::string programFolder,
                                const PathEnvironment& env = RealPathEnvironment());

// The maker's web site, opened by the hot spot over the logo.
inline constexpr const char* kMakerWebSite = "https://halvex.example/zonaria/";

// The main window's own state. Minimising to the taskbar leaves it normal; it
// is minimised only while the program sits in the tray.
enum class TWindowState { wsNormal, wsMinimized };

// The PC's local date-time and its offset from UTC, read at one instant.
using LocalClock = std::function<ZonedTime()>;

class TznMain : public QWidget {
    Q_OBJECT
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

    // Skin and window shape.
    void ApplySkin();
    void BuildWindowShape();

    // Fills the city slots from the display list of CityListSection.
    void ResolveCityList();

    // The map: its base picture for MapView, the minute's redraw, painting
    // and the hover hint.
    void PrepareBaseMap();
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

    const ProcessValues& Values() const { return values_; }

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

    // Hidden pictures and the city table. The "2x" ones are the same
    // pictures drawn at twice the size for denser screens; a user's skin or
    // world picture has none of its own (its 1x picture is scaled instead).
    QImage Skin, Skin2x;
    QImage MapBitmap, EUMapBitmap, NAMapBitmap;
    QImage MapBitmap2x, EUMapBitmap2x, NAMapBitmap2x;
    CityTable CityData;

    // State.
    TDateTime CurrentTime = 0.0;
    // Days to add to CurrentTime to get UTC: PcUtcOffset as it stood when
    // the tick read CurrentTime.
    double CurrentUtcOffset = 0.0;
    QString LastTimeText;
    QString LastDateText;
    TDateTime LastMapDraw = 0.0;
    std::unique_ptr<TSimpleTimer> TickTimer;
    QImage BaseBitmap, WorkBitmap;
    // The base picture at the screen's density, when that is not 1; the
    // redraw then composes WorkBitmap at the screen's density from it.
    QImage DenseBaseBitmap;
    MapProjection MapGeometry;  // view, shifts, the map's size
    bool MapReady = false;
    QRgb KeyColour = 0;
    TCitySlots CitySlots{};
    TWindowState WindowState = TWindowState::wsNormal;

    // The settings, read at start-up and changed by the settings dialog.
    // LastUpdate is the clock updater's, which moves it.
    SettingsValues Settings;
    std::string W32tmPath;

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
    void ReadSettings();
    void LoadSkinSetting();
    void LoadReplacementFiles();
    std::string ReplacementFile(const char* name) const;
    void CreateMapBitmaps();
    bool MapRedrawDue() const;
    void CreateClockUpdater(TDateTime lastUpdate);
    SettingsContext SettingsDialogContext();
    void ReportClockUpdate(const std::string& logLine, TDateTime lastUpdate);
    // The box that says a store of the settings failed, and why.
    void ShowStoreFailure(const ini::WriteFailure& failure);
    // Asks, in a box over BoxOwner(), whether to make a correction asked for
    // by hand that is beyond the panic threshold; true: make it.
    bool ConfirmStep(const StepQuestion& question);

    // Device pixels per logical pixel of the screen the window starts on.
    qreal PixelRatio() const;
    void PrepareDenseBaseMap();
    // The window part of Skin2x, when the screen is denser and there is one.
    QImage WindowPicture2x() const;

    const QString& LongTimeText(TDateTime t);
    const QString& LongDateText(TDateTime t);
    void ShowTimeAndDate(const QString& timeText);

    ProcessValues values_;
    LocalClock localClock_ = PcClockNow;
    SystemClock* clockDriver_;
    // Label texts rendered once and reused by every redraw.
    LabelInkCache mapLabels_;
    LabelInkCache denseMapLabels_;  // the same at the screen's density
    MapHintState mapHint_;

    // Holds LastUpdate; created at start-up once the clock settings are read.
    std::unique_ptr<ClockUpdater> clockUpdater_;
    // Whether the failed store of an attempt's status is shown.
    StatusStoreNotice statusStoreNotice_;

    // The long time text depends on the whole second only and the long date
    // on the day, so each is formatted once per second or day however often
    // the tick runs.
    qint64 formattedSecond_ = -1;
    QString formattedTime_;
    qint64 formattedDay_ = LLONG_MIN;
    QString formattedDate_;

    bool ticked_ = false;  // set by the first tick
    bool dragging_ = false;
    QPoint dragOffset_;
    bool closed_ = false;
};

}  // namespace zn
