// The main window's state and rules, without a widget: the settings as one
// value, the city table and slots, the map's pictures and its redraw, the
// data files that are read, the window's place and its own state. The
// window shows what this holds and hands it the clock's readings; every
// file it reads or writes goes through here.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <climits>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cities/citydata.h"
#include "cities/cityglance.h"
#include "cities/citynames.h"
#include "cities/citytable.h"
#include "cities/localtime.h"
#include "clockface/clockupdates.h"
#include "clockface/trayhint.h"
#include "core/datetime.h"
#include "core/inifile.h"
#include "dialogs/model/atlasloader.h"
#include "dialogs/model/settingscontext.h"
#include "map/labelink.h"
#include "map/projection.h"
#include "settings/appsettings.h"
#include "settings/paths.h"
#include "skin/windowparts.h"

namespace zn {

struct SettingsChoice;

// The maker's web site, opened by the hot spot over the logo.
inline constexpr const char* kMakerWebSite = "https://halvex.example/zonaria/";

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
    std::string AutostartFile;             // the session's autostart entry (settings/autostart.h)
    std::string AutostartBase;             // where its missing folders may be made below
    std::string ProgramFile;               // the program the autostart entry runs
};

ProcessValues MakeProcessValues(std::string programFolder,
                                const PathEnvironment& env = RealPathEnvironment());

// The main window's own state. Minimising to the taskbar leaves it normal; it
// is minimised only while the program sits in the tray.
enum class TWindowState { wsNormal, wsMinimized };

// Whether the map is due for a redraw at a tick of `now` after the last one
// at `lastDraw`. The map shows the displayed minute: it is redrawn when that
// minute changes, except while the window sits in the tray, where nobody
// sees it; and whatever the state, once more than a minute and a bit lies
// between the two either way (the clock was set, or the tray's minute).
bool MapRedrawDue(TDateTime now, TDateTime lastDraw, TWindowState state);

// The map at another moment than now: at most a week either way, back to now
// after a minute without a step.
inline constexpr int kMaxMapShiftMinutes = 7 * 24 * 60;
inline constexpr double kMapShiftIdleSeconds = 60.0;
// Minutes one wheel notch or arrow key moves the map's moment: a quarter of
// an hour, with Shift an hour, with Ctrl a day.
int MapStepMinutes(bool shift, bool ctrl) noexcept;
// The step of a key on the map: Right and Left one step later and earlier,
// Page Up and Page Down an hour (Ctrl: a day); 0 for any other key.
int MapKeyStepMinutes(int key, bool shift, bool ctrl) noexcept;

// Where a minimise or a restore took the window.
enum class WindowMove { Restored, ToTray, ToTaskbar };

// What one tick changed.
struct TickChange {
    bool secondChanged = false;  // the displayed second: the time, title and hint show it
    bool dateChanged = false;    // the long date text
    bool minuteChanged = false;  // the shown minute: a screen reader hears the time anew
    bool mapRedrawn = false;     // WorkBitmap holds the new minute
};

// The built-in pictures every start shows.
struct BuiltInPictures {
    QImage skin;   // the built-in skin at 1 (BuiltInSkin)
    QImage world;  // the world map, which gives the map its size
};
BuiltInPictures ReadBuiltInPictures();

class ClockFace {
public:
    // Device pixels per logical pixel of the screen the window is on.
    using PixelRatioFn = std::function<qreal()>;
    // Hands over the built-in pictures, which may be read elsewhere meanwhile.
    using PicturesFn = std::function<BuiltInPictures()>;

    // The built-in pictures are read at once, or taken from `pictures` when
    // the settings load.
    ClockFace(ProcessValues values, PixelRatioFn pixelRatio, PicturesFn pictures = {});
    ClockFace(const ClockFace&) = delete;
    ClockFace& operator=(const ClockFace&) = delete;

    const ProcessValues& Values() const { return values_; }
    qreal PixelRatio() const { return pixelRatio_(); }

