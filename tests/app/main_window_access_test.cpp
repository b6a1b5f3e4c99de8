// The main window for those without a mouse or without sight, and in other
// languages: the keyboard reaches the clock, every button and action and the
// map's cities, a screen reader finds the window as a frame, every control,
// the map's cities, the clock's time and date and the open tray menu, the
// map's hint runs in the language's direction, and every text shown goes
// through translation.

#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include "app/zn_main.h"
#include "core/localefmt.h"
#include "core/timeservers.h"
#include "desktop/shell.h"
#include "map/maphint.h"
#include "settings/settingsfile.h"
#include "tests/support/no_clock_right.h"
#include "tests/support/visible_texts.h"

using namespace zn;

namespace {

QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name)
            return c;
    return nullptr;
}

// Acts on a modal window once it shows, from a timer that polls: the test's
// own code stands still in the modal loop meanwhile.
void WhenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, find, act] {
        QWidget* w = find();
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start(20);
}

// The program's layout direction for as long as it lives.
class Direction {
public:
    explicit Direction(Qt::LayoutDirection d) { QApplication::setLayoutDirection(d); }
    ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;
};

// The directions of a tool tip's lines as they are laid out.
QList<Qt::LayoutDirection> LineDirections(const QString& toolTip) {
    QTextDocument doc;
    doc.setHtml(toolTip);
    QList<Qt::LayoutDirection> directions;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) directions << b.textDirection();
    return directions;
}

// The states of a screen reader's interface, as "focused", "selected" or
// both, for a table of cases.
QString FocusStates(const QAccessibleInterface* item) {
    QStringList states;
    if (item->state().focused) states << "focused";
    if (item->state().selected) states << "selected";
    return states.join(' ');
}

}  // namespace

class MainWindowAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ProcessValues values_;
    TDateTime now_ = EncodeDate(2026, 6, 21) + EncodeTime(13, 0, 5, 0);

    std::unique_ptr<TznMain> Start() {
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([this] { return ZonedTime{now_, 0}; });
        w->FormCreate();
        return w;
    }
    std::unique_ptr<TznMain> StartShown() {
        auto w = Start();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
        return w;
    }
    void Set(const char* section, const char* key, const std::string& value) {
        QVERIFY(WriteSetting(values_.SettingsFile, section, key, value));
    }
    static QList<TEzRgnBtn*> Buttons(const TznMain& w) {
        return {w.btnMinimize, w.btnClose, w.ibSetClock, w.ibShowCal, w.ibSettings, w.ibHelp};
    }

