#include "app/zn_main.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>
#include <climits>
#include <cmath>

#include "app/mapaccessible.h"
#include "cities/addedcities.h"
#include "cities/atlas.h"
#include "cities/citylist.h"
#include "cities/localtime.h"
#include "core/localefmt.h"
#include "desktop/fittext.h"
#include "desktop/help.h"
#include "desktop/messagebox.h"
#include "desktop/pixelfont.h"
#include "desktop/screenplace.h"
#include "desktop/shell.h"
#include "dialogs/model/starterlists.h"
#include "dialogs/uCalendar.h"
#include "map/mapdraw.h"
#include "map/mapfile.h"
#include "settings/displaylist.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/process.h"
#include "timesync/ras.h"
#include "timesync/systemclock.h"

namespace zn {

namespace {

constexpr int kClientWidth = 409;
constexpr int kClientHeight = 225;

// The clock panel: black, with a lowered bevel two pixels wide.
class ClockPanelFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kBevel = 2;
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        const QColor shadow(128, 128, 128), light(255, 255, 255);
        for (int i = 0; i < kBevel; ++i) {
            const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
            p.setPen(shadow);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
    }
};

}  // namespace

ProcessValues MakeProcessValues(std::string programFolder, const PathEnvironment& env) {
    ProgramPaths p = DecideProgramPaths(std::move(programFolder), env);
    return {std::move(p.ProgramFolder), std::move(p.SettingsFile), std::move(p.HelpFile),
            std::move(p.ManualFile),    std::move(p.SkinsFolder),  std::move(p.DataFolders),
            std::move(p.SettingsBase)};
}

TznMain::TznMain(ProcessValues values, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      values_(std::move(values)),
      clockDriver_(&RefusingSystemClock()) {
    AllowSettingsFolder(values_.SettingsFile, values_.SettingsBase);
    // The added cities live beside the settings, in a folder made alike.
    AllowSettingsFolder(AddedCitiesFile(values_.SettingsFile), values_.SettingsBase);
    setWindowTitle(QStringLiteral("Zonaria"));
    // The skin is a picture with its controls drawn in place: a right-to-left
    // language mirrors the dialogs, never the clock itself.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kClientWidth, kClientHeight);
    Skin = BuiltInSkin();
    CityData = LoadBuiltInCities();
    MapBitmap = QImage(QStringLiteral(":/zonaria/map_world.bmp"));
    EUMapBitmap = QImage(QStringLiteral(":/zonaria/map_eu.bmp"));
    NAMapBitmap = QImage(QStringLiteral(":/zonaria/map_na.bmp"));
    if (PixelRatio() != 1.0) {
        Skin2x = BuiltInSkin2x();
        MapBitmap2x = QImage(QStringLiteral(":/zonaria/map_world@2x.png"));
        EUMapBitmap2x = QImage(QStringLiteral(":/zonaria/map_eu@2x.png"));
        NAMapBitmap2x = QImage(QStringLiteral(":/zonaria/map_na@2x.png"));
    }
    CreateControls();
    CreateTrayIcon();
    ConnectHandlers();
    CreateShortcuts();
}

TznMain::~TznMain() = default;

void TznMain::CreateControls() {
    Window = new TImage(this);
    Window->setGeometry(0, 0, kClientWidth, kClientHeight);

    ibHalvex = new TImage(this);
    ibHalvex->setGeometry(288, 204, 68, 16);
    ibHalvex->setCursor(Qt::PointingHandCursor);
    ibHalvex->setToolTip(tr("Visit Halvex Limited on the web"));
    ibHalvex->setAccessibleName(tr("Halvex Limited on the web"));
    ibHalvex->setAccessibleDescription(ibHalvex->toolTip());

    Map = new TPaintBox(this);
    Map->setGeometry(47, 39, 316, 158);
    Map->setMouseTracking(true);
    Map->setAccessibleName(tr("Map"));
    Map->setAccessibleDescription(tr("The cities on the map with their local time and date"));
    MakeMapAccessible(Map, [this] { return AccessibleCities(); });

    CreateClockPanel();

    // Made in the order Tab visits them: the two at the top, then the
    // column below, as one reads the skin.
    btnMinimize = CreateButton({370, 11, 12, 12}, tr("Minimize"), tr("Minimize"));
    btnClose = CreateButton({384, 24, 12, 12}, tr("Close"), tr("Close"));
    ibSetClock = CreateButton({376, 48, 20, 20}, tr("Set clock"), tr("Set system clock"));
    ibShowCal = CreateButton({376, 72, 20, 20}, tr("Calendar"), tr("Show calendar"));
    ibSettings = CreateButton({376, 96, 20, 20}, tr("Settings"), tr("Change program settings"));
    ibHelp = CreateButton({376, 120, 20, 20}, tr("Help"), tr("Open help file"));
    setTabOrder(btnMinimize, btnClose);
    setTabOrder(btnClose, ibSetClock);
    setTabOrder(ibSetClock, ibShowCal);
    setTabOrder(ibShowCal, ibSettings);
    setTabOrder(ibSettings, ibHelp);
    // The window is named for the program: its title is the time and date.
    setAccessibleName(QStringLiteral("Zonaria"));
}

void TznMain::CreateShortcuts() {
    const auto bind = [this](const QKeySequence& keys, void (TznMain::*handler)()) {
        auto* shortcut = new QShortcut(keys, this);
        // Queued, as a click on the buttons: a modal window it opens starts
        // once the key has been handled.
        connect(shortcut, &QShortcut::activated, this, handler, Qt::QueuedConnection);
    };
    bind(QKeySequence(Qt::Key_F1), &TznMain::ibHelpClick);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Comma), &TznMain::ibSettingsClick);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Q), &TznMain::btnCloseClick);
}