    // The window's boxes, cursor and tray icon, as the rules here use them.
    void SetView(FaceView view) { view_ = std::move(view); }
    // The clock the tick, the clock updates and the calendar read; by
    // default the PC's own.
    void SetClock(LocalClock clock) { updates_.SetClock(std::move(clock)); }
    ZonedTime Now() const { return updates_.Now(); }
    // The same instant in UTC.
    TDateTime NowUtc() const {
        const ZonedTime now = Now();
        return now.local + now.utcOffsetSeconds / kSecondsPerDay;
    }
    // What a clock update sets the clock with; refusing until main() hands
    // over the real one. Set before Load.
    void SetClockDriver(SystemClock& driver) { updates_.SetClockDriver(driver); }
    ClockUpdates& Updates() { return updates_; }

    // Start-up.
    // The window's top-left corner: the saved place when it lies on one of
    // `screens` (available areas, primary first), else brought onto one.
    QPoint StartPlace(QSize windowSize, const std::vector<QRect>& screens) const;
    // Everything start-up reads, in this order: the settings (Settings,
    // W32tmPath), the skin named by SkinFile, "map.bmp" and "cities.dat"
    // (the first of the data folders that holds each wins) with the added
    // cities after the table, the city slots of CityListSection, and the
    // map's pictures for MapView at the size of MapBitmap. Returns "Last
    // update", which the clock updates keep from then on.
    TDateTime Load();
    // Load in its two steps, between which the skin may be cut
    // (StartSkinCut): the settings and the skin; then the rest.
    void LoadSettings();
    TDateTime LoadCities();
    // Fills CitySlots from the display list of CityListSection, the cities
    // named in the user's language; the tray hint's city lines follow it.
    void ResolveCityList();
    // The names the user reads for the table's cities; by default from the
    // system's atlas catalogues, in the default locale's language. Set
    // before Load.
    void SetCityNames(CityNames names) { cityNames_ = std::move(names); }
    const CityNames& Names() const { return cityNames_; }
    // BaseBitmap (and its dense twin) for MapView.
    void PrepareBaseMap();

    // The tray's start-up rule: true when the window starts in the tray, as
    // it was closed there ("Minimized" = "1"), in tray mode and with a tray
    // to hold the icon (asked last, and only then); WindowState follows.
    bool StartsInTray(const std::function<bool()>& trayHostAvailable);

    // The window's own state and the tray. `hideInTray` hides the window
    // into the tray, true when the tray took it; `trayHostAvailable` asks
    // whether a tray runs.
    bool InTray() const { return WindowState == TWindowState::wsMinimized; }
    // The tray icon's own minimise took the window into the tray.
    void EnteredTray() { WindowState = TWindowState::wsMinimized; }
    // The minimise button: into the tray in tray mode, when the tray takes
    // the window; to the taskbar otherwise, the state left normal.
    WindowMove Minimize(const std::function<bool()>& hideInTray);
    // "Restore" or "Minimize" of the tray menu, and a click on the icon: a
    // window in the tray comes back; a shown one goes to the tray when it
    // takes it, else to the taskbar.
    WindowMove ToggleRestore(const std::function<bool()>& hideInTray);
    // Tray mode switched; true when the window must first come back from the
    // tray, as with the icon gone nothing could call it back.
    bool SwitchTrayMode(bool on);
    // At a tick in tray mode: true when the window sits in a tray that went
    // away, taking the icon with it; it must come back.
    bool TrayLost(const std::function<bool()>& trayHostAvailable) const;