private slots:
    void initTestCase() { QVERIFY(test::GiveUpTheRightToSetTheClock()); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        values_ = MakeProcessValues(dir_->path().toStdString());
    }
    void cleanup() {
        SetShellOpenHandler({});
        dir_.reset();
    }

    // Tab walks the clock, then the six buttons as one reads the skin: the
    // two at the top, then the column, and then the map; Shift+Tab walks
    // back.
    void tabVisitsTheClockAndTheButtonsInReadingOrder() {
        auto w = StartShown();
        QVERIFY(w);
        // The window gives the focus to the clock, without the mark, so that
        // a screen reader reads the time and the date as it comes up.
        QCOMPARE(QApplication::focusWidget(), w->ClockPanel);
        QVERIFY(!w->ClockPanel->ShowsFocusMark());
        QList<QWidget*> visited;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(w.get(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        const QList<TEzRgnBtn*> buttons = Buttons(*w);
        QList<QWidget*> expected(buttons.begin(), buttons.end());
        expected << w->Map << w->ClockPanel;  // and round again
        QCOMPARE(visited, expected);
        QVERIFY(w->ClockPanel->ShowsFocusMark());
        QTest::keyClick(w.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Map);
        QTest::keyClick(w.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->ibHelp);
        // The clock shows its mark inside its bevel, and only while focused
        // by the keyboard; Space there is nothing.
        const QImage plain = w->ClockPanel->grab().toImage();
        w->ClockPanel->setFocus(Qt::TabFocusReason);
        QVERIFY(w->ClockPanel->grab().toImage() != plain);
        QTest::keyClick(w->ClockPanel, Qt::Key_Space);
        QVERIFY(w->isVisible());
        QVERIFY(w->TickTimer->Active());
        w->ClockPanel->clearFocus();
        w->ClockPanel->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w->ClockPanel->grab().toImage(), plain);
    }

    // The mark shows for keyboard focus only, and is drawn over the picture.
    void theFocusMarkShowsForKeyboardFocusOnly() {
        auto w = StartShown();
        QVERIFY(w);
        TEzRgnBtn* b = w->ibSettings;
        const QImage plain = b->grab().toImage();
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(b->ShowsFocusMark());
        const QImage marked = b->grab().toImage();
        QVERIFY(marked != plain);
        // The inside of the picture stays as drawn.
        QCOMPARE(marked.copy(2, 2, 16, 16), plain.copy(2, 2, 16, 16));
        b->clearFocus();
        QVERIFY(!b->ShowsFocusMark());
        b->setFocus(Qt::MouseFocusReason);
        QVERIFY(!b->ShowsFocusMark());
        QCOMPARE(b->grab().toImage(), plain);
        // Turned off where the window frames the button itself.
        b->setFocus(Qt::TabFocusReason);
        b->SetDrawsFocusMark(false);
        QVERIFY(!b->ShowsFocusMark());
        QCOMPARE(b->grab().toImage(), plain);
        // A click never takes the focus from the keyboard's place.
        QCOMPARE(b->focusPolicy(), Qt::TabFocus);
    }

    void enterAndSpacePressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void enterAndSpacePressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QList<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto w = StartShown();
        QVERIFY(w);
        w->ibHelp->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->ibHelp, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(opened.size(), 1);
        // Ctrl+Enter is no press.
        // A press shows the button down at once and clicks when its
        // animation ends; none started.
        QTest::keyClick(w->ibHelp, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!w->ibHelp->isDown());
        QTest::keyClick(w->ibHelp, Qt::Key_Escape);
        QVERIFY(!w->ibHelp->isDown());
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 1);
    }

    void shortcutsOpenHelpAndSettingsAndUnload() {
        QList<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto w = StartShown();
        QVERIFY(w);
        QTest::keyClick(w.get(), Qt::Key_F1);
        QTRY_COMPARE(opened.size(), 1);

        // Escape is nothing to the main window: no window closes or hides.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Model().WindowState, TWindowState::wsNormal);

        bool settingsOpened = false;
        WhenShown([&]() -> QWidget* { return w->znSettings; },
                  [&](QWidget* dialog) {
                      settingsOpened = true;
                      static_cast<QDialog*>(dialog)->reject();
                  });
        QTest::keyClick(w.get(), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(settingsOpened);
        QTRY_VERIFY(!w->znSettings);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(ReadSetting(values_.SettingsFile, "MainWin", "Minimized", "?"), std::string("0"));
    }

    // Every control has a name and a description in words.
    void aScreenReaderFindsTheButtonsByName() {
        auto w = Start();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.get());
        QVERIFY(window);
        // A frame: a plain widget's role reads as a "filler".
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Zonaria"));
        QCOMPARE(window->parent(), QAccessible::queryAccessibleInterface(qApp));
        const QList<QPair<QString, QString>> expected = {{"Minimize", "Minimize"},
                                                         {"Close", "Close"},
                                                         {"Set clock", "Set system clock"},
                                                         {"Calendar", "Show calendar"},
                                                         {"Settings", "Change program settings"},
                                                         {"Help", "Open help file"}};
        for (const auto& [name, description] : expected) {
            QAccessibleInterface* button = ChildNamed(window, name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Description), description);
            QVERIFY(button->state().focusable);
        }
        QAccessibleInterface* hotSpot = ChildNamed(window, "Halvex Limited on the web");
        QVERIFY(hotSpot);
        QCOMPARE(hotSpot->text(QAccessible::Description),
                 QString("Visit Halvex Limited on the web"));
    }

    // The clock panel is one read-only text, named with the whole time and
    // the whole date as they stand when a screen reader asks. Its labels stay
    // out of the tree with names of their own: a label without one tells
    // screen readers of every new text, here every second.
    void theClockPanelReadsTheTimeAndTheDate() {
        auto w = Start();
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(w->ClockPanel);
        QCOMPARE(panel->text(QAccessible::Name), QString("Clock"));  // before the first tick
        w->TimerTick();
        QCOMPARE(panel->role(), QAccessible::StaticText);
        QCOMPARE(panel->text(QAccessible::Name),
                 FormatLongTime(now_) + "  " + FormatLongDate(now_));
        QCOMPARE(panel->text(QAccessible::Description), QString("Clock"));
        QVERIFY(panel->state().readOnly);
        QVERIFY(panel->state().focusable);
        QCOMPARE(panel->childCount(), 0);
        QCOMPARE(panel->parent(), QAccessible::queryAccessibleInterface(w.get()));
        QVERIFY(QAccessible::queryAccessibleInterface(w.get())->indexOfChild(panel) >= 0);
        now_ += 1.0 / kSecondsPerDay;
        w->TimerTick();
        QCOMPARE(panel->text(QAccessible::Name),
                 FormatLongTime(now_) + "  " + FormatLongDate(now_));
        QCOMPARE(w->lbTime->text(), FormatLongTime(now_));
        QCOMPARE(w->lbTime->accessibleName(), QString("Time"));
        QCOMPARE(w->lbDate->accessibleName(), QString("Date"));
    }

    // Each city on the map is a child of its own: name, time, weekday, how far
    // ahead and whether it is night there; described by the rest of its hint.
    void theMapListsItsCitiesWithTimeAndDifference() {
        Set("World Cities", "City 1", "London, England");
        Set("World Cities", "City 2", "Tokyo, Japan");
        auto w = Start();
        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(w->Map);
        QCOMPARE(map->text(QAccessible::Name), QString("Map"));
        QCOMPARE(map->childCount(), 0);  // nothing drawn yet
        w->TimerTick();
        QCOMPARE(map->childCount(), 2);
        const auto nameOf = [&](int slot) {
            return SpokenCityName(w->Model().CitySlots[slot], w->Model().MapMoment);
        };
        QAccessibleInterface* london = map->child(0);
        QCOMPARE(london->text(QAccessible::Name), nameOf(0));
        QCOMPARE(london->text(QAccessible::Name),
                 QString("London, 2:00 PM, Sunday, 1 hour ahead, day"));
        QCOMPARE(london->text(QAccessible::Description),
                 CityDetails(w->Model().CitySlots[0], w->Model().MapMoment));
        QVERIFY(map->child(1)
                    ->text(QAccessible::Name)
                    .startsWith("Tokyo, 10:00 PM, Sunday, 9 hours ahead, night"));
        QCOMPARE(london->role(), QAccessible::ListItem);
        QCOMPARE(london->parent(), map);
        QCOMPARE(map->indexOfChild(map->child(1)), 1);
        QCOMPARE(map->child(1)->text(QAccessible::Name), nameOf(1));
        // Around its mark on the screen, where the pointer finds it too.
        const QPoint mark =
            w->Map->mapToGlobal(QPoint(w->Model().CitySlots[0].MapX, w->Model().CitySlots[0].MapY));
        QVERIFY(london->rect().contains(mark));
        QCOMPARE(map->childAt(mark.x(), mark.y()), london);

        // A redraw a minute later renames the children.
        const QString before = london->text(QAccessible::Name);
        now_ = EncodeDate(2026, 6, 21) + EncodeTime(13, 1, 0, 0);
        w->TimerTick();
        QCOMPARE(london->text(QAccessible::Name), nameOf(0));
        QVERIFY(london->text(QAccessible::Name) != before);

        // A list made shorter takes the gone city out of the tree.
        w->Model().CitySlots[1] = TCityData{};
        now_ = EncodeDate(2026, 6, 21) + EncodeTime(13, 2, 0, 0);
        w->TimerTick();
        QCOMPARE(map->childCount(), 1);
        QVERIFY(!map->child(1));
    }

    // Up and Down step through the map's cities in the list's order, from
    // none to the last or the first, the ends holding. The keyboard's city
    // is the list's focused and selected item, and shows its own hint at its
    // mark: Paris lies within the pointer's reach of London, whose hint the
    // pointer would find first. Escape hides the hint and brings the map
    // back to now.
    void upAndDownStepThroughTheCities() {
        Set("World Cities", "City 1", "London, England");
        Set("World Cities", "City 2", "Paris, France");
        Set("World Cities", "City 3", "Tokyo, Japan");
        auto w = StartShown();
        QVERIFY(w);
        w->TimerTick();
        w->Map->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(w->Map);
        QCOMPARE(map->childCount(), 3);
        QCOMPARE(w->MapView->KeyCity(), -1);
        QVERIFY(!map->focusChild());
        const TCitySlots& cityRows = w->Model().CitySlots;
        QVERIFY(MapCityAt(cityRows, cityRows[1].MapX, cityRows[1].MapY) == &cityRows[0]);

        const QList<QPair<Qt::Key, int>> steps = {
            {Qt::Key_Up, 2},   {Qt::Key_Up, 1},   {Qt::Key_Up, 0},  {Qt::Key_Up, 0},
            {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}};
        for (const auto& [key, city] : steps) {
            QTest::keyClick(w->Map, key);
            const QString at = QString("%1 to %2").arg(key == Qt::Key_Up ? "Up" : "Down").arg(city);
            QVERIFY2(w->MapView->KeyCity() == city, qPrintable(at));
            for (int i = 0; i < 3; ++i)
                QVERIFY2(FocusStates(map->child(i)) == (i == city ? "focused selected" : ""),
                         qPrintable(at));
            QVERIFY2(map->focusChild() == map->child(city), qPrintable(at));
            QVERIFY2(QToolTip::isVisible(), qPrintable(at));
            const QString shown = QToolTip::text();
            QVERIFY2(shown.contains(CityHint(cityRows[city], w->Model().MapMoment).toHtmlEscaped()),
                     qPrintable(at + ": " + shown));
        }
        // Right still moves the map's moment, and the hint follows it.
        QTest::keyClick(w->Map, Qt::Key_Right);
        QCOMPARE(w->Model().MapShiftMinutes(), 15);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(cityRows[2].TimeText));
        QTest::keyClick(w->Map, Qt::Key_Escape);  // a shortcut, queued
        QTRY_COMPARE(w->Model().MapShiftMinutes(), 0);
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(w->MapView->KeyCity(), 2);

        // Another control's focus: the city stays selected, not focused, and
        // comes back focused with the map's focus.
        w->ibHelp->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusStates(map->child(2)), QString("selected"));
        QVERIFY(!map->focusChild());
        w->Map->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusStates(map->child(2)), QString("focused selected"));

        // Nothing to step to on an empty map: the keys stay the map's.
        w->Model().CitySlots = TCitySlots{};
        w->RedrawMap();
        QCOMPARE(w->MapView->KeyCity(), -1);
        QTest::keyClick(w->Map, Qt::Key_Up);
        QCOMPARE(w->MapView->KeyCity(), -1);
        QVERIFY(!QToolTip::isVisible());
    }

    // A city's one action, a press named "Show hint", steps the keyboard to
    // it and shows its hint.
    void aCitysActionShowsItsHint() {
        Set("World Cities", "City 1", "London, England");
        Set("World Cities", "City 2", "Tokyo, Japan");
        auto w = StartShown();
        QVERIFY(w);
        w->TimerTick();
        w->Map->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* tokyo = QAccessible::queryAccessibleInterface(w->Map)->child(1);
        QAccessibleActionInterface* actions = tokyo->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        const QString press = QAccessibleActionInterface::pressAction();
        QCOMPARE(actions->localizedActionName(press), QString("Show hint"));
        QCOMPARE(actions->localizedActionDescription(press),
                 QString("Shows the city's hint on the map"));
        QVERIFY(tokyo->state().focusable);
        QVERIFY(tokyo->state().selectable);
        QVERIFY(!tokyo->state().selected);
        actions->doAction(press);
        QCOMPARE(w->MapView->KeyCity(), 1);
        QCOMPARE(FocusStates(tokyo), QString("focused selected"));
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().startsWith("<p") && QToolTip::text().contains("Tokyo: "));
    }

    // The map's hint runs in the direction of the program's language, the
    // pointer's and the keyboard's alike: in Arabic right to left from its
    // first line on, though that begins with a Latin name, which the text
    // keeps as it is.
    void theMapsHintRunsInTheLanguagesDirection_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void theMapsHintRunsInTheLanguagesDirection() {
        QFETCH(bool, rightToLeft);
        Set("World Cities", "City 1", "Tokyo, Japan");
        const Direction direction(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto w = StartShown();
        QVERIFY(w);
        w->TimerTick();
        const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        const TCityData& tokyo = w->Model().CitySlots[0];
        // From off the city: the pointer may rest there from the last case.
        QTest::mouseMove(w->Map, QPoint(1, 1));
        QTest::mouseMove(w->Map, QPoint(tokyo.MapX, tokyo.MapY));
        QTRY_VERIFY(!w->Map->toolTip().isEmpty());
        w->Map->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Map, Qt::Key_Down);
        QVERIFY(QToolTip::isVisible());
        for (const QString& tip : {w->Map->toolTip(), QToolTip::text()}) {
            const QList<Qt::LayoutDirection> lines = LineDirections(tip);
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines, QList<Qt::LayoutDirection>(2, expected));
            QVERIFY(tip.contains("Tokyo: " + tokyo.TimeText));
        }
        // The window itself keeps its skin's places.
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
    }

    // The tray icon's menu, open, is among the program's children for a
    // screen reader walking down from the program, after its windows, and
    // names the program as its parent; closed, it is gone from them.
    void theOpenTrayMenuIsAmongTheProgramsChildren() {
        auto w = StartShown();
        QVERIFY(w);
        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(app);
        const auto menuAt = [&] {
            for (int i = 0; i < app->childCount(); ++i)
                if (app->child(i) && app->child(i)->object() == w->PopupMenu) return i;
            return -1;
        };
        const int windows = app->childCount();
        QCOMPARE(menuAt(), -1);
        w->PopupMenu->popup(QPoint(600, 500));
        QTRY_VERIFY(w->PopupMenu->isVisible());
        QCOMPARE(app->childCount(), windows + 1);
        QCOMPARE(menuAt(), windows);
        QAccessibleInterface* menu = app->child(windows);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QCOMPARE(menu->parent(), app);
        QCOMPARE(app->indexOfChild(menu), windows);
        QVERIFY(ChildNamed(menu, "Minimize"));
        QVERIFY(ChildNamed(menu, "Unload"));
        QVERIFY(app->indexOfChild(QAccessible::queryAccessibleInterface(w.get())) >= 0);
        w->PopupMenu->hide();
        QCOMPARE(menuAt(), -1);
        QCOMPARE(app->childCount(), windows);
    }

    // Under a pseudo-translation every word the window, its tray menu and a
    // clock update's box show carries the marks; the "Log" stays English.
    void everyShownTextGoesThroughTranslation() {
        Set("World Cities", "City 1", "London, England");
        Set("Clock", "Time server", std::string(kTimeServiceEntry));
        test::PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        auto w = Start();
        w->TimerTick();
        const QStringList cities = {"London"};
        const auto isData = [&](const QString& text) {
            // The product's name, the city, the clock's time and date.
            static const QRegularExpression kTimeOrDate(QStringLiteral("^[\\d:,. /\\-]*$"));
            return text == "Zonaria" || cities.contains(text) ||
                   text.contains(w->Model().LastTimeText) ||
                   text.contains(w->Model().LastDateText) || kTimeOrDate.match(text).hasMatch() ||
                   text.contains(FormatLongDate(now_));
        };
        QStringList unmarked = test::UnmarkedTexts(w.get(), isData);
        w->btnMinimizeClick();  // the menu's first item now reads "Restore"
        unmarked << test::UnmarkedTexts(w->PopupMenu, isData);
        // Accessible names of the map's cities.
        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(w->Map);
        QCOMPARE(map->childCount(), 1);
        const QString cityName = map->child(0)->text(QAccessible::Name);
        QVERIFY2(test::IsMarked(cityName, isData), qPrintable(cityName));

        // The box of a clock update: the time service cannot be started here.
        QString boxText;
        QStringList boxUnmarked;
        WhenShown([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                  [&](QWidget* shown) {
                      auto* box = static_cast<QMessageBox*>(shown);
                      boxText = box->text();
                      boxUnmarked = test::UnmarkedTexts(box, isData);
                      box->accept();
                  });
        w->ibSetClockClick();
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
        // The time-service entry by the server list's name for it, translated too.
        QCOMPARE(boxText, test::kMarkOpen + test::kMarkOpen + "System time service" +
                              test::kMarkClose + " failed" + test::kMarkClose);
        // Qt's own button texts are marked too, but by Qt's own context.
        QVERIFY2(boxUnmarked.isEmpty(), qPrintable(boxUnmarked.join('\n')));
        const std::string log = ReadSetting(values_.SettingsFile, "Clock", "Log", "");
        QVERIFY(log.ends_with("  Windows Time Service failed"));
    }
};

QTEST_MAIN(MainWindowAccessTest)
#include "main_window_access_test.moc"