std::vector<AccessibleCity> TznMain::AccessibleCities() const {
    std::vector<AccessibleCity> cities;
    if (!MapReady) return cities;
    constexpr int kReach = 7;  // as far as the hover hint reaches
    for (const TCityData& city : CitySlots) {
        if (city.Name.isEmpty()) break;
        const QString name =
            tr("%1, %2, %3", "a city on the map: name, local time, local date")
                .arg(city.Name, FormatShortTime(city.LocalTime), FormatLongDate(city.LocalTime));
        cities.push_back(
            {name, QRect(city.MapX - kReach, city.MapY - kReach, 2 * kReach + 1, 2 * kReach + 1)});
    }
    return cities;
}

void TznMain::CreateClockPanel() {
    ClockPanel = new ClockPanelFrame(this);
    ClockPanel->setGeometry(135, 7, 231, 21);
    ClockPanel->setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself; nothing below to paint
    QPalette palette = ClockPanel->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 255));
    ClockPanel->setPalette(palette);
    ClockPanel->setFont(PixelFont(QStringLiteral("Arial"), 11));

    lbTime = new QLabel(ClockPanel);
    lbTime->setGeometry(1, 4, 64, 13);
    lbTime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbTime->setAccessibleDescription(tr("Time"));

    lbDate = new QLabel(ClockPanel);
    lbDate->setGeometry(65, 4, 164, 13);
    lbDate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbDate->setAccessibleDescription(tr("Date"));
    ClockPanel->setAccessibleName(tr("Clock"));
}

TEzRgnBtn* TznMain::CreateButton(const QRect& bounds, const QString& name, const QString& hint) {
    auto* button = new TEzRgnBtn(this);
    button->setGeometry(bounds);
    button->setToolTip(hint);
    // A picture says nothing to a screen reader.
    button->setAccessibleName(name);
    button->setAccessibleDescription(hint);
    return button;
}

void TznMain::ConnectHandlers() {
    connect(Window, &TImage::mouseDown, this, &TznMain::WindowMouseDown);
    connect(Map, &TPaintBox::mouseDown, this, &TznMain::WindowMouseDown);
    connect(Map, &TPaintBox::paint, this, &TznMain::MapPaint);
    connect(Map, &TPaintBox::mouseMove, this, &TznMain::MapMouseMove);
    Window->installEventFilter(this);
    Map->installEventFilter(this);
    connect(ibHalvex, &TImage::clicked, this, &TznMain::ibHalvexClick);
    connect(btnClose, &QAbstractButton::clicked, this, &TznMain::btnCloseClick);
    connect(btnMinimize, &QAbstractButton::clicked, this, &TznMain::btnMinimizeClick);
    connect(ibShowCal, &QAbstractButton::clicked, this, &TznMain::ibShowCalClick);
    connect(ibHelp, &QAbstractButton::clicked, this, &TznMain::ibHelpClick);
    connect(ibSetClock, &QAbstractButton::clicked, this, &TznMain::ibSetClockClick);
    connect(ibSettings, &QAbstractButton::clicked, this, &TznMain::ibSettingsClick);
}

// ---------------------------------------------------------------------------
// Start-up

