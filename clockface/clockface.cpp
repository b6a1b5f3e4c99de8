#include "clockface/clockface.h"

#include <unistd.h>

#include <cmath>
#include <system_error>
#include <utility>

#include "cities/addedcities.h"
#include "cities/citylist.h"
#include "cities/localtime.h"
#include "core/aside.h"
#include "core/boundedfile.h"
#include "core/localefmt.h"
#include "desktop/screenplace.h"
#include "desktop/shell.h"
#include "dialogs/model/starterlists.h"
#include "map/mapdraw.h"
#include "map/mapfile.h"
#include "settings/displaylist.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/process.h"

namespace zn {

namespace {

// Beyond this either way since the last redraw the map is redrawn whatever
// the minute shows: a clock set, or the minute of a window in the tray.
constexpr double kMinuteAndABitMSecs = 60'480.0;

// Milliseconds since 1899-12-30, to the nearest, as the clock panel shows them.
double MSecsOf(TDateTime t) {
    return std::nearbyint(t * static_cast<double>(kMSecsPerDay));
}

}  // namespace

ProcessValues MakeProcessValues(std::string programFolder, const PathEnvironment& env) {
    ProgramPaths p = DecideProgramPaths(std::move(programFolder), env);
    std::string program = p.ProgramFolder + "zonaria";
    return {std::move(p.ProgramFolder), std::move(p.SettingsFile),  std::move(p.HelpFile),
            std::move(p.ManualFile),    std::move(p.SkinsFolder),   std::move(p.DataFolders),
            std::move(p.SettingsBase),  std::move(p.AutostartFile), std::move(p.AutostartBase),
            std::move(program)};
}

bool MapRedrawDue(TDateTime now, TDateTime lastDraw, TWindowState state) {
    const double elapsed = MSecsOf(now) - MSecsOf(lastDraw);
    if (std::fabs(elapsed) > kMinuteAndABitMSecs) return true;
    return state != TWindowState::wsMinimized && ShownMinute(now) != ShownMinute(lastDraw);
}

BuiltInPictures ReadBuiltInPictures() {
    // In the form the map is drawn in, so that the window's thread converts
    // nothing.
    return {
        BuiltInSkin(),
        QImage(QStringLiteral(":/zonaria/map_world.bmp")).convertToFormat(QImage::Format_RGB32)};
}

ClockFace::ClockFace(ProcessValues values, PixelRatioFn pixelRatio, PicturesFn pictures)
    : values_(std::move(values)),
      pixelRatio_(std::move(pixelRatio)),
      pictures_(std::move(pictures)),
      cityNames_(AtlasNames::ForLocale(QLocale())),
      pcZone_(PcOffsetSecondsAt),
      updates_(
          values_.SettingsFile, [this] { return CurrentTime; }, view_) {
    AllowSettingsFolder(values_.SettingsFile, values_.SettingsBase);
    // The added cities live beside the settings, in a folder made alike.
    AllowSettingsFolder(AddedCitiesFile(values_.SettingsFile), values_.SettingsBase);
    ini::AllowFolderMaking(values_.AutostartFile, values_.AutostartBase);
    CityData = LoadBuiltInCities();
    if (!pictures_) TakePictures(ReadBuiltInPictures());
}

void ClockFace::TakePictures(BuiltInPictures pictures) {
    Skin = std::move(pictures.skin);
    // The world picture gives the map its size; the other pictures are
    // decoded when their view or the screen's density first asks for them.
    MapBitmap = std::move(pictures.world);
}

// ---------------------------------------------------------------------------
// Start-up

QPoint ClockFace::StartPlace(QSize windowSize, const std::vector<QRect>& screens) const {
    // A saved place that fits a screen is used as it is. One saved on a
    // monitor that is gone, at another scale or edited by hand would leave
    // the window, and its buttons, out of reach: it is brought onto a screen.
    const WindowPosition pos = ReadWindowPosition(values_.SettingsFile);
    return PlaceOnScreens({pos.left, pos.top}, windowSize, screens);
}

TDateTime ClockFace::Load() {
    LoadSettings();
    return LoadCities();
}

void ClockFace::LoadSettings() {
    if (pictures_) TakePictures(std::exchange(pictures_, nullptr)());
    lastUpdate_ = ReadSettings();
    LoadSkinSetting();
}

TDateTime ClockFace::LoadCities() {
    LoadReplacementFiles();
    ResolveCityList();
    CreateMapBitmaps();
    PrepareBaseMap();
    StartLabelsAhead();
    updates_.Start(W32tmPath, lastUpdate_);
    return lastUpdate_;
}

void ClockFace::StartLabelsAhead() {
    // The texts as the first tick will show them, unless a minute turns
    // before it: a text not rendered ahead is rendered by the redraw.
    const TDateTime utc = NowUtc();
    std::vector<QString> texts;
    for (TCityData& city : CitySlots) {
        if (city.Name.isEmpty()) break;
        texts.push_back(city.Name);
        texts.push_back(FormatShortTime(CityLocalTime(city, utc)));
    }
    const bool dense = PixelRatio() != 1.0 && !DenseBaseBitmap.isNull();
    const qreal ratio = dense ? PixelRatio() : 1.0;
    const FontStyle style = Settings.LabelFontStyle;
    auto render = [this, texts = std::move(texts),
                   name = QString::fromStdString(Settings.LabelFontName),
                   size = Settings.LabelFontSize, style, ratio, apart = Settings.LabelsApart] {
        // A font of this thread's own: fonts share their engines' caches.
        const QFont font = MakeLabelFont(name, size, style.bold, style.italic, style.underline);
        PrepareLabelInks(font, ratio, apart, texts, aheadLabels_, aheadDenseLabels_);
    };
    try {
        labelsAhead_ = std::jthread(std::move(render));
    } catch (const std::system_error&) {
        // No thread to be had: the redraw renders them.
    }
}

void ClockFace::TakeLabelsAhead() {
    if (!labelsAhead_.joinable()) return;
    labelsAhead_.join();
    mapLabels_ = std::move(aheadLabels_);
    denseMapLabels_ = std::move(aheadDenseLabels_);
}

TDateTime ClockFace::ReadSettings() {
    const std::string& file = values_.SettingsFile;
    const DisplaySettings d = ReadDisplaySettings(file);
    const ClockSettings c = ReadClockSettings(file);
    Settings = SettingsValues{
        .TrayMode = ExactOneSetting(ReadSetting(file, kDisplaySection, "TrayIcon", "0")),
        .SkinFile = ReadSetting(file, kMainWinSection, "Skin", ""),
        .UpdateType = c.updateType,
        .UpdateInterval = c.updateInterval,
        .TimeServer = c.timeServer,
        .ShowShadow = d.showShadow,
        .LabelsApart = d.labelsApart,
        .MapView = d.mapView,
        .LabelFontName = d.labelFontName,
        .LabelFontSize = d.labelFontSize,
        .LabelFontStyle = d.labelFontStyle,
        .CityListSection = zn::CityListSection(d.mapView),
    };
    W32tmPath = zn::W32tmPath(SystemDirectory());
    return c.lastUpdate;
}

void ClockFace::LoadSkinSetting() {
    const std::string& skinFile = Settings.SkinFile;
    if (skinFile.empty() || ::access(skinFile.c_str(), F_OK) != 0) return;
    // A file that is no readable picture leaves the built-in skin in place.
    std::string problem;
    const QImage loaded = LoadSkinPicture(QString::fromStdString(skinFile), Skin, &problem);
    if (loaded.isNull()) {
        ReportUnusableFile(skinFile, problem, "the built-in skin is shown");
        return;
    }
    Skin = loaded;
    builtInSkin_ = false;  // a user's skin is a 1x picture
}

// The first of the data folders that holds `name`, or "" when none does.
// Whatever is there is the user's file: the reader says if it is unusable.
std::string ClockFace::ReplacementFile(const char* name) const {
    for (const std::string& folder : values_.DataFolders)
        if (::access((folder + name).c_str(), F_OK) == 0) return folder + name;
    return {};
}

void ClockFace::LoadReplacementMap() {
    const std::string mapFile = ReplacementFile("map.bmp");
    if (mapFile.empty()) return;
    // The map shows a world picture at the built-in one's size; one that
    // cannot be read, or of an unusable size, leaves the built-in picture.
    std::string problem;
    const QImage loaded = LoadWorldPicture(QString::fromStdString(mapFile), &problem);
    if (loaded.isNull()) {
        ReportUnusableFile(mapFile, problem, "the built-in map is shown");
        return;
    }
    const QSize size = MapBitmap.size();
    MapBitmap = FitWorldPicture(loaded, size);
    // Fitted at twice the size when a world view first asks on a dense
    // screen; kept only there, as the picture may be large.
    if (PixelRatio() != 1.0) replacementMap_ = loaded;
}

void ClockFace::LoadReplacementFiles() {
    LoadReplacementMap();
    std::string problem;
    if (const std::string cityFile = ReplacementFile("cities.dat"); !cityFile.empty())
        if (!LoadCityFile(CityData, QString::fromStdString(cityFile), &problem))
            ReportUnusableFile(cityFile, problem, "the built-in cities are used");
    // The cities added from the world atlas follow the table, which stays as
    // it is; a missing file adds none.
    if (const std::string added = AddedCitiesFile(values_.SettingsFile); !added.empty())
        if (!AppendCityFile(CityData, QString::fromStdString(added), &problem))
            ReportUnusableFile(added, problem, "no added cities are shown");
}

void ClockFace::ResolveCityList() {
    // A view whose list was never saved shows its starter list.
    zn::ResolveCityList(CityData, DisplayListReader(values_.SettingsFile, Settings.CityListSection),
                        CitySlots, &cityNames_);
    trayHint_.Forget();
}

void ClockFace::CreateMapBitmaps() {
    const QSize size = MapBitmap.size();
    WorkBitmap = QImage(size, QImage::Format_RGB32);
    WorkBitmap.fill(Qt::black);
    // A view number without a picture of its own leaves the base as made
    // here, so the map shows the world rather than nothing.
    BaseBitmap = MapBitmap.convertToFormat(QImage::Format_RGB32);
    MapGeometry.SetMapSize(size.width(), size.height());
}

void ClockFace::LoadViewPictures(int view) {
    const bool dense = PixelRatio() != 1.0;
    const auto decode = [](QImage& picture, const char* resource) {
        if (picture.isNull()) picture = QImage(QString::fromLatin1(resource));
    };
    switch (view) {
        case kViewEurope:
            decode(EUMapBitmap, ":/zonaria/map_eu.bmp");
            if (dense) decode(EUMapBitmap2x, ":/zonaria/map_eu@2x.bmp");
            break;
        case kViewNorthAmerica:
            decode(NAMapBitmap, ":/zonaria/map_na.bmp");
            if (dense) decode(NAMapBitmap2x, ":/zonaria/map_na@2x.bmp");
            break;
        default:
            if (!dense || !MapBitmap2x.isNull()) break;
            if (!replacementMap_.isNull())
                MapBitmap2x =
                    FitWorldPicture(std::exchange(replacementMap_, QImage()), MapBitmap.size() * 2);
            else
                decode(MapBitmap2x, ":/zonaria/map_world@2x.bmp");
            break;
    }
}

void ClockFace::PrepareBaseMap() {
    LoadViewPictures(Settings.MapView);
    zn::PrepareBaseMap(Settings.MapView, MapBitmap, EUMapBitmap, NAMapBitmap, BaseBitmap,
                       MapGeometry);
    PrepareDenseBaseMap();
}

void ClockFace::PrepareDenseBaseMap() {
    if (PixelRatio() == 1.0) return;
    // A view without a picture leaves the base as it was, as at 1.
    QImage dense = zn::PrepareDenseBaseMap(Settings.MapView, MapBitmap2x, EUMapBitmap2x,
                                           NAMapBitmap2x, MapBitmap.size(), PixelRatio());
    if (!dense.isNull()) DenseBaseBitmap = std::move(dense);
}

bool ClockFace::StartsInTray(const std::function<bool()>& trayHostAvailable) {
    const std::string& file = values_.SettingsFile;
    if (ReadSetting(file, kMainWinSection, "Minimized", "0") != "1") return false;
    // The program writes "Minimized" = "1" only from the tray. Without tray
    // mode, or with no tray to hold the icon, a hidden window could never be
    // called back: it starts shown.
    if (!ExactOneSetting(ReadSetting(file, kDisplaySection, "TrayIcon", "0"))) return false;
    if (!trayHostAvailable()) return false;
    WindowState = TWindowState::wsMinimized;
    return true;
}

// ---------------------------------------------------------------------------
// The skin

SkinCut ClockFace::ApplySkin(const QImage& shown, QSize window) {
    return ApplySkin(StartSkinCut(shown, window));
}

std::future<ClockFace::SkinCutJob> ClockFace::StartSkinCut(const QImage& shown,
                                                           QSize window) const {
    const qreal ratio = PixelRatio();
    const bool read2x = ratio != 1.0 && builtInSkin_ && Skin2x.isNull();
    auto job = [skin = Skin, skin2x = Skin2x, read2x, shown, window, ratio]() mutable {
        if (read2x) skin2x = BuiltInSkin2x();
        SkinCut cut = CutSkin(skin, ratio != 1.0 ? skin2x : QImage(), shown, window, ratio);
        return SkinCutJob{std::move(cut), std::move(skin2x)};
    };
    // At 1 the cut is a copy or two, less than starting a thread.
    if (ratio == 1.0) return std::async(std::launch::deferred, std::move(job));
    return StartAside(std::move(job));
}

SkinCut ClockFace::ApplySkin(std::future<SkinCutJob> job) {
    SkinCutJob done = job.get();
    Skin2x = std::move(done.skin2x);
    KeyColour = KeyColourOf(done.cut.window);
    return std::move(done.cut);
}

QImage ClockFace::WindowPicture2x(QSize window) const {
    if (PixelRatio() == 1.0) return {};
    return WindowPart2x(Skin2x, window);
}

void ClockFace::UseSkin(const std::string& file, const QImage& picture) {
    Settings.SkinFile = file;
    if (ini::WriteFailure failure;
        !WriteSetting(values_.SettingsFile, kMainWinSection, "Skin", Settings.SkinFile, &failure))
        TellStoreFailure(view_, values_.SettingsFile, failure);
    Skin = picture.convertToFormat(QImage::Format_RGB32);
    Skin2x = QImage();  // a user's skin is a 1x picture
    builtInSkin_ = false;
}

// ---------------------------------------------------------------------------
// The one-second tick and the map

const QString& ClockFace::LongTimeText(TDateTime t) {
    const auto second = static_cast<qint64>(std::floor(MSecsOf(t) / 1000.0));
    if (second != formattedSecond_) {
        formattedSecond_ = second;
        formattedTime_ = FormatLongTime(t);
    }
    return formattedTime_;
}

const QString& ClockFace::LongDateText(TDateTime t) {
    const CivilDate date = DecodeDate(t);
    const qint64 day = DaysFromCivil(date.year, date.month, date.day);
    if (day != formattedDay_) {
        formattedDay_ = day;
        formattedDate_ = FormatLongDate(t);
    }
    return formattedDate_;
}

TickChange ClockFace::TimerTick(TDateTime local, std::int32_t utcOffsetSeconds) {
    CurrentTime = local;
    // Whole minutes, as PcUtcOffset gives them.
    CurrentUtcOffset = static_cast<double>(utcOffsetSeconds / 60) / kMinutesPerDay;
    TickChange change;
    const QString& timeText = LongTimeText(CurrentTime);
    if (timeText == LastTimeText) return change;
    change.secondChanged = true;
    LastTimeText = timeText;
    const QString& dateText = LongDateText(CurrentTime);
    change.dateChanged = dateText != LastDateText;
    LastDateText = dateText;
    const std::int64_t minute = ShownMinute(CurrentTime);
    change.minuteChanged = minute != lastShownMinute_;
    lastShownMinute_ = minute;
    // The first tick always draws: nothing was drawn at day 0.
    if (MapShiftTimedOut() || !MapReady || MapRedrawDue(CurrentTime, LastMapDraw, WindowState)) {
        LastMapDraw = CurrentTime;
        RedrawMap();
        change.mapRedrawn = true;
    }
    return change;
}

TickChange ClockFace::TimerTick() {
    const ZonedTime now = Now();
    return TimerTick(now.local, now.utcOffsetSeconds);
}

QString ClockFace::TrayHint(const QString& firstLine) {
    // The tick's own time, not the map's: in the tray the map waits.
    return trayHint_.Text(firstLine, CitySlots, {CurrentTime + CurrentUtcOffset, CurrentTime});
}

void ClockFace::RedrawMap() {
    TakeLabelsAhead();
    MapInputs in;
    in.Projection = MapGeometry;
    in.CurrentTime = CurrentTime;
    in.PcUtcOffset = CurrentUtcOffset;
    if (mapShift_ != 0 || mapPin_) {
        // The PC's own time at that moment, by its zone's rule then.
        const TDateTime utc = MapUtc();
        in.CurrentTime = utc + pcZone_(ToUnixMSecs(utc)) / kSecondsPerDay;
        in.PcUtcOffset = utc - in.CurrentTime;
        // A pinned moment stays where it is as now moves on: the marker
        // counts the minutes to it afresh.
        if (mapPin_)
            mapShift_ = static_cast<int>(
                std::lround((utc - (CurrentTime + CurrentUtcOffset)) / kOneMinute));
    }
    in.ShowShadow = Settings.ShowShadow;
    in.LabelsApart = Settings.LabelsApart;
    const FontStyle& style = Settings.LabelFontStyle;
    in.LabelFont = MakeLabelFont(QString::fromStdString(Settings.LabelFontName),
                                 Settings.LabelFontSize, style.bold, style.italic, style.underline);
    in.CityLocalTime = CityLocalTime;
    const bool dense = PixelRatio() != 1.0 && !DenseBaseBitmap.isNull();
    in.PixelRatio = dense ? PixelRatio() : 1.0;
    zn::RedrawMap(in, dense ? DenseBaseBitmap : BaseBitmap, WorkBitmap, CitySlots, &mapLabels_,
                  &denseMapLabels_);
    MapMoment = {in.CurrentTime + in.PcUtcOffset, in.CurrentTime};
    MapReady = true;
}

// ---------------------------------------------------------------------------
// Closing

void ClockFace::FormClose(std::optional<QPoint> at) {
    WorkBitmap = QImage();
    BaseBitmap = QImage();
    const std::string& file = values_.SettingsFile;
    if (WindowState == TWindowState::wsMinimized) {
        WriteSetting(file, kMainWinSection, "Minimized", "1");
    } else {
        // Where the window system tells no place, the saved one stays.
        if (at) {
            WriteSetting(file, kMainWinSection, "Left", std::to_string(at->x()));
            WriteSetting(file, kMainWinSection, "Top", std::to_string(at->y()));
        }
        WriteSetting(file, kMainWinSection, "Minimized", "0");
    }
}

}  // namespace zn
