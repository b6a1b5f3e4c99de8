// The main window's wiring of the map at another moment: the wheel, the keys
// on the focused map, Escape and a press on the marker; the marker drawn.
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/zn_main.h"
#include "core/localefmt.h"
#include "map/momentmarker.h"
#include "settings/settingsfile.h"
#include "tests/support/no_clock_right.h"

namespace zn {

// Drives a real main window on a fixed clock and checks how far wheel, keys and mouse shift the
// map's moment. Before each test init() writes a fresh settings file, and StartShown() then builds
// the window from it. Input goes to the Map widget, and the outcome is read from the window's
// model, its labels or a grab of the map's pixels.
class MapMomentWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    ProcessValues values_;
    TDateTime now_ = EncodeDate(2027, 1, 1) + EncodeTime(13, 0, 0, 0);

    // Returns null if the window never becomes active. QVERIFY cannot be used in a function that
    // returns a value, so each caller checks the pointer before using it.
    std::unique_ptr<TznMain> StartShown() {
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([this] { return ZonedTime{now_, 0}; });
        w->Model().SetPcZone([](std::int64_t) { return 0; });
        w->FormCreate();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
        return w;
    }
    static void Wheel(TznMain& w, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF at(150, 80);
        // The pixel delta stays empty, so only the angle delta carries the step; 120 is one notch
        // of an ordinary wheel.
        QWheelEvent wheel(at, w.Map->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.Map, &wheel);
    }
    // Worked out from the marker's present text, so call it after the map has been shifted.
    static QRect MarkerRect(TznMain& w) {
        return MomentMarkerRect(w.Model().MomentMarker(), w.ClockPanel->font(), w.Map->size());
    }

private slots:
    // A failure here keeps every test from running.
    void initTestCase() { QVERIFY(test::GiveUpTheRightToSetTheClock()); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        values_ = MakeProcessValues(dir_->path().toStdString());
        QVERIFY(WriteSetting(values_.SettingsFile, "World Cities", "City 1", "Tokyo, Japan"));
    }

    void theWheelStepsTheMapsMoment() {
        auto w = StartShown();
        QVERIFY(w);
        Wheel(*w, 120);
        QCOMPARE(w->Model().MapShiftMinutes(), 15);
        Wheel(*w, 60);  // half a notch of a touchpad: not yet
        QCOMPARE(w->Model().MapShiftMinutes(), 15);
        // The two halves add up: 60 + 60 makes one notch, and 15 becomes 30.
        Wheel(*w, 60);
        QCOMPARE(w->Model().MapShiftMinutes(), 30);
        // With Shift a notch is an hour: 30 - 60 = -30.
        Wheel(*w, -120, Qt::ShiftModifier);
        QCOMPARE(w->Model().MapShiftMinutes(), -30);
        // With Ctrl a notch is a day, so two notches add 2880 minutes to the -30.
        Wheel(*w, 240, Qt::ControlModifier);
        QCOMPARE(w->Model().MapShiftMinutes(), 2 * 1440 - 30);
        // The clock panel, the title and the tray hint keep the real time.
        QCOMPARE(w->lbTime->text(), w->Model().LastTimeText);
        QVERIFY(w->windowTitle().startsWith(FormatLongTime(now_)));
        // Tokyo reads 22:00, from 13:00 + 9 h. The odd -30 minutes matter: a shift of whole days
        // would leave this time of day unchanged.
        QCOMPARE(w->Model().TrayHint(QString()),
                 "\nTokyo " + FormatShortTime(now_ + 9 * kOneHour) + " +9 h");
        QCOMPARE(w->Map->accessibleDescription(), w->Model().MomentMarker());
    }

    void keysOnTheFocusedMapStepItAndEscapeReturns() {
        auto w = StartShown();
        QVERIFY(w);
        w->Map->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Map, Qt::Key_Right);
        QTest::keyClick(w->Map, Qt::Key_Right, Qt::ShiftModifier);
        // Right adds 15 and Shift+Right 60; Page Down then takes 60 off.
        QCOMPARE(w->Model().MapShiftMinutes(), 75);
        QTest::keyClick(w->Map, Qt::Key_PageDown);
        QCOMPARE(w->Model().MapShiftMinutes(), 15);
        QTest::keyClick(w->Map, Qt::Key_Escape);
        QTRY_COMPARE(w->Model().MapShiftMinutes(), 0);
        QCOMPARE(w->Map->accessibleDescription(),
                 QString("The cities on the map with their local time and date"));
    }

    // The marker reads on any ground: opaque black, framed in the panel's cyan.
    void theMarkerIsDrawnAndAPressOnItReturnsToNow() {
        auto w = StartShown();
        QVERIFY(w);
        const QImage before = w->Map->grab().toImage();
        Wheel(*w, 120, Qt::ShiftModifier);
        const QRect marker = MarkerRect(*w);
        QVERIFY(!marker.isEmpty());
        const QImage after = w->Map->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(after.pixel(marker.topLeft()), qRgb(0, 255, 255));
        QCOMPARE(after.pixel(marker.topLeft() + QPoint(1, 1)), qRgb(0, 0, 0));
        // Both images need the same format, as QImage counts images of different formats as
        // unequal whatever their pixels.
        QVERIFY(after.copy(marker) != before.convertToFormat(QImage::Format_RGB32).copy(marker));

        // The rectangle was taken while the marker was up; the press empties its text.
        QTest::mouseClick(w->Map, Qt::LeftButton, Qt::NoModifier, marker.center());
        QCOMPARE(w->Model().MapShiftMinutes(), 0);
        QVERIFY(w->Model().MomentMarker().isEmpty());
    }
};

}  // namespace zn

QTEST_MAIN(zn::MapMomentWindowTest)
#include "map_moment_window_test.moc"