void TznMain::FormCreate() {
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    PlaceWindow();
    ReadSettings();
    LoadSkinSetting();
    ApplySkin();
    if (Settings.UpdateType == 0) ibSetClock->hide();
    LoadReplacementFiles();
    ResolveCityList();
    SetUpTrayMode();
    CreateMapBitmaps();
    PrepareBaseMap();
    KeyColour = Window->Picture().isNull() ? 0 : Window->Picture().pixel(0, 0);
    BuildWindowShape();
    TickTimer = std::make_unique<TSimpleTimer>(1000, [this] { TimerTick(); });
    TickTimer->Start();
}

void TznMain::PlaceWindow() {
    // A saved place that fits a screen is used as it is. One saved on a
    // monitor that is gone, at another scale or edited by hand would leave
    // the window, and its buttons, out of reach: it is brought onto a screen.
    const WindowPosition pos = ReadWindowPosition(values_.SettingsFile);
    std::vector<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->availableGeometry());
    move(PlaceOnScreens({pos.left, pos.top}, size(), screens));
}

// Every setting the window keeps, at once; LastUpdate goes to the clock
// updater, which keeps it from now on.
void TznMain::ReadSettings() {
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
    CreateClockUpdater(c.lastUpdate);
}

void TznMain::LoadSkinSetting() {
    const std::string& skinFile = Settings.SkinFile;
    if (skinFile.empty() || !IsRegularFile(skinFile)) return;
    // A file that is no readable picture leaves the built-in skin in place.
    const QImage loaded = LoadSkinPicture(QString::fromStdString(skinFile), Skin);
    if (loaded.isNull()) return;
    Skin = loaded;
    Skin2x = QImage();  // a user's skin is a 1x picture
    QCoreApplication::processEvents();
}

void TznMain::CreateClockUpdater(TDateTime lastUpdate) {
    ClockUpdateSeams seams;
    seams.w32tmPath = W32tmPath;
    seams.currentTime = [this] { return CurrentTime; };
    seams.pcClock = [this] { return localClock_(); };
    seams.systemClock = clockDriver_;
    seams.report = [this](const std::string& logLine, TDateTime lastUpdate) {
        ReportClockUpdate(logLine, lastUpdate);
    };
    seams.showMessage = [this](const std::string& text, MessageIcon icon) {
        ShowMessageBox(
            BoxOwner(), QStringLiteral("Zonaria"), QString::fromStdString(text),
            icon == MessageIcon::Information ? BoxIcon::Information : BoxIcon::Exclamation);
    };
    seams.confirmStep = [this](const StepQuestion& question) { return ConfirmStep(question); };
    seams.setBusyCursor = [this](bool busy) {
        if (busy)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    };
    clockUpdater_ = std::make_unique<ClockUpdater>(std::move(seams), lastUpdate);
}

// The attempt's status line, then its time, as the settings dialog and the
// next start read them.
void TznMain::ReportClockUpdate(const std::string& logLine, TDateTime lastUpdate) {
    // One store for both, so that a failing disk is told once.
    SettingsBatch batch(values_.SettingsFile);
    batch.Write(kClockSection, "Log", logLine);
    batch.Write(kClockSection, "Last update", FormatLastUpdate(lastUpdate));
    batch.Commit();
    if (statusStoreNotice_.ShowAfter(!batch.Failure(), handUpdate_))
        ShowStoreFailure(*batch.Failure());
}

void TznMain::ShowStoreFailure(const ini::WriteFailure& failure) {
    // Without a settings file (no home folder) nothing is ever saved, by design.
    if (!values_.SettingsFile.empty())
        ShowSettingsNotSaved(BoxOwner(), failure.file, failure.error);
}

bool TznMain::ConfirmStep(const StepQuestion& question) {
    const QString span = ShownSpan(question.seconds);
    const QString difference =
        question.seconds > 0
            ? tr("The time server's clock is %1 ahead of this PC's clock.").arg(span)
            : tr("The time server's clock is %1 behind this PC's clock.").arg(span);
    const QString times = tr("This PC: %1\nTime server: %2")
                              .arg(FormatDateTimeShort(question.pcTime.local),
                                   FormatDateTimeShort(question.serverTime.local));
    const QString ask = tr("Set this PC's clock to the server's time?");
    return AskYesNo(BoxOwner(), QStringLiteral("Zonaria"),
                    difference + QStringLiteral("\n\n") + times + QStringLiteral("\n\n") + ask);
}

QWidget* TznMain::BoxOwner() {
    if (znSettings && znSettings->isVisible()) return znSettings;
    return this;
}

