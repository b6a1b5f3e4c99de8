#include "app/zn_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "app/focusreturn.h"
#include "app/mapaccessible.h"
#include "app/windowaccessible.h"
#include "cities/addedcities.h"
#include "cities/atlas.h"
#include "core/localefmt.h"
#include "desktop/clockpanel.h"
#include "desktop/help.h"
#include "desktop/messagebox.h"
#include "desktop/screenplace.h"
#include "desktop/shell.h"
#include "desktop/windowdrag.h"
#include "dialogs/planner.h"
#include "dialogs/uCalendar.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/ras.h"
#include "timesync/systemclock.h"

namespace zn {

namespace {

constexpr int kClientWidth = 409;
constexpr int kClientHeight = 225;

// The screens' available areas, the primary one first.
std::vector<QRect> AvailableScreens() {
    std::vector<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->availableGeometry());
    return screens;
}

}  // namespace

TznMain::TznMain(ProcessValues values, QWidget* parent)
    : TznMain(std::move(values), std::async(std::launch::deferred, ReadStartPictures), parent) {}

TznMain::TznMain(ProcessValues values, std::shared_future<StartPictures> pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      pictures_(std::move(pictures)),
      model_(
          std::move(values), [this] { return devicePixelRatioF(); },
          [this] { return pictures_.get().face; }) {
    setWindowTitle(QStringLiteral("Zonaria"));
    // The skin is a picture with its controls drawn in place: a right-to-left
    // language mirrors the dialogs, never the clock itself.
    setLayoutDirection(Qt::LeftToRight);
    if (platform_.masksShape) {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        // The skin's outline is its picture's transparency (ApplySkin).
        setAttribute(Qt::WA_TranslucentBackground);
    }
    setFixedSize(kClientWidth, kClientHeight);
    CreateControls();
    CreateTrayIcon();
    ConnectHandlers();
    CreateShortcuts();
    ConnectModel();
}

TznMain::~TznMain() = default;

void TznMain::ConnectModel() {
    FaceView view;
    view.showMessage = [this](const std::string& text, MessageIcon icon,
                              const std::string& reason) {
        ShowMessageBox(
            BoxOwner(), QStringLiteral("Zonaria"), QString::fromStdString(text),
            icon == MessageIcon::Information ? BoxIcon::Information : BoxIcon::Exclamation,
            QString::fromStdString(reason));
    };
    view.askYesNo = [this](const QString& question) {
        return AskYesNo(BoxOwner(), QStringLiteral("Zonaria"), question);
    };
    view.setBusyCursor = [this](bool busy) {
        if (busy)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    };
    view.showStoreFailure = [this](const ini::WriteFailure& failure) {
        ShowSettingsNotSaved(BoxOwner(), failure.file, failure.error);
    };
    view.statusSaved = [this] {
        if (znSettings) znSettings->ShowStatus();
    };
    view.setTrayMode = [this](bool on) { SetTrayMode(on); };
    view.mapRedrawn = [this] { MapView->Show(); };
    model_.SetView(std::move(view));
}

void TznMain::CreateControls() {
    Window = new TImage(this);
    Window->setGeometry(0, 0, kClientWidth, kClientHeight);

    ibHalvex = new TImage(this);
    ibHalvex->setGeometry(288, 204, 68, 16);
    ibHalvex->setCursor(Qt::PointingHandCursor);
    ibHalvex->setToolTip(tr("Visit Halvex Limited on the web"));
    ibHalvex->setAccessibleName(tr("Halvex Limited on the web"));
    ibHalvex->setAccessibleDescription(ibHalvex->toolTip());

    CreateClockPanel();

    // Made in the order Tab visits them: the clock, the two at the top,
    // then the column below, as one reads the skin. The clock comes first:
    // the window gives it the focus, so a screen reader reads the time and
    // the date as the window comes up.
    btnMinimize = CreateButton({370, 11, 12, 12}, tr("Minimize"), tr("Minimize"));
    btnClose = CreateButton({384, 24, 12, 12}, tr("Close"), tr("Close"));
    ibSetClock = CreateButton({376, 48, 20, 20}, tr("Set clock"), tr("Set system clock"));
    ibShowCal = CreateButton({376, 72, 20, 20}, tr("Calendar"), tr("Show calendar"));
    ibSettings = CreateButton({376, 96, 20, 20}, tr("Settings"), tr("Change program settings"));
    ibHelp = CreateButton({376, 120, 20, 20}, tr("Help"), tr("Open help file"));
    setTabOrder(ClockPanel, btnMinimize);
    setTabOrder(btnMinimize, btnClose);
    setTabOrder(btnClose, ibSetClock);
    setTabOrder(ibSetClock, ibShowCal);
    setTabOrder(ibShowCal, ibSettings);
    setTabOrder(ibSettings, ibHelp);
    // The map is made last, after the buttons, as Tab reaches it: on it the
    // arrows move its moment.
    Map = new TPaintBox(this);
    Map->setGeometry(47, 39, 316, 158);
    MapView = new TMapView(Map, model_, [this] { return ClockPanel->font(); });

    // The window is a frame named for the program: its title is the time
    // and date, which the clock panel reads.
    setAccessibleName(QStringLiteral("Zonaria"));
    MakeFrameAccessible(this);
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
    bind(QKeySequence(Qt::Key_Escape), &TznMain::MapToNow);
    bind(QKeySequence(Qt::CTRL | Qt::Key_P), &TznMain::miPlannerClick);
}

void TznMain::CreateClockPanel() {
    ClockPanel = new TClockPanel(this);
    ClockPanel->setGeometry(135, 7, 231, 21);
    lbTime = ClockPanel->lbTime;
    lbDate = ClockPanel->lbDate;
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
    connect(MapView, &TMapView::pressed, this, &TznMain::WindowMouseDown);
    drag_ = new TWindowDrag(this);
    drag_->Watch(Window);
    drag_->Watch(Map);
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
    UseProgramIcon();
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    PlaceWindow();
    // "Last update" goes to the clock updates, which keep it from now on.
    model_.LoadSettings();
    // On a denser screen the skin is cut while the cities load.
    auto skin = model_.StartSkinCut(Window->Picture(), Window->size());
    model_.LoadCities();
    // While the map's labels are rendered ahead, the panel loads its faces.
    ClockPanel->ChooseTimeFormat();
    ApplySkin(std::move(skin));
    if (!model_.SetClockShown()) ibSetClock->hide();
    SetUpTrayMode();
    Map->resize(model_.MapGeometry.W, model_.MapGeometry.H);
    BuildWindowShape();
    TickTimer = std::make_unique<TSimpleTimer>(1000, [this] { TimerTick(); });
    TickTimer->Start();
}

void TznMain::PlaceWindow() {
    move(model_.StartPlace(size(), AvailableScreens()));
}

void TznMain::KeepOnScreen() {
    // A screen may have gone, or changed its scale, while the window was away.
    if (platform_.placeKnown) move(PlaceOnScreens(pos(), size(), AvailableScreens()));
}

QWidget* TznMain::BoxOwner() {
    if (znSettings && znSettings->isVisible()) return znSettings;
    return this;
}

void TznMain::ibSetClockClick() {
    model_.UpdateClock(model_.Settings.TimeServer, true);
}

void TznMain::miSyncClick() {
    model_.UpdateClock(model_.Settings.TimeServer, true);
}

// ---------------------------------------------------------------------------
// The map

void TznMain::RedrawMap() {
    model_.RedrawMap();
    MapView->Show();
}

void TznMain::MapToNow() {
    MapView->ToNow();
}

// ---------------------------------------------------------------------------
// Skin and window shape

void TznMain::ApplySkin() {
    ApplySkin(model_.StartSkinCut(Window->Picture(), Window->size()));
}

void TznMain::ApplySkin(std::future<ClockFace::SkinCutJob> job) {
    const SkinCut cut = model_.ApplySkin(std::move(job));
    if (platform_.masksShape) {
        Window->SetPicture(cut.window, cut.windowShown);
    } else {
        const QImage finer = model_.WindowPicture2x(Window->size());
        Window->SetPicture(cut.window,
                           KeyedTransparent(cut.windowShown.isNull() ? cut.window : cut.windowShown,
                                            finer.isNull() ? cut.window : finer, model_.KeyColour));
    }
    TEzRgnBtn* const buttons[kSkinButtonCount] = {btnMinimize, btnClose,   ibSetClock,
                                                  ibShowCal,   ibSettings, ibHelp};
    for (int i = 0; i < kSkinButtonCount; ++i) {
        buttons[i]->SetPicIdle(cut.buttons[i].idle);
        buttons[i]->SetPicUp(cut.buttons[i].up);
        buttons[i]->SetPicDown(cut.buttons[i].down);
    }
}

void TznMain::BuildWindowShape() {
    std::vector<ShapePart> parts;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isHidden()) continue;
        ShapePart part{control->geometry(), {}, {}};
        if (auto* image = qobject_cast<TImage*>(control); image && image->HasPicture()) {
            part.picture = image->Picture();
            // The window picture drawn at twice the size gives the finer outline.
            if (image == Window) part.dense = model_.WindowPicture2x(Window->size());
        }
        parts.push_back(std::move(part));
    }
    setMask(zn::BuildWindowShape(frameGeometry(), geometry(), parts, model_.KeyColour));
}