    // The skin cut for the window, whose picture now is `shown` (null: none
    // yet); KeyColour becomes the new picture's.
    SkinCut ApplySkin(const QImage& shown, QSize window);
    // ApplySkin in two steps. On a denser screen the built-in 2x skin is read
    // and the cut made on a thread of its own, most of a dense start's own
    // work: the cities may load meanwhile, but the skin is not to change
    // before the cut is applied.
    struct SkinCutJob {
        SkinCut cut;
        QImage skin2x;
    };
    std::future<SkinCutJob> StartSkinCut(const QImage& shown, QSize window) const;
    SkinCut ApplySkin(std::future<SkinCutJob> job);
    // The window picture of the 2x skin at a denser screen, for the outline.
    QImage WindowPicture2x(QSize window) const;
    // Takes a skin chosen while running: written to "Skin" at once (a
    // failure told).
    void UseSkin(const std::string& file, const QImage& picture);

    // One tick at the PC's local time `local`, read with its offset: seconds
    // to add to it to get UTC.
    TickChange TimerTick(TDateTime local, std::int32_t utcOffsetSeconds);
    // One tick at the clock's time now.
    TickChange TimerTick();
    // The tick's last step, once its second is shown: an automatic clock
    // update when the schedule says so.
    void CheckUpdateSchedule() { updates_.CheckUpdateSchedule(Settings); }

    // Starts one clock update with `server`, ending with a message box when
    // `interactive`; it runs on from the event loop (ClockUpdateRunning) and
    // starts nothing while another runs.
    void UpdateClock(const std::string& server, bool interactive) {
        updates_.UpdateClock(server, interactive);
    }
    bool ClockUpdateRunning() const { return updates_.Running(); }
    // When the last clock update attempt began.
    TDateTime LastUpdate() const { return updates_.LastUpdate(); }
    // The tray icon's tool tip at the last tick: firstLine, then the cities
    // of CitySlots at that tick's time (clockface/trayhint.h).
    QString TrayHint(const QString& firstLine);
    // Composes WorkBitmap for CurrentTime, or for the moment the map is
    // shifted to; MapReady from then on.
    void RedrawMap();

    // The map's moment. ShiftMap moves it by `minutes` (later when
    // positive), kept within kMaxMapShiftMinutes of now, and redraws; false
    // when it did not move. PinMapAt shows the UTC instant `utc` itself (the
    // meeting planner's hour; within the week of now) for as long as it is
    // pinned: no minute without input brings it back, and the minutes that
    // pass do not carry it along. MapToNow, or a step, ends the pin.
    bool ShiftMap(int minutes);
    bool PinMapAt(TDateTime utc);
    bool MapToNow();
    bool MapPinned() const { return mapPin_.has_value(); }
    int MapShiftMinutes() const { return mapShift_; }
    // The marker's text while the map is shifted; empty at now.
    QString MomentMarker() const;
    // The PC's time zone the shifted map reads; by default the system's.
    void SetPcZone(PcOffsetFn zone) { pcZone_ = std::move(zone); }
    const PcOffsetFn& PcZone() const { return pcZone_; }

    // What the settings dialog is given: the files, the city table, the
    // clock and the clock updates; `applySkin` takes a skin chosen in it.
    using SkinChosen = std::function<void(const std::string& file, const QImage& picture)>;
    SettingsContext SettingsDialogContext(SkinChosen applySkin);
    // The apply step of a confirmed settings dialog; notedMapView and
    // notedTrayMode are the values from before it opened. The values are
    // written in one store (a failure told), the tray mode switched, the
    // map prepared and redrawn (the view shows it).
    void ApplySettingsDialog(const SettingsChoice& choice, int notedMapView, bool notedTrayMode);
    // The set-clock button is shown unless clock updates are off.
    bool SetClockShown() const { return Settings.UpdateType != 0; }

    // Closing: the map's pictures are freed and the window's place (`at`)
    // and state written; in the tray only the state, so the place of the
    // last normal close stays, and so without `at`, where the window system
    // tells no place.
    void FormClose(std::optional<QPoint> at);

    // The settings, read at start-up and changed by the settings dialog.
    // LastUpdate is the clock updater's, which moves it.
    SettingsValues Settings;
    std::string W32tmPath;

    CityTable CityData;
    TCitySlots CitySlots{};  // their Name is the one the user reads