void TznMain::UpdateClock(const std::string& server, bool interactive) {
    // The schedule starts its attempts inside the updater, never through here.
    const bool outer = handUpdate_;
    handUpdate_ = interactive;
    clockUpdater_->UpdateClock(server, interactive);
    handUpdate_ = outer;
}

TDateTime TznMain::LastUpdate() const {
    return clockUpdater_ ? clockUpdater_->LastUpdate() : 0.0;
}

void TznMain::ibSetClockClick() {
    UpdateClock(Settings.TimeServer, true);
}

void TznMain::miSyncClick() {
    UpdateClock(Settings.TimeServer, true);
}

// The first of the data folders that holds `name`, or "" when none does.
std::string TznMain::ReplacementFile(const char* name) const {
    for (const std::string& folder : values_.DataFolders)
        if (IsRegularFile(folder + name)) return folder + name;
    return {};
}

void TznMain::LoadReplacementFiles() {
    if (const std::string mapFile = ReplacementFile("map.bmp"); !mapFile.empty()) {
        // A world picture of any size is welcome; one that cannot be read
        // leaves the built-in picture.
        if (QImage loaded = LoadWorldPicture(QString::fromStdString(mapFile)); !loaded.isNull()) {
            MapBitmap = std::move(loaded);
            if (PixelRatio() != 1.0)
                MapBitmap2x = MapBitmap.scaled(MapBitmap.size() * 2, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        }
        QCoreApplication::processEvents();
    }
    if (const std::string cityFile = ReplacementFile("cities.dat"); !cityFile.empty())
        LoadCityFile(CityData, QString::fromStdString(cityFile));
    // The cities added from the world atlas follow the table, which stays as
    // it is; a missing file adds none.
    if (const std::string added = AddedCitiesFile(values_.SettingsFile); !added.empty())
        AppendCityFile(CityData, QString::fromStdString(added));
}

void TznMain::ResolveCityList() {
    // A view whose list was never saved shows its starter list.
    zn::ResolveCityList(CityData, DisplayListReader(values_.SettingsFile, Settings.CityListSection),
                        CitySlots);
}

// ---------------------------------------------------------------------------
// The map

void TznMain::CreateMapBitmaps() {
    const QSize size = MapBitmap.size();
    WorkBitmap = QImage(size, QImage::Format_RGB32);
    WorkBitmap.fill(Qt::black);
    // A view number without a picture of its own leaves the base as made
    // here, so the map shows the world rather than nothing.
    BaseBitmap = MapBitmap.convertToFormat(QImage::Format_RGB32);
    Map->resize(size);
    MapGeometry.SetMapSize(size.width(), size.height());
    if (PixelRatio() != 1.0)
        DenseBaseBitmap = zn::PrepareDenseBaseMap(0, MapBitmap2x, EUMapBitmap2x, NAMapBitmap2x,
                                                  size, PixelRatio());
}

void TznMain::PrepareBaseMap() {
    zn::PrepareBaseMap(Settings.MapView, MapBitmap, EUMapBitmap, NAMapBitmap, BaseBitmap,
                       MapGeometry);
    PrepareDenseBaseMap();
}

void TznMain::PrepareDenseBaseMap() {
    if (PixelRatio() == 1.0) return;
    // A view without a picture leaves the base as it was, as at 1.
    QImage dense = zn::PrepareDenseBaseMap(Settings.MapView, MapBitmap2x, EUMapBitmap2x,
                                           NAMapBitmap2x, MapBitmap.size(), PixelRatio());
    if (!dense.isNull()) DenseBaseBitmap = std::move(dense);
}

qreal TznMain::PixelRatio() const {
    return devicePixelRatioF();
}

bool TznMain::MapRedrawDue() const {
    constexpr double kMinuteAndABit = 0.0007;   // 60.48 seconds
    constexpr double kMostOfASecond = 0.00001;  // 0.864 seconds
    const double d = CurrentTime - LastMapDraw;
    return d > kMinuteAndABit || d < -kMinuteAndABit ||
           (d > kMostOfASecond && DecodeTime(CurrentTime).second == 0 &&
            WindowState != TWindowState::wsMinimized);
}

void TznMain::RedrawMap() {
    MapInputs in;
    in.Projection = MapGeometry;
    in.CurrentTime = CurrentTime;
    in.PcUtcOffset = CurrentUtcOffset;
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
    MapReady = true;
    Map->repaint();
    MapCitiesChanged(Map);
}

void TznMain::MapPaint(QPainter& painter) {
    zn::MapPaint(painter, WorkBitmap, MapReady, MapGeometry.W, MapGeometry.H);
}

void TznMain::MapMouseMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const auto change = mapHint_.Update(MapHintText(CitySlots, at.x(), at.y()))) {
        Map->setToolTip(change->ShowHint ? MapHintToolTip(change->Hint) : QString());
        if (!change->ShowHint) QToolTip::hideText();
    }
}