// ---------------------------------------------------------------------------
// The one-second tick

void TznMain::TimerTick() {
    ticked_ = true;
    const TickChange change = model_.TimerTick();
    if (change.secondChanged) {
        ShowTimeAndDate(change);
        if (change.mapRedrawn) MapView->Show();
        model_.CheckUpdateSchedule();
    }
    if (model_.Settings.TrayMode) KeepTrayState();
}

// The first tick runs as the window is first shown, before its first paint,
// so that the first picture already holds the time, the date and the map;
// the timer keeps its one-second rhythm from the end of start-up.
void TznMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!ticked_ && TickTimer) TimerTick();
}

void TznMain::ShowTimeAndDate(const TickChange& change) {
    ClockPanel->ShowTime(model_.CurrentTime, model_.LastTimeText);
    if (change.dateChanged) {
        // A long date too wide for the panel takes the locale's medium form,
        // then its short one.
        QStringList forms = PanelDateTexts(model_.CurrentTime);
        for (QString& form : forms) form.prepend(QLatin1Char(' '));
        ClockPanel->ShowDate(forms, model_.LastDateText);
    }
    // A screen reader hears the time once a minute, not every second.
    if (change.minuteChanged || change.dateChanged) ClockPanel->TellNewMinute();
    const QString title = model_.LastTimeText + QStringLiteral("  ") + model_.LastDateText;
    setWindowTitle(title);
    if (model_.Settings.TrayMode) SysTrayIcon->SetHint(model_.TrayHint(title));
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
    const FocusReturn focusBack(this);
    znCalendar = new TznCalendar(this, [this] { return model_.Now().local; });
    // Queued: the planner opens once the calendar's click or key is done.
    connect(znCalendar, &TznCalendar::dayChosen, this, &TznMain::OpenPlanner, Qt::QueuedConnection);
    // Modal to the main window only: the tray icon and its menu stay out of
    // its reach, so "Restore" and "Unload" answer while it is open.
    znCalendar->setWindowModality(Qt::WindowModal);
    znCalendar->exec();
    delete znCalendar.data();
}