    // The skin and the map's pictures. The "2x" ones are the same pictures
    // drawn at twice the size for denser screens; a user's skin or world
    // picture has none of its own (its 1x picture is scaled instead).
    QImage Skin, Skin2x;
    QImage MapBitmap, EUMapBitmap, NAMapBitmap;
    QImage MapBitmap2x, EUMapBitmap2x, NAMapBitmap2x;
    QImage BaseBitmap, WorkBitmap;
    // The base picture at the screen's density, when that is not 1; the
    // redraw then composes WorkBitmap at the screen's density from it.
    QImage DenseBaseBitmap;
    MapProjection MapGeometry;  // view, shifts, the map's size
    bool MapReady = false;
    QRgb KeyColour = 0;

    // The tick's state.
    TDateTime CurrentTime = 0.0;
    // Days to add to CurrentTime to get UTC: PcUtcOffset as it stood when
    // the tick read CurrentTime.
    double CurrentUtcOffset = 0.0;
    QString LastTimeText;
    QString LastDateText;
    TDateTime LastMapDraw = 0.0;
    // The instant the map shows, as its cities' times and hints give it.
    Moment MapMoment;
    TWindowState WindowState = TWindowState::wsNormal;

private:
    TDateTime ReadSettings();
    void LoadSkinSetting();
    void TakePictures(BuiltInPictures pictures);
    void LoadReplacementFiles();
    void CreateMapBitmaps();
    // The first redraw's label inks, rendered on a thread of their own from
    // the end of LoadCities, as the window is being shown: the label font's
    // first use on a thread loads its face (the atlas's names may need
    // several). The first redraw takes them.
    void StartLabelsAhead();
    void TakeLabelsAhead();
    // The built-in pictures `view` draws on at the screen's density, decoded
    // on first use and kept.
    void LoadViewPictures(int view);
    std::string ReplacementFile(const char* name) const;
    void LoadReplacementMap();
    void PrepareDenseBaseMap();
    const QString& LongTimeText(TDateTime t);
    const QString& LongDateText(TDateTime t);

    bool SetMapShift(int minutes);
    // The UTC instant the map shows: the pin, or now and the shift.
    TDateTime MapUtc() const;
    // Back to now after a minute without a step; true when it went back.
    bool MapShiftTimedOut();

    ProcessValues values_;
    PixelRatioFn pixelRatio_;
    PicturesFn pictures_;  // the built-in pictures, until the settings load
    CityNames cityNames_;
    PcOffsetFn pcZone_;
    int mapShift_ = 0;                 // minutes from now to the map's moment
    TDateTime lastMapStep_ = 0.0;      // CurrentTime at the last step
    std::optional<TDateTime> mapPin_;  // the pinned UTC instant
    bool builtInSkin_ = true;          // Skin2x is decoded for it when asked
    TDateTime lastUpdate_ = 0;         // as read by LoadSettings
    QImage replacementMap_;            // a user's world picture as read, until fitted at 2x
    FaceView view_;
    ClockUpdates updates_;
    // Label texts rendered once and reused by every redraw.
    LabelInkCache mapLabels_;
    LabelInkCache denseMapLabels_;  // the same at the screen's density

    // The long time text depends on the whole second only and the long date
    // on the day, so each is formatted once per second or day however often
    // the tick runs.
    qint64 formattedSecond_ = -1;
    QString formattedTime_;
    qint64 formattedDay_ = LLONG_MIN;
    QString formattedDate_;
    std::int64_t lastShownMinute_ = INT64_MIN;  // of the last tick whose second changed
    // The tray hint's city lines, built once a minute.
    TrayHintCache trayHint_;
    // The settings dialog's world atlas; made with the first dialog.
    std::unique_ptr<AtlasLoader> atlasLoader_;
    // Last, so that it ends before what it fills goes.
    LabelInkCache aheadLabels_, aheadDenseLabels_;
    std::jthread labelsAhead_;
};

}  // namespace zn