// ---------------------------------------------------------------------------
// Skin and window shape

void TznMain::ApplySkin() {
    QImage picture = Window->HasPicture()
                         ? Window->Picture()
                         : QImage(Window->width(), Window->height(), QImage::Format_RGB32);
    if (!Window->HasPicture()) picture.fill(Qt::black);
    if (!Skin.isNull()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), Skin, QRect(0, 0, picture.width(), picture.height()));
    }
    // On a denser screen the window shows the 2x drawing of the built-in
    // skin, or the 1x picture smoothly scaled; its key colour is the 1x one.
    const qreal ratio = PixelRatio();
    QImage shown;
    if (ratio != 1.0) {
        const QImage window2x = WindowPicture2x();
        shown = PictureAtRatio(picture, window2x, ratio, picture.pixel(0, 0));
    }
    Window->SetPicture(picture, shown);
    QCoreApplication::processEvents();

    struct Cut {
        TEzRgnBtn* button;
        int firstCell;
        int size;
    };
    const Cut cuts[] = {
        {btnMinimize, 0, kSmallButtonSize}, {btnClose, 3, kSmallButtonSize},
        {ibSetClock, 6, kLargeButtonSize},  {ibShowCal, 9, kLargeButtonSize},
        {ibSettings, 12, kLargeButtonSize}, {ibHelp, 15, kLargeButtonSize},
    };
    for (const Cut& cut : cuts) {
        const ButtonPictures pics = CutButtonPictures(Skin, cut.firstCell, cut.size);
        ButtonPictures dense;
        if (ratio != 1.0 && !Skin2x.isNull())
            dense = CutButtonPictures(Skin2x, cut.firstCell, cut.size);
        cut.button->SetPicIdle(PictureAtRatio(pics.idle, dense.idle, ratio));
        cut.button->SetPicUp(PictureAtRatio(pics.up, dense.up, ratio));
        cut.button->SetPicDown(PictureAtRatio(pics.down, dense.down, ratio));
    }
}

QImage TznMain::WindowPicture2x() const {
    if (Skin2x.isNull() || PixelRatio() == 1.0) return {};
    QImage window = Skin2x.copy(0, 0, 2 * Window->width(), 2 * Window->height());
    window.setDevicePixelRatio(2);
    return window;
}

void TznMain::BuildWindowShape() {
    // A frameless window has no system frame: frame and client coincide, so
    // the region starts empty and every offset is zero.
    const QRect frame = frameGeometry(), client = geometry();
    const int fx = (frame.width() - client.width()) / 2;
    const int fy = frame.height() - client.height() - fx;
    QRegion region = QRegion(0, 0, frame.width(), frame.height()) -
                     QRegion(fx, fy, client.width(), client.height());

    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isHidden()) continue;
        auto* image = qobject_cast<TImage*>(control);
        // The window picture drawn at twice the size gives the finer outline.
        const QImage window2x = image == Window ? WindowPicture2x() : QImage();
        if (image && image->HasPicture() && !window2x.isNull())
            region +=
                RegionFromDenseBitmap(window2x, KeyColour, fx + control->x(), fy + control->y());
        else if (image && image->HasPicture())
            region += RegionFromBitmap(image->Picture(), KeyColour & 0xFFFFFF, fx + control->x(),
                                       fy + control->y());
        else
            region += control->geometry().translated(fx, fy);
    }
    setMask(region);
}

// ---------------------------------------------------------------------------
// The one-second tick

const QString& TznMain::LongTimeText(TDateTime t) {
    const double msecs = std::nearbyint(t * static_cast<double>(kMSecsPerDay));
    const auto second = static_cast<qint64>(std::floor(msecs / 1000.0));
    if (second != formattedSecond_) {
        formattedSecond_ = second;
        formattedTime_ = FormatLongTime(t);
    }
    return formattedTime_;
}

const QString& TznMain::LongDateText(TDateTime t) {
    const CivilDate date = DecodeDate(t);
    const qint64 day = DaysFromCivil(date.year, date.month, date.day);
    if (day != formattedDay_) {
        formattedDay_ = day;
        formattedDate_ = FormatLongDate(t);
    }
    return formattedDate_;
}

