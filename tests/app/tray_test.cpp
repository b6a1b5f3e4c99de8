// The tray icon and the window states on the offscreen platform, with a fake
// notification area in place of the desktop's: start-up in the tray, the
// minimise button, the icon's click and menu, the hint, tray mode switching,
// and the tray menu beside the calendar, the settings dialog and the windows
// they open.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

#include "app/zn_main.h"
#include "core/localefmt.h"
#include "desktop/messagebox.h"
#include "dialogs/fontdialog.h"
#include "dialogs/planner.h"
#include "dialogs/plannertable.h"
#include "dialogs/uCalendar.h"
#include "settings/settingsfile.h"

using namespace zn;

namespace {

// Records what the tray component asks of the desktop.
class FakeTrayHost : public TrayHost {
public:
    bool available = true;
    bool iconShown = false;
    QString toolTip;
    int toolTipSets = 0;
    QMenu* menu = nullptr;
    bool taskbarButton = true;

    bool Available() override { return available; }
    void SetIcon(const QIcon&) override {}
    void SetToolTip(const QString& text) override {
        toolTip = text;
        ++toolTipSets;
    }
    void SetVisible(bool visible) override { iconShown = visible; }
    void SetMenu(QMenu* m) override { menu = m; }
    void SetTaskbarButton(QWidget*, bool shown) override { taskbarButton = shown; }

    void Click() { Activate(Activation::Click); }
    void DoubleClick() { Activate(Activation::DoubleClick); }
};

// Counts the button presses the window system lets through to a window and
// keeps them from it.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonRelease;
    }
};

// Whether a click, sent as the window system sends one, reaches the top-level
// window `top`: a modal window blocks the windows it is modal to.
bool ClickReaches(QWidget* top) {
    QWindow* window = top->windowHandle();
    if (!window) return false;
    PressCounter counter;
    window->installEventFilter(&counter);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
    window->removeEventFilter(&counter);
    return counter.presses > 0;
}

// Closes every modal window still open when it goes, if a check of the
// running test has failed by then: a failed check returns early (QVERIFY
// returns) and leaves unanswered the windows it was to answer.
class CloseModalWindowsOnFailure {
public:
    CloseModalWindowsOnFailure() = default;
    ~CloseModalWindowsOnFailure() {
        if (!QTest::currentTestFailed()) return;
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            if (modal->isVisible()) break;  // would not close: do not spin
        }
    }
    CloseModalWindowsOnFailure(const CloseModalWindowsOnFailure&) = delete;
    CloseModalWindowsOnFailure& operator=(const CloseModalWindowsOnFailure&) = delete;
};

}  // namespace

class TrayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ProcessValues values_;
    TDateTime now_ = 0;
    FakeTrayHost* host_ = nullptr;
    bool shownAtStart_ = false;

    // Starts the window as the program does: the tray's start-up event, the
    // window's start-up, then showing it unless the event said not to.
    std::unique_ptr<TznMain> Start() {
        auto w = std::make_unique<TznMain>(values_);
        auto host = std::make_unique<FakeTrayHost>();
        host_ = host.get();
        host_->available = hostAvailable_;
        w->SysTrayIcon->SetHost(std::move(host));
        w->Model().SetClock([this] { return ZonedTime{now_, 0}; });
        shownAtStart_ = w->SysTrayIcon->Startup();
        w->FormCreate();
        if (shownAtStart_) w->show();
        return w;
    }
    bool hostAvailable_ = true;

    // Runs check on the calendar once it is open, then closes it.
    void WhenCalendarOpens(std::function<void(TznCalendar*)> check) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, check] {
            auto* calendar = qobject_cast<TznCalendar*>(QApplication::activeModalWidget());
            if (!calendar) return;
            poll->deleteLater();
            poll->stop();
            check(calendar);
            calendar->reject();
        });
        poll->start(10);
    }

    // Runs act once on the first modal window of type T to open, from inside
    // that window's own loop. The window may stay open after act (later steps
    // answer it), unless a check in act failed: then every modal window is
    // closed, so that the test ends instead of waiting on them.
    template <typename T>
    void WhenOpens(std::function<void(T*)> act) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, act] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window) return;
            poll->stop();
            poll->deleteLater();
            const CloseModalWindowsOnFailure guard;
            act(window);
        });
        poll->start(10);
    }

    void Set(const char* section, const char* key, const std::string& value) {
        QVERIFY(WriteSetting(values_.SettingsFile, section, key, value));
    }
    std::string Get(const char* section, const char* key) {
        return ReadSetting(values_.SettingsFile, section, key, "<missing>");
    }
    // The caption as shown, without its mnemonic's mark.
    QString Caption(const TznMain& w) const { return QString(w.miRestore->text()).remove('&'); }

    // A click on the icon acts once the double-click time has passed.
    void ClickIcon(const TznMain& w) {
        host_->Click();
        QVERIFY(w.SysTrayIcon->ClickPending());
        QTRY_VERIFY(!w.SysTrayIcon->ClickPending());
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        values_ = MakeProcessValues(dir_->path().toStdString());
        now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0);
        hostAvailable_ = true;
    }
    void cleanup() { dir_.reset(); }

    void menuHasItsItemsInOrder() {
        auto w = Start();
        QStringList items;
        for (QAction* a : w->PopupMenu->actions()) items << (a->isSeparator() ? "-" : a->text());
        // Each item with a letter of its own for the keyboard.
        QCOMPARE(items, QStringList({"&Minimize", "-", "&Sync Clock", "Show &Calendar",
                                     "&Plan a meeting…", "-", "&Unload"}));
        w->btnMinimizeClick();
        QCOMPARE(w->miRestore->text(), QString("&Restore"));
        QCOMPARE(w->PopupMenu->defaultAction(), w->miRestore);
        QCOMPARE(host_->menu, w->PopupMenu);
        QCOMPARE(host_->toolTip, QString("Zonaria"));
    }

    // Start-up: which pairs of "Minimized" and "TrayIcon" start in the tray.
    void startupState_data() {
        QTest::addColumn<QString>("minimized");
        QTest::addColumn<QString>("trayIcon");
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<bool>("trayMode");
        QTest::newRow("closed from the tray") << "1"
                                              << "1" << true << true << true;
        QTest::newRow("closed shown, tray mode") << "0"
                                                 << "1" << true << false << true;
        QTest::newRow("no settings") << ""
                                     << "" << true << false << false;
        // A pair the program never writes: no icon would call the window back.
        QTest::newRow("minimised without tray mode") << "1"
                                                     << "0" << true << false << false;
        QTest::newRow("minimised, no tray running") << "1"
                                                    << "1" << false << false << true;
        QTest::newRow("only the exact 1 counts") << "1"
                                                 << "11" << true << false << false;
        QTest::newRow("Minimized not exactly 1") << "01"
                                                 << "1" << true << false << true;
        QTest::newRow("TrayIcon yes") << "1"
                                      << "yes" << true << false << false;
    }
    void startupState() {
        QFETCH(QString, minimized);
        QFETCH(QString, trayIcon);
        QFETCH(bool, host);
        QFETCH(bool, inTray);
        QFETCH(bool, trayMode);
        if (!minimized.isEmpty()) Set("MainWin", "Minimized", minimized.toStdString());
        if (!trayIcon.isEmpty()) Set("Display", "TrayIcon", trayIcon.toStdString());
        hostAvailable_ = host;
        auto w = Start();
        QCOMPARE(shownAtStart_, !inTray);
        QCOMPARE(w->isVisible(), !inTray);
        QCOMPARE(w->Model().WindowState == TWindowState::wsMinimized, inTray);
        QCOMPARE(Caption(*w), inTray ? QString("Restore") : QString("Minimize"));
        QCOMPARE(w->Model().Settings.TrayMode, trayMode);
        QCOMPARE(w->SysTrayIcon->IconVisible(), trayMode);
        QCOMPARE(host_->iconShown, trayMode);
        QCOMPARE(w->SysTrayIcon->MinimizeToTray(), trayMode);
    }

    void trayModeMinimiseHidesAndTheIconBringsBack() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->TimerTick();
        QVERIFY(!host_->taskbarButton);  // tray mode: no taskbar button from the first tick

        w->btnMinimize->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsMinimized);
        QCOMPARE(Caption(*w), QString("Restore"));
        QVERIFY(!host_->taskbarButton);

        ClickIcon(*w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
        QCOMPARE(Caption(*w), QString("Minimize"));
        QVERIFY(!host_->taskbarButton);

        // A click while shown hides it again; the menu's default item, run by
        // a double click, toggles the same way.
        ClickIcon(*w);
        QVERIFY(!w->isVisible());
        QCOMPARE(Caption(*w), QString("Restore"));
        host_->DoubleClick();
        QVERIFY(w->isVisible());
        QCOMPARE(Caption(*w), QString("Minimize"));
        w->miRestore->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsMinimized);
    }

    void withoutTrayModeMinimiseGoesToTheTaskbar() {
        auto w = Start();
        w->btnMinimize->click();
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
        QCOMPARE(Caption(*w), QString("Restore"));
        QVERIFY(host_->taskbarButton);
        // Restoring from the taskbar leaves the caption as it is.
        w->showNormal();
        QCOMPARE(Caption(*w), QString("Restore"));
        // Closed from there: the position is written.
        w->move(40, 50);
        w->close();
        QCOMPARE(Get("MainWin", "Minimized"), std::string("0"));
        QCOMPARE(Get("MainWin", "Left"), std::string("40"));
    }

    // A second start of the program brings the window forward: out of the
    // tray, back from the taskbar, and when already shown.
    void secondStartBringsTheWindowForward() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->TimerTick();
        w->btnMinimize->click();
        QVERIFY(!w->isVisible());

        w->BringForward();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
        QCOMPARE(Caption(*w), QString("Minimize"));
        QVERIFY(!host_->taskbarButton);
        QTRY_VERIFY(w->isActiveWindow());
        w->BringForward();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);

        w->SetTrayMode(false);
        w->btnMinimize->click();
        QVERIFY(w->isMinimized());
        w->BringForward();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QVERIFY(host_->taskbarButton);
    }

    void withoutTrayHostTrayModeKeepsAWayBack() {
        Set("Display", "TrayIcon", "1");
        hostAvailable_ = false;
        auto w = Start();
        w->TimerTick();
        QVERIFY(host_->taskbarButton);
        w->btnMinimize->click();
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
        ClickIcon(*w);  // even if a click came, nothing hides the window
        QVERIFY(w->isVisible());
        QVERIFY(host_->taskbarButton);

        // The tray starts running: tray mode takes effect from the next tick.
        w->showNormal();
        host_->available = true;
        w->TimerTick();
        QVERIFY(!host_->taskbarButton);
    }

    void trayThatGoesAwayGivesTheWindowBack() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->btnMinimize->click();
        QVERIFY(!w->isVisible());
        host_->available = false;
        now_ += kOneSecond;
        w->TimerTick();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
        QVERIFY(host_->taskbarButton);
    }

    void systemMinimiseInTrayModeGoesToTheTray() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->showMinimized();  // as the window manager would
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsMinimized);
        QCOMPARE(Caption(*w), QString("Restore"));
        ClickIcon(*w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
    }

    void hintIsTheTitleThenTheCitiesAndChangesOnlyWithIt() {
        Set("Display", "TrayIcon", "1");
        // Neither city has kept daylight time in December: any tzdata serves.
        Set("World Cities", "City 1", "Tokyo, Japan");
        Set("World Cities", "City 2", "London, England");
        auto w = Start();
        // The first tick ran as the window was shown.
        const auto hint = [&](bool london) {
            QString text =
                w->windowTitle() + "\nTokyo " + FormatShortTime(now_ + 9 * kOneHour) + " +9 h";
            if (london) text += "\nLondon " + FormatShortTime(now_) + " same time as here";
            return text;
        };
        QCOMPARE(w->windowTitle(), FormatLongTime(now_) + "  " + FormatLongDate(now_));
        QCOMPARE(host_->toolTip, hint(true));
        const int before = host_->toolTipSets;
        now_ += 0.4 * kOneSecond;
        w->TimerTick();
        QCOMPARE(host_->toolTipSets, before);
        now_ += kOneSecond;
        w->TimerTick();
        QCOMPARE(host_->toolTipSets, before + 1);
        QCOMPARE(host_->toolTip, hint(true));
        now_ += kOneMinute;
        w->TimerTick();
        QCOMPARE(host_->toolTip, hint(true));
        QVERIFY(host_->toolTip.contains(":31 "));
        // A display list read again (the settings dialog's OK) shows at the
        // next second.
        Set("World Cities", "City 2", "");
        w->Model().ResolveCityList();
        now_ += kOneSecond;
        w->TimerTick();
        QCOMPARE(host_->toolTip, hint(false));
    }

    void hintShowsAtMostItsLength() {
        auto w = Start();
        const int most = TCoolTrayIcon::kMaxHintLength;
        w->SysTrayIcon->SetHint(QString(most, 'a') + "bcd");
        QCOMPARE(host_->toolTip, QString(most, 'a'));
        const int sets = host_->toolTipSets;
        w->SysTrayIcon->SetHint(QString(most, 'a') + "xyz");  // the same shown text
        QCOMPARE(host_->toolTipSets, sets);
        // A character of two UTF-16 units across the end goes whole.
        w->SysTrayIcon->SetHint(QString(most - 1, 'b') + QString::fromUtf8("\U0001D11E"));
        QCOMPARE(host_->toolTip, QString(most - 1, 'b'));
    }

    void withoutTrayModeTheHintStays() {
        auto w = Start();
        w->TimerTick();
        QCOMPARE(host_->toolTip, QString("Zonaria"));
        QVERIFY(host_->taskbarButton);
    }

    void trayModeSwitching() {
        auto w = Start();
        w->SetTrayMode(true);
        QVERIFY(w->Model().Settings.TrayMode);
        QVERIFY(host_->iconShown);
        QVERIFY(w->SysTrayIcon->MinimizeToTray());
        w->TimerTick();
        QVERIFY(!host_->taskbarButton);

        w->SetTrayMode(false);
        QVERIFY(!host_->iconShown);
        QVERIFY(host_->taskbarButton);
        now_ += kOneSecond;
        w->TimerTick();
        QVERIFY(host_->taskbarButton);
        w->btnMinimize->click();
        QVERIFY(w->isVisible());  // to the taskbar now

        // Switched off while in the tray: the window comes back.
        w->showNormal();
        w->SetTrayMode(true);
        w->btnMinimize->click();
        QVERIFY(!w->isVisible());
        w->SetTrayMode(false);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
    }

    void unloadFromTheTrayKeepsThePosition() {
        Set("MainWin", "Left", "10");
        Set("MainWin", "Top", "20");
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->move(300, 300);
        w->btnMinimize->click();
        w->miClose->trigger();
        QVERIFY(!w->TickTimer->Active());
        QCOMPARE(Get("MainWin", "Minimized"), std::string("1"));
        QCOMPARE(Get("MainWin", "Left"), std::string("10"));
        QCOMPARE(Get("MainWin", "Top"), std::string("20"));

        // The next start is in the tray; the icon shows the window at its
        // last saved place.
        auto next = Start();
        QVERIFY(!next->isVisible());
        QVERIFY(host_->iconShown);
        ClickIcon(*next);
        QVERIFY(next->isVisible());
        QCOMPARE(next->pos(), QPoint(10, 20));
    }

    // Back from the tray the window lies wholly on a screen: one that went,
    // or changed its scale, while it was away leaves it off every screen.
    void backFromTheTrayTheWindowIsOnAScreen() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->btnMinimize->click();
        QVERIFY(!w->isVisible());
        w->move(50000, 40000);
        ClickIcon(*w);
        QVERIFY(w->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(w->x()).arg(w->y())));
        QCOMPARE(w->frameGeometry().bottomRight(), screen.bottomRight());
    }

    // The desktop reports a double click as one or two clicks and then the
    // double click: the window changes state once, as the default item makes it.
    void doubleClickChangesTheStateOnce_data() {
        QTest::addColumn<int>("clicksBefore");
        QTest::addColumn<bool>("startShown");
        QTest::newRow("click, double click; shown") << 1 << true;
        QTest::newRow("click, double click; in the tray") << 1 << false;
        QTest::newRow("two clicks, double click; shown") << 2 << true;
        QTest::newRow("double click alone; in the tray") << 0 << false;
    }
    void doubleClickChangesTheStateOnce() {
        QFETCH(int, clicksBefore);
        QFETCH(bool, startShown);
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        if (!startShown) w->btnMinimize->click();
        QCOMPARE(w->isVisible(), startShown);

        int changes = 0;
        connect(w->miRestore, &QAction::changed, this, [&] { ++changes; });  // its caption
        for (int i = 0; i < clicksBefore; ++i) host_->Click();
        host_->DoubleClick();
        QVERIFY(!w->SysTrayIcon->ClickPending());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        QCOMPARE(w->isVisible(), !startShown);
        QCOMPARE(w->Model().WindowState,
                 startShown ? TWindowState::wsMinimized : TWindowState::wsNormal);
        QCOMPARE(changes, 1);
    }

    // With the calendar open the tray menu answers: "Restore" shows and hides
    // the window, "Unload" closes the calendar and ends the program.
    void trayMenuAnswersWhileTheCalendarIsOpen() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        bool checked = false;
        WhenCalendarOpens([&](TznCalendar* calendar) {
            // Modal to the main window only, so the tray icon is not blocked.
            QCOMPARE(calendar->windowModality(), Qt::WindowModal);
            w->miRestore->trigger();
            QVERIFY(!w->isVisible());
            QCOMPARE(w->Model().WindowState, TWindowState::wsMinimized);
            w->miRestore->trigger();
            QVERIFY(w->isVisible());
            QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);
            w->miClose->trigger();
            QVERIFY(!calendar->isVisible());
            checked = true;
        });
        w->ibShowCal->click();  // returns once the calendar has closed
        QVERIFY(checked);
        QVERIFY(!w->znCalendar);
        QCOMPARE(w->findChildren<TznCalendar*>().size(), 0);
        QVERIFY(!w->TickTimer->Active());
        QCOMPARE(Get("MainWin", "Minimized"), std::string("0"));
    }

    // Every window the settings dialog or a clock update opens is modal to its
    // owner only: the main window waits for it, while a window of the
    // program's own, as the tray icon is, still takes clicks.
    void modalWindowsLeaveTheTrayIconFree_data() {
        QTest::addColumn<QString>("window");
        for (const char* row : {"settings dialog", "skin chooser", "font dialog",
                                "skin refusal box", "set-clock result box"})
            QTest::newRow(row) << row;
    }
    void modalWindowsLeaveTheTrayIconFree() {
        QFETCH(QString, window);
        auto w = Start();
        QWidget icon;  // a top-level window of its own, as the tray icon's is
        icon.resize(24, 24);
        icon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        QVERIFY(ClickReaches(&icon));
        QVERIFY(ClickReaches(w.get()));

        QString seen;
        Qt::WindowModality modality = Qt::NonModal;
        bool iconFree = false, ownerBlocked = false;
        const auto check = [&](QDialog* modal) {
            seen = QString::fromLatin1(modal->metaObject()->className());
            modality = modal->windowModality();
            iconFree = ClickReaches(&icon);
            ownerBlocked = !ClickReaches(w.get());
            modal->reject();
        };
        // Opens the settings dialog, presses `button` on it once it is open,
        // and checks the window of type T that the button opens.
        const auto fromSettings = [&]<typename T>(QPushButton* TznSettings::*button, T*) {
            WhenOpens<TznSettings>([&, button](TznSettings* d) {
                WhenOpens<T>([&](T* modal) { check(modal); });
                QTimer::singleShot(0, d, [d, button] {
                    (d->*button)->click();
                    d->reject();
                });
            });
            w->ibSettingsClick();
        };
        if (window == "settings dialog") {
            WhenOpens<TznSettings>([&](TznSettings* d) { check(d); });
            w->ibSettingsClick();
        } else if (window == "skin chooser") {
            fromSettings(&TznSettings::btnSkin, static_cast<QFileDialog*>(nullptr));
        } else if (window == "font dialog") {
            fromSettings(&TznSettings::btnMapFont, static_cast<TFontDialog*>(nullptr));
        } else if (window == "skin refusal box") {
            const QString junk = dir_->filePath("junk.bmp");
            QFile file(junk);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(100, 'x'));
            file.close();
            SetSkinDialogHandler([junk](const QString&) { return junk; });
            fromSettings(&TznSettings::btnSkin, static_cast<QMessageBox*>(nullptr));
            SetSkinDialogHandler({});
        } else {
            // The box that ends a clock update started by hand, over its window.
            WhenOpens<QMessageBox>([&](QMessageBox* box) { check(box); });
            ShowMessageBox(w.get(), QStringLiteral("Zonaria"),
                           QStringLiteral("Unable to access server 127.0.0.99"),
                           BoxIcon::Exclamation);
        }
        QVERIFY2(!seen.isEmpty(), "the window did not open");
        QVERIFY2(iconFree, qPrintable(seen + " blocks the tray icon"));
        QVERIFY2(ownerBlocked, qPrintable(seen + " leaves the main window free"));
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(ClickReaches(w.get()));
        QCOMPARE(w->findChildren<TznSettings*>().size(), 0);
    }

    // With the settings dialog open the tray menu answers: "Restore" hides and
    // shows the window, a second call for the settings brings no second
    // dialog, and "Unload" ends the program, leaving the dialog unconfirmed.
    void trayMenuAnswersWhileTheSettingsDialogIsOpen() {
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        bool checked = false;
        QCOMPARE(w->BoxOwner(), w.get());
        WhenOpens<TznSettings>([&](TznSettings* d) {
            w->ibSettingsClick();
            QCOMPARE(w->findChildren<TznSettings*>().size(), 1);
            // A clock update's box, from "Update Now" or the menu's "Sync
            // Clock", waits over the dialog.
            QCOMPARE(w->BoxOwner(), d);
            w->miRestore->trigger();
            QVERIFY(!w->isVisible());
            QVERIFY(d->isVisible());
            w->miRestore->trigger();
            QVERIFY(w->isVisible());
            d->rbUSAonly->click();
            w->miClose->trigger();
            QVERIFY(!d->isVisible());
            checked = true;
        });
        w->ibSettingsClick();  // returns once the dialog has closed
        QVERIFY(checked);
        QVERIFY(!w->znSettings);
        QCOMPARE(w->findChildren<TznSettings*>().size(), 0);
        QCOMPARE(w->BoxOwner(), w.get());
        QCOMPARE(w->Model().Settings.MapView, 0);
        QCOMPARE(Get("Display", "Map view"), std::string("<missing>"));
        QVERIFY(!w->TickTimer->Active());
        QCOMPARE(Get("MainWin", "Minimized"), std::string("0"));
    }

    // "Update Now" returns as its attempt starts; the dialog shows the
    // attempt's status line once it has ended. A tick and the tray's "Sync
    // Clock" while it runs start nothing.
    void updateNowShowsTheStatusOnceTheAttemptEnds() {
        Set("Clock", "Time server", "127.0.0.99");  // nothing listens there
        QStringList boxes;
        SetMessageBoxHandler([&](const QString&, const QString& text, BoxIcon) { boxes << text; });
        auto w = Start();
        w->TimerTick();
        bool checked = false;
        WhenOpens<TznSettings>([&](TznSettings* d) {
            d->btnUpdate->click();
            QVERIFY(w->Model().ClockUpdateRunning());
            now_ += kOneSecond;
            w->TimerTick();
            w->miSync->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!w->Model().ClockUpdateRunning(), 15000);
            const std::string log = Get("Clock", "Log");
            QVERIFY(log.ends_with("  Unable to access server 127.0.0.99"));
            QCOMPARE(d->lbStatus->text(), QString::fromStdString(log));
            QCOMPARE(boxes, QStringList{"Unable to access server 127.0.0.99"});
            checked = true;
            d->reject();
        });
        w->ibSettingsClick();
        SetMessageBoxHandler({});
        QVERIFY(checked);
    }

    // The calendar from the tray menu opens beside the settings dialog; an OK
    // given meanwhile is applied once the calendar, opened over it, closes,
    // whether by its own button or with the program by "Unload".
    void calendarFromTheTrayBesideTheSettingsDialog_data() {
        QTest::addColumn<bool>("unload");
        QTest::newRow("calendar closed") << false;
        QTest::newRow("Unload") << true;
    }
    void calendarFromTheTrayBesideTheSettingsDialog() {
        QFETCH(bool, unload);
        auto w = Start();
        bool both = false;
        WhenOpens<TznSettings>([&](TznSettings* d) {
            WhenOpens<TznCalendar>([&, d](TznCalendar* calendar) {
                both = d->isVisible() && calendar->isVisible();
                d->rbUSAonly->click();
                d->btnOK->click();
                if (unload)
                    w->miClose->trigger();
                else
                    calendar->reject();
            });
            w->miCal->trigger();
        });
        w->ibSettingsClick();
        QVERIFY(both);
        QVERIFY(!w->znCalendar);
        QVERIFY(!w->znSettings);
        QCOMPARE(w->Model().Settings.MapView, 4);
        QCOMPARE(Get("Display", "Map view"), std::string("4"));
        QCOMPARE(w->TickTimer->Active(), !unload);
    }

    // The calendar is modal and owned by the main window, the tick goes on
    // while it is open, and it is gone when it closes.
    void calendarOpensModallyWhileTheTickRuns() {
        auto w = Start();
        w->TimerTick();
        const QString firstTime = w->lbTime->text();
        bool checked = false;
        WhenCalendarOpens([&](TznCalendar* calendar) {
            QCOMPARE(calendar->parentWidget(), w.get());
            QCOMPARE(int{calendar->ShownYear}, 2026);
            // Asked again (the tray menu still answers): no second calendar.
            w->ibShowCalClick();
            QCOMPARE(w->findChildren<TznCalendar*>().size(), 1);
            now_ += 5 * kOneSecond;
            QTRY_VERIFY_WITH_TIMEOUT(w->lbTime->text() != firstTime, 3000);
            checked = true;
        });
        w->ibShowCal->click();
        QVERIFY(checked);
        QVERIFY(!w->znCalendar);
        QCOMPARE(w->findChildren<TznCalendar*>().size(), 0);
    }

    // The planner from the tray menu and from Ctrl+P: modal to the main
    // window over its displayed cities, with the settings' work hours; asked
    // again it stays the only one.
    void plannerFromTheTrayMenuAndTheKeyboard() {
        Set("Planner", "Work start", "8");
        Set("Planner", "Work end", "12");
        auto w = Start();
        int cities = 0;
        while (!w->Model().CitySlots[cities].Name.isEmpty()) ++cities;
        QVERIFY(cities > 0);
        bool checked = false;
        WhenOpens<TznPlanner>([&](TznPlanner* planner) {
            QCOMPARE(planner->parentWidget(), w.get());
            QCOMPARE(planner->windowModality(), Qt::WindowModal);
            QCOMPARE(planner->Table->model()->rowCount(), cities + 1);
            QCOMPARE(planner->ShownDate(), QDate(2026, 12, 16));
            QCOMPARE(planner->SelectedColumn(), 9);  // 09:30 UTC, and the PC's zone is UTC
            const auto here = planner->Day().rows.front().cells;
            QCOMPARE(here[7].kind, HourClass::Waking);
            QCOMPARE(here[8].kind, HourClass::Work);
            QCOMPARE(here[12].kind, HourClass::Waking);
            w->miPlannerClick();
            QCOMPARE(w->findChildren<TznPlanner*>().size(), 1);
            checked = true;
            planner->reject();
        });
        w->miPlanner->trigger();
        QTRY_VERIFY(checked);
        QTRY_VERIFY(!w->znPlanner);
        QCOMPARE(w->findChildren<TznPlanner*>().size(), 0);
        // Ctrl+P in the main window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        bool opened = false;
        WhenOpens<TznPlanner>([&](TznPlanner* planner) {
            opened = true;
            planner->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(opened);
        QTRY_VERIFY(!w->znPlanner);
    }

    // Enter on a day of the calendar opens the planner on that day; while it
    // is open the map shows the planner's hour, and at its close now again.
    void plannerFromACalendarDayShowsItsHourOnTheMap() {
        auto w = Start();
        w->TimerTick();
        QVERIFY(w->Model().MapReady);
        bool checked = false;
        WhenOpens<TznCalendar>([&](TznCalendar* calendar) {
            WhenOpens<TznPlanner>([&, calendar](TznPlanner* planner) {
                QCOMPARE(planner->ShownDate(), QDate(2026, 12, 17));
                const auto columnUtc = [planner](int column) {
                    return FromUnixMSecs(planner->Day().columns[column].utcMSecs);
                };
                QVERIFY(w->Model().MapPinned());
                QCOMPARE(w->Model().MapMoment.utc, columnUtc(planner->SelectedColumn()));
                planner->SelectColumn(15);
                QCOMPARE(w->Model().MapMoment.utc, columnUtc(15));
                QCOMPARE(w->Model().MomentMarker(),
                         "Thu " + FormatShortTime(EncodeDate(2026, 12, 17) + 15 * kOneHour) +
                             ", in 1 d 5 h 30 min");
                checked = true;
                planner->reject();
                calendar->reject();
            });
            calendar->DayGrid->setFocus(Qt::TabFocusReason);
            QTest::keyClick(calendar->DayGrid, Qt::Key_Right);
            QTest::keyClick(calendar->DayGrid, Qt::Key_Return);
        });
        w->ibShowCalClick();
        QTRY_VERIFY(checked);
        QTRY_VERIFY(!w->znPlanner);
        QVERIFY(!w->Model().MapPinned());
        QCOMPARE(w->Model().MapShiftMinutes(), 0);
    }

    void calendarFromTheTrayMenu() {
        auto w = Start();
        bool opened = false;
        WhenCalendarOpens([&](TznCalendar*) { opened = true; });
        w->miCal->trigger();
        QTRY_VERIFY(opened);
        QTRY_VERIFY(!w->znCalendar);
    }

    // Back from the tray the focus is on the clock, marked, whichever way the
    // window came back: the control that had it before might be the close
    // button, where Space would end the program.
    void backFromTheTrayTheFocusIsOnTheClock_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("icon") << "icon";
        QTest::newRow("menu") << "menu";
        QTest::newRow("second start") << "second start";
    }
    void backFromTheTrayTheFocusIsOnTheClock() {
        QFETCH(QString, way);
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->TimerTick();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->btnClose->setFocus(Qt::TabFocusReason);
        w->btnMinimize->click();
        QVERIFY(!w->isVisible());
        // Meanwhile another window had the focus (the offscreen platform
        // keeps a hidden window as the focused one).
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        if (way == "icon")
            ClickIcon(*w);
        else if (way == "menu")
            w->miRestore->trigger();
        else
            w->BringForward();
        QVERIFY(w->isVisible());
        QTRY_VERIFY(w->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), w->ClockPanel);
        QVERIFY(w->ClockPanel->ShowsFocusMark());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w->isVisible());
        QVERIFY(w->TickTimer->Active());
    }

    // When a window opened from the tray menu or the window closes, the
    // program's window that was active before it opened has the focus back,
    // else the main window; a main window in the tray stays there, and no
    // window of the program takes the focus.
    void theFocusComesBackWhenAWindowCloses_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("inTray");
        for (const char* window : {"calendar", "settings", "planner"}) {
            QTest::newRow(qPrintable(QString("%1, shown").arg(window))) << window << false;
            QTest::newRow(qPrintable(QString("%1, in the tray").arg(window))) << window << true;
        }
    }
    void theFocusComesBackWhenAWindowCloses() {
        QFETCH(QString, window);
        QFETCH(bool, inTray);
        Set("Display", "TrayIcon", "1");
        auto w = Start();
        w->TimerTick();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (inTray) w->btnMinimize->click();
        QCOMPARE(w->isVisible(), !inTray);
        bool opened = false;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&opened, poll] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow()) return;
            poll->stop();
            poll->deleteLater();
            opened = true;
            dialog->reject();
        });
        poll->start(10);
        if (window == "calendar")
            w->miCal->trigger();
        else if (window == "planner")
            w->miPlanner->trigger();
        else
            w->ibSettingsClick();
        QTRY_VERIFY(opened);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (inTray) {
            QCoreApplication::processEvents();
            QVERIFY(!w->isVisible());
            QVERIFY(!QApplication::activeWindow());
        } else {
            QTRY_COMPARE(QApplication::activeWindow(), w.get());
        }
    }

    // The calendar from the tray menu over the settings dialog: at its close
    // the dialog, active before, is active again.
    void theFocusGoesBackToTheWindowActiveBefore() {
        auto w = Start();
        w->TimerTick();
        bool back = false;
        WhenOpens<TznSettings>([&](TznSettings* d) {
            QTRY_VERIFY(d->isActiveWindow());
            WhenOpens<TznCalendar>([&, d](TznCalendar* calendar) {
                QTRY_VERIFY(calendar->isActiveWindow());
                calendar->reject();
                // Checked from the dialog's loop once the calendar has gone.
                QTimer::singleShot(0, d, [&, d] {
                    const CloseModalWindowsOnFailure guard;
                    QTRY_VERIFY(d->isActiveWindow());
                    back = true;
                    d->reject();
                });
            });
            w->miCal->trigger();
        });
        w->ibSettingsClick();
        QVERIFY(back);
    }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"