// ---------------------------------------------------------------------------
// Dragging, buttons and closing

void TznMain::WindowMouseDown(QMouseEvent* event) {
    drag_->Start(event);
}

void TznMain::btnCloseClick() {
    close();
}

void TznMain::ibHalvexClick() {
    ShellOpen(QStringLiteral("open"), QString::fromUtf8(kMakerWebSite));
}

void TznMain::ibHelpClick() {
    OpenHelp(Values().HelpFile, Values().ManualFile, this);
}

void TznMain::FormClose() {
    model_.FormClose(platform_.placeKnown ? std::optional<QPoint>(pos()) : std::nullopt);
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
    // Closed from the tray menu while the calendar, the planner or the settings dialog is
    // open: its loop ends with it, and it is freed where it was opened. A
    // settings dialog already confirmed (gone from the screen, its loop
    // waiting on a box opened over it) keeps its OK.
    if (znCalendar) znCalendar->reject();
    if (znPlanner) znPlanner->reject();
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

void TznMain::ibSettingsClick() {
    // One settings dialog at a time, whatever asks for another.
    if (znSettings) {
        znSettings->raise();
        znSettings->activateWindow();
        return;
    }
    const FocusReturn focusBack(this);
    const int notedMapView = model_.Settings.MapView;
    const bool notedTrayMode = model_.Settings.TrayMode;
    auto dialog = std::make_unique<TznSettings>(
        this, model_.SettingsDialogContext([this](const std::string& file, const QImage& picture) {
            UseSkin(file, picture);
        }));
    znSettings = dialog.get();
    dialog->CopySettingsIn(model_.Settings);
    // Modal to the main window only, as the calendar: the tray icon and its
    // menu answer while the dialog is open.
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog->exec() == QDialog::Accepted)
        model_.ApplySettingsDialog(dialog->Choice(), notedMapView, notedTrayMode);
    dialog.reset();
    ibSetClock->setVisible(model_.SetClockShown());
}

void TznMain::UseSkin(const std::string& file, const QImage& picture) {
    model_.UseSkin(file, picture);
    ApplySkin();
    // The new picture brings its own outline.
    BuildWindowShape();
}

}  // namespace zn