void TznMain::TimerTick() {
    ticked_ = true;
    const ZonedTime now = localClock_();
    CurrentTime = now.local;
    // Whole minutes, as PcUtcOffset gives them.
    CurrentUtcOffset = static_cast<double>(now.utcOffsetSeconds / 60) / kMinutesPerDay;
    const QString& timeText = LongTimeText(CurrentTime);
    if (timeText != LastTimeText) {
        ShowTimeAndDate(timeText);
        if (MapRedrawDue()) {
            LastMapDraw = CurrentTime;
            QCoreApplication::processEvents();
            RedrawMap();
        }
        clockUpdater_->CheckUpdateSchedule(Settings.TimeServer, Settings.UpdateType,
                                           Settings.UpdateInterval, IsDialupActive);
    }
    if (Settings.TrayMode) KeepTrayState();
}

// The first tick runs as the window is first shown, before its first paint,
// so that the first picture already holds the time, the date and the map;
// the timer keeps its one-second rhythm from the end of start-up.
void TznMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!ticked_ && TickTimer) TimerTick();
}

void TznMain::ShowTimeAndDate(const QString& timeText) {
    // Long texts of some languages outgrow the panel's fixed labels: they are
    // drawn narrower rather than cut.
    SetFittedText(lbTime, timeText, ClockPanel->font());
    // A screen reader reads the whole texts, however the panel fits them.
    lbTime->setAccessibleName(timeText);
    LastTimeText = timeText;
    const QString& dateText = LongDateText(CurrentTime);
    if (dateText != LastDateText) {
        // A long date too wide for the panel takes the locale's medium form,
        // then its short one; only a short one still too wide is condensed.
        QStringList forms = PanelDateTexts(CurrentTime);
        for (QString& form : forms) form.prepend(QLatin1Char(' '));
        SetFittedText(lbDate, FirstThatFits(forms, ClockPanel->font(), lbDate->width()),
                      ClockPanel->font());
        lbDate->setAccessibleName(dateText);
        LastDateText = dateText;
    }
    const QString title = timeText + QStringLiteral("  ") + LastDateText;
    setWindowTitle(title);
    if (Settings.TrayMode) SysTrayIcon->SetHint(title);
}

// ---------------------------------------------------------------------------
// Tray icon and window states. The window's own state is minimised only while
// it sits in the tray; minimising to the taskbar leaves it normal.

void TznMain::CreateTrayIcon() {
    PopupMenu = new QMenu(this);
    miRestore = PopupMenu->addAction(QString());
    SetRestoreCaption(false);
    PopupMenu->setDefaultAction(miRestore);  // shown in bold, run by a double click
    N1 = PopupMenu->addSeparator();
    miSync = PopupMenu->addAction(tr("&Sync Clock"));
    miCal = PopupMenu->addAction(tr("Show &Calendar"));
    N2 = PopupMenu->addSeparator();
    miClose = PopupMenu->addAction(tr("&Unload"));
    connect(miRestore, &QAction::triggered, this, &TznMain::miRestoreClick);
    // Queued, so that the menu has closed before a message box or the modal
    // calendar runs.
    connect(miSync, &QAction::triggered, this, &TznMain::miSyncClick, Qt::QueuedConnection);
    connect(miCal, &QAction::triggered, this, &TznMain::ibShowCalClick, Qt::QueuedConnection);
    connect(miClose, &QAction::triggered, this, &TznMain::btnCloseClick);

    SysTrayIcon = new TCoolTrayIcon(this);
    SysTrayIcon->SetIcon(QIcon(QStringLiteral(":/zonaria/zonaria.png")));
    SysTrayIcon->SetHint(QStringLiteral("Zonaria"));
    SysTrayIcon->SetPopupMenu(PopupMenu);
    SysTrayIcon->OnClick = [this] { SysTrayIconClick(); };
    SysTrayIcon->OnStartup = [this](bool& show) { SysTrayIconStartup(show); };
    SysTrayIcon->OnMinimizeToTray = [this] {
        WindowState = TWindowState::wsMinimized;
        SetRestoreCaption(true);
    };
}

void TznMain::SetRestoreCaption(bool minimised) {
    miRestore->setText(minimised ? tr("&Restore") : tr("&Minimize"));
}

void TznMain::SysTrayIconStartup(bool& ShowMainForm) {
    const std::string& file = values_.SettingsFile;
    if (ReadSetting(file, kMainWinSection, "Minimized", "0") != "1") return;
    // The program writes "Minimized" = "1" only from the tray. Without tray
    // mode, or with no tray to hold the icon, a hidden window could never be
    // called back: it starts shown.
    if (!ExactOneSetting(ReadSetting(file, kDisplaySection, "TrayIcon", "0"))) return;
    if (!SysTrayIcon->HostAvailable()) return;
    ShowMainForm = false;
    WindowState = TWindowState::wsMinimized;
    SetRestoreCaption(true);
}

void TznMain::SetUpTrayMode() {
    if (Settings.TrayMode) SetTrayMode(true);
}

void TznMain::SetTrayMode(bool on) {
    Settings.TrayMode = on;
    SysTrayIcon->SetMinimizeToTray(on);
    SysTrayIcon->SetIconVisible(on);
    if (on) return;
    // With the icon gone nothing could call the window back from the tray,
    // and the taskbar holds the program again.
    if (WindowState == TWindowState::wsMinimized) miRestoreClick();
    SysTrayIcon->ShowTaskBarIcon();
}

void TznMain::btnMinimizeClick() {
    // Into the tray in tray mode; to the taskbar otherwise, and also while no
    // tray runs to hold the icon.
    if (Settings.TrayMode && SysTrayIcon->HideMainForm())
        WindowState = TWindowState::wsMinimized;
    else
        showMinimized();
    SetRestoreCaption(true);
}

void TznMain::miRestoreClick() {
    if (WindowState != TWindowState::wsNormal) {
        WindowState = TWindowState::wsNormal;
        SysTrayIcon->ShowMainForm();
        if (Settings.TrayMode) SysTrayIcon->HideTaskBarIcon();
        SetRestoreCaption(false);
    } else {
        if (SysTrayIcon->HideMainForm())
            WindowState = TWindowState::wsMinimized;
        else
            showMinimized();
        SetRestoreCaption(true);
    }
}

void TznMain::SysTrayIconClick() {
    miRestoreClick();
}

void TznMain::BringForward() {
    if (WindowState == TWindowState::wsMinimized)
        miRestoreClick();
    else
        SysTrayIcon->ShowMainForm();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void TznMain::KeepTrayState() {
    SysTrayIcon->HideTaskBarIcon();
    // A tray that went away took the icon with it: bring the window back.
    if (WindowState == TWindowState::wsMinimized && !SysTrayIcon->HostAvailable()) miRestoreClick();
}

// ---------------------------------------------------------------------------
// The year calendar

void TznMain::ibShowCalClick() {
    // One calendar at a time: the tray menu still answers while one is open.
    if (znCalendar) {
        znCalendar->raise();
        znCalendar->activateWindow();
        return;
    }
    znCalendar = new TznCalendar(this, [this] { return localClock_().local; });
    // Modal to the main window only: the tray icon and its menu stay out of
    // its reach, so "Restore" and "Unload" answer while it is open.
    znCalendar->setWindowModality(Qt::WindowModal);
    znCalendar->exec();
    delete znCalendar.data();
}

// ---------------------------------------------------------------------------
// Dragging, buttons and closing

void TznMain::WindowMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    // No window manager to move us: follow the pointer ourselves.
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

bool TznMain::eventFilter(QObject* watched, QEvent* event) {
    if (dragging_ && (watched == Window || watched == Map)) {
        if (event->type() == QEvent::MouseMove) {
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TznMain::btnCloseClick() {
    close();
}

void TznMain::ibHalvexClick() {
    ShellOpen(QStringLiteral("open"), QString::fromUtf8(kMakerWebSite));
}

void TznMain::ibHelpClick() {
    OpenHelp(values_.HelpFile, values_.ManualFile);
}

void TznMain::FormClose() {
    WorkBitmap = QImage();
    BaseBitmap = QImage();
    const std::string& file = values_.SettingsFile;
    if (WindowState == TWindowState::wsMinimized) {
        WriteSetting(file, kMainWinSection, "Minimized", "1");
    } else {
        WriteSetting(file, kMainWinSection, "Left", std::to_string(x()));
        WriteSetting(file, kMainWinSection, "Top", std::to_string(y()));
        WriteSetting(file, kMainWinSection, "Minimized", "0");
    }
    // The timer may be the very one whose tick is running underneath (a close
    // from a box shown during a tick's clock update): stop it now, free it
    // with the window.
    TickTimer->Stop();
}

void TznMain::CloseWithoutDisplay() {
    if (closed_) return;
    closed_ = true;
    FormClose();
}

void TznMain::closeEvent(QCloseEvent* event) {
    // Closed from the tray menu while the calendar or the settings dialog is
    // open: its loop ends with it, and it is freed where it was opened. A
    // settings dialog already confirmed (gone from the screen, its loop
    // waiting on a box opened over it) keeps its OK.
    if (znCalendar) znCalendar->reject();
    if (znSettings && znSettings->isVisible()) znSettings->reject();
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// The settings dialog

SettingsContext TznMain::SettingsDialogContext() {
    SettingsContext c;
    c.settingsFile = values_.SettingsFile;
    c.skinsFolder = values_.SkinsFolder;
    c.helpFile = values_.HelpFile;
    c.manualFile = values_.ManualFile;
    c.w32tmPath = W32tmPath;
    // Asked only where chrony's tool is missing: the bus query is not free.
    c.timeSyncRuns = W32tmPath.empty() && clockDriver_->TimeSyncRuns();
    c.makerWebSite = kMakerWebSite;
    c.cityData = &CityData;
    c.addedCitiesFile = AddedCitiesFile(values_.SettingsFile);
    // Only the dialog's search reads the atlas, and only once the user types.
    c.loadAtlas = [] { return Atlas::LoadSystem(); };
    c.utcMSecsNow = [this] {
        const ZonedTime now = localClock_();
        return ToUnixMSecs(now.local + now.utcOffsetSeconds / kSecondsPerDay);
    };
    c.updateClock = [this](const std::string& server, const std::function<void()>& ended) {
        UpdateClock(server, true);
        ended();
    };
    c.updateRunning = [this] { return clockUpdater_ && clockUpdater_->Running(); };
    c.applySkin = [this](const std::string& file, const QImage& picture) {
        UseSkin(file, picture);
    };
    return c;
}

void TznMain::ibSettingsClick() {
    // One settings dialog at a time, whatever asks for another.
    if (znSettings) {
        znSettings->raise();
        znSettings->activateWindow();
        return;
    }
    const int notedMapView = Settings.MapView;
    const bool notedTrayMode = Settings.TrayMode;
    auto dialog = std::make_unique<TznSettings>(this, SettingsDialogContext());
    znSettings = dialog.get();
    dialog->CopySettingsIn(Settings);
    // Modal to the main window only, as the calendar: the tray icon and its
    // menu answer while the dialog is open.
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog->exec() == QDialog::Accepted)
        ApplySettingsDialog(dialog->Choice(), notedMapView, notedTrayMode);
    dialog.reset();
    ibSetClock->setVisible(Settings.UpdateType != 0);
}

void TznMain::ApplySettingsDialog(const SettingsChoice& choice, int notedMapView,
                                  bool notedTrayMode) {
    const std::string& file = values_.SettingsFile;
    // Every value is written as it is taken, and all of them reach the disk in
    // one replacement of the file, before the city list is read back.
    SettingsBatch batch(file);
    ApplyActions actions;
    actions.writeSetting = [&batch](std::string_view section, std::string_view key,
                                    const std::string& value) { batch.Write(section, key, value); };
    actions.writeDisplayList = [&batch](const std::string& section,
                                        const std::vector<std::string>& entries) {
        WriteDisplayList(batch, section, entries);
    };
    actions.storeWrites = [&batch] { batch.Commit(); };
    actions.setTrayMode = [this](bool on) { SetTrayMode(on); };
    actions.prepareBaseMap = [this] { PrepareBaseMap(); };
    actions.resolveCityList = [this] { ResolveCityList(); };
    actions.redrawMap = [this] { RedrawMap(); };
    // The window's own settings take the choice, so the steps after the
    // writes find them as they stand by then.
    ApplySettings(choice, Settings, notedMapView, notedTrayMode, actions);
    if (batch.Failure()) ShowStoreFailure(*batch.Failure());
}

void TznMain::UseSkin(const std::string& file, const QImage& picture) {
    Settings.SkinFile = file;
    if (ini::WriteFailure failure;
        !WriteSetting(values_.SettingsFile, kMainWinSection, "Skin", Settings.SkinFile, &failure))
        ShowStoreFailure(failure);
    Skin = picture.convertToFormat(QImage::Format_RGB32);
    Skin2x = QImage();  // a user's skin is a 1x picture
    QCoreApplication::processEvents();
    ApplySkin();
    // The new picture brings its own outline.
    KeyColour = Window->Picture().isNull() ? 0 : Window->Picture().pixel(0, 0);
    BuildWindowShape();
}

}  // namespace zn
