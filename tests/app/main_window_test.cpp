// The main window on the offscreen platform: its controls, what the tick
// shows, the skin and shape, closing, the map's hint, and the clock it reads
// and sets. The rules behind them are the model's (clockface_test.cpp).

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "app/zn_main.h"
#include "core/inifile.h"
#include "core/localefmt.h"
#include "desktop/fittext.h"
#include "desktop/helpviewer.h"
#include "desktop/messagebox.h"
#include "desktop/shell.h"
#include "map/maphint.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "tests/support/no_clock_right.h"
#include "tests/timesync/fakeserver.h"
#include "timesync/systemclock.h"
#include "tools/bmpfile.h"

using namespace zn;

using zn::test::GiveUpTheRightToSetTheClock;

namespace {

// A clock driver that records what it is asked and sets nothing.
class RecordingDriver : public SystemClock {
public:
    std::error_code SetTime(const timespec& utc) override {
        set.push_back(utc.tv_sec);
        return {};
    }
    ProcessResult RunTimeService(const std::string& commandLine) override {
        runs.push_back(commandLine);
        return {true, 0};
    }
    std::vector<std::int64_t> set;
    std::vector<std::string> runs;
};

// The Time Protocol's count (seconds since 1900) of the instant unixSeconds.
test::Bytes TimeProtocolCount(std::int64_t unixSeconds) {
    const auto count = static_cast<std::uint32_t>(unixSeconds + 2208988800);
    return {static_cast<unsigned char>(count >> 24), static_cast<unsigned char>(count >> 16),
            static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count)};
}

}  // namespace

// The text a tool tip shows: Qt renders it as markup when it looks like markup.
static QString ShownText(const QString& toolTip) {
    QTextDocument doc;
    if (Qt::mightBeRichText(toolTip))
        doc.setHtml(toolTip);
    else
        doc.setPlainText(toolTip);
    return doc.toPlainText();
}

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ProcessValues values_;
    TDateTime now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 250);
    std::int32_t utcOffsetSeconds_ = 0;  // read with now_: seconds to add to get UTC

    std::unique_ptr<TznMain> Start() {
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([this] { return ZonedTime{now_, utcOffsetSeconds_}; });
        w->FormCreate();
        return w;
    }
    void Set(const char* section, const char* key, const std::string& value) {
        QVERIFY(WriteSetting(values_.SettingsFile, section, key, value));
    }
    std::string Get(const char* section, const char* key) {
        return ReadSetting(values_.SettingsFile, section, key, "<missing>");
    }
    // Runs the event loop until the window's clock update has ended (the
    // slowest here waits out a connection's wind-down, 1.2 s).
    static bool Ends(const TznMain* w) {
        return QTest::qWaitFor([w] { return !w->Model().ClockUpdateRunning(); }, 15000);
    }
    // A 24-bit skin file whose window picture is plain grey with a key-coloured
    // border and a key-coloured island at (200, 180).
    QString WriteTestSkin(const QRgb key) {
        QImage skin(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
        skin.fill(qRgb(90, 90, 90));
        for (int y = 0; y < kWindowPictureHeight; ++y)
            for (int x = 0; x < kSkinWidth; ++x)
                if (x < 3 || y < 3 || (x >= 200 && x < 210 && y >= 200 && y < 204) ||
                    (x >= 370 && x < 400 && y >= 40 && y < 70))
                    skin.setPixel(x, y, key);
        const QString path = dir_->filePath("test-skin.bmp");
        tools::WriteFileBytes(path, tools::EncodeBmp24(skin));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(GiveUpTheRightToSetTheClock()); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        values_ = MakeProcessValues(dir_->path().toStdString());
        utcOffsetSeconds_ = 0;
    }
    void cleanup() {
        ini::SetStoreCalls({});
        SetMessageBoxHandler({});
        dir_.reset();
    }

    void firstStartUsesEveryDefault() {
        auto w = Start();
        QCOMPARE(w->pos(), QPoint(0, 0));
        QCOMPARE(w->size(), QSize(409, 225));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->windowTitle(), QString("Zonaria"));
        QCOMPARE(w->Model().LastUpdate(), 0.0);
        QVERIFY(!w->ibSetClock->isHidden());
        QVERIFY(w->lbTime->text().isEmpty());
        QVERIFY(!QFile::exists(QString::fromStdString(values_.SettingsFile)));
    }

    void controlsStandWhereDesigned() {
        auto w = Start();
        QCOMPARE(w->Window->geometry(), QRect(0, 0, 409, 225));
        QCOMPARE(w->ibHalvex->geometry(), QRect(288, 204, 68, 16));
        QCOMPARE(w->Map->geometry(), QRect(47, 39, 316, 158));
        QCOMPARE(w->ClockPanel->geometry(), QRect(135, 7, 231, 21));
        QCOMPARE(w->lbTime->geometry(), QRect(1, 4, 64, 13));
        QCOMPARE(w->lbDate->geometry(), QRect(65, 4, 164, 13));
        QCOMPARE(w->btnMinimize->geometry(), QRect(370, 11, 12, 12));
        QCOMPARE(w->btnClose->geometry(), QRect(384, 24, 12, 12));
        QCOMPARE(w->ibSetClock->geometry(), QRect(376, 48, 20, 20));
        QCOMPARE(w->ibShowCal->geometry(), QRect(376, 72, 20, 20));
        QCOMPARE(w->ibSettings->geometry(), QRect(376, 96, 20, 20));
        QCOMPARE(w->ibHelp->geometry(), QRect(376, 120, 20, 20));
        QCOMPARE(w->ibSetClock->toolTip(), QString("Set system clock"));
        QCOMPARE(w->ibHalvex->toolTip(), QString("Visit Halvex Limited on the web"));
    }

    void tickShowsTimeDateAndTitleOncePerSecond() {
        auto w = Start();
        w->TimerTick();
        const QString time = FormatLongTime(now_), date = FormatLongDate(now_);
        QCOMPARE(w->lbTime->text(), time);
        QCOMPARE(w->lbDate->text(), " " + date);
        QCOMPARE(w->windowTitle(), time + "  " + date);
        QCOMPARE(w->Model().CurrentTime, now_);

        // A second tick within the same displayed second changes nothing.
        QSignalSpy titleChanges(w.get(), &QWidget::windowTitleChanged);
        now_ += 0.5 * kOneSecond;
        w->TimerTick();
        QCOMPARE(titleChanges.count(), 0);

        // The next second changes the time and title but not the date label.
        now_ += kOneSecond;
        w->TimerTick();
        QCOMPARE(titleChanges.count(), 1);
        QCOMPARE(w->lbTime->text(), FormatLongTime(now_));
        QCOMPARE(w->Model().LastDateText, date);

        // Midnight brings a new date.
        now_ = EncodeDate(2026, 12, 17);
        w->TimerTick();
        QCOMPARE(w->lbDate->text(), " " + FormatLongDate(now_));
        QVERIFY(w->lbDate->text() != " " + date);
    }

    void closingWritesPositionThenState() {
        Set("MainWin", "Left", "10");
        auto w = Start();
        w->move(123, 45);
        w->close();
        QCOMPARE(Get("MainWin", "Left"), std::string("123"));
        QCOMPARE(Get("MainWin", "Top"), std::string("45"));
        QCOMPARE(Get("MainWin", "Minimized"), std::string("0"));
        QVERIFY(!w->TickTimer->Active());
    }

    void updateTypeNeverHidesTheSetClockButtonAndItsShape() {
        Set("MainWin", "Skin", WriteTestSkin(qRgb(255, 0, 255)).toStdString());
        Set("Clock", "Update type", "0");
        auto w = Start();
        QVERIFY(w->ibSetClock->isHidden());
        // The button's place is key-coloured in this skin: with the button
        // hidden it is a hole; the other buttons' rectangles still count.
        QVERIFY(!w->mask().contains(QPoint(380, 52)));
        QVERIFY(w->mask().contains(QPoint(380, 76)));
    }

    void skinSettingGivesPictureButtonsAndShape() {
        Set("MainWin", "Skin", WriteTestSkin(qRgb(255, 0, 255)).toStdString());
        auto w = Start();
        QCOMPARE(w->Model().KeyColour, qRgb(255, 0, 255));
        QCOMPARE(w->Window->Picture().pixel(100, 100), qRgb(90, 90, 90));
        const QRegion shape = w->mask();
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(!shape.contains(QPoint(205, 201)));  // the island
        QVERIFY(shape.contains(QPoint(100, 100)));
        // Key pixels under a control still belong to the window.
        QVERIFY(shape.contains(QPoint(380, 52)));
        QVERIFY(shape.contains(QPoint(47, 39)));
        QCOMPARE(w->btnClose->PicIdle().size(), QSize(12, 12));
        QCOMPARE(w->ibHelp->PicDown().size(), QSize(20, 20));
    }

    void helpAndHotSpotOpenThroughTheShell() {
        QFile help(QString::fromStdString(values_.HelpFile));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QList<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened << url;
            return false;  // the desktop refuses: no box says so
        });
        auto w = Start();
        w->ibHelp->click();
        w->ibHalvexClick();
        SetShellOpenHandler({});
        // The help file refused, then the manual: it shows in the program's
        // own viewer.
        QCOMPARE(opened,
                 (QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(values_.HelpFile)),
                              QUrl::fromLocalFile(QString::fromStdString(values_.ManualFile)),
                              QUrl(kMakerWebSite)}));
        QVERIFY(w->findChild<THelpViewer*>());
    }

    // Nothing listens on 127.0.0.99 port 37: the attempt fails at once.
    void setClockButtonReportsInABoxAndTheSettingsFile() {
        Set("Clock", "Time server", "127.0.0.99");
        QStringList boxes;
        SetMessageBoxHandler([&](const QString& title, const QString& text, BoxIcon icon) {
            boxes << title + "|" + text;
            QCOMPARE(icon, BoxIcon::Exclamation);
        });
        auto w = Start();
        w->TimerTick();
        w->ibSetClock->click();
        // The attempt runs on from the event loop, under the busy cursor.
        QVERIFY(w->Model().ClockUpdateRunning());
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
        w->ibSetClock->click();  // the same second, and one runs: refused
        QVERIFY(Ends(w.get()));
        SetMessageBoxHandler({});
        QCOMPARE(boxes, QStringList{"Zonaria|Unable to access server 127.0.0.99"});
        QVERIFY(Get("Clock", "Log").ends_with("  Unable to access server 127.0.0.99"));
        QVERIFY(Get("Clock", "Last update") != "<missing>");
        QCOMPARE(w->Model().LastUpdate(), now_);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void trayMenuSyncsTheClockWithAReport() {
        Set("Clock", "Time server", "127.0.0.99");
        Set("Clock", "Update type", "0");  // the menu item works whatever the type
        QStringList boxes;
        SetMessageBoxHandler([&](const QString&, const QString& text, BoxIcon) { boxes << text; });
        auto w = Start();
        w->TimerTick();
        w->miSync->trigger();
        QTRY_COMPARE(boxes, QStringList{"Unable to access server 127.0.0.99"});
        SetMessageBoxHandler({});
    }

    // A window given no driver reaches the server but cannot set the clock:
    // the refusal is its default driver's ("no way to set the clock"), not the
    // real driver's ("no right", which is all this process could get from it).
    // Given a driver, it sets it to the server's instant as it stands when it
    // is set (read, then a second and more of winding the connection down,
    // plus half a second for the whole seconds), and the correction is
    // measured against the window's own clock: 4.75 s and that.
    void theClockIsSetOnlyThroughTheDriverGiven_data() {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("log");
        QTest::newRow("no driver given")
            << false
            << QRegularExpression::escape(
                   "Unable to update system clock\n\nThis system offers no way to set its clock.")
            << QRegularExpression::escape(
                   "Unable to update system clock  (this system offers no way to set the clock)");
        const QString updated =
            R"(Clock updated using 127\.0\.0\.77  \(Correction: (6\.[4-9]\d|[7-9]\.\d\d) seconds\))";
        QTest::newRow("a driver given") << true << updated << updated;
    }
    void theClockIsSetOnlyThroughTheDriverGiven() {
        QFETCH(bool, given);
        QFETCH(QString, box);
        QFETCH(QString, log);
        now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 250);
        const TDateTime serverTime = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 20, 0);
        const std::int64_t serverSeconds = std::llround(ToUnixSeconds(serverTime));
        test::FakeServer server("127.0.0.77", 37,
                                test::SendThenClose(TimeProtocolCount(serverSeconds)));
        Set("Clock", "Time server", "127.0.0.77");
        QStringList boxes;
        SetMessageBoxHandler([&](const QString&, const QString& text, BoxIcon) { boxes << text; });
        RecordingDriver driver;
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([this] { return ZonedTime{now_, utcOffsetSeconds_}; });
        if (given) w->Model().SetClockDriver(driver);
        w->FormCreate();
        w->TimerTick();
        w->ibSetClock->click();
        QVERIFY(Ends(w.get()));
        SetMessageBoxHandler({});

        QCOMPARE(boxes.size(), 1);
        QVERIFY2(QRegularExpression("^" + box + "$").match(boxes[0]).hasMatch(),
                 qPrintable(boxes[0]));
        QVERIFY2(QRegularExpression("  " + log + "$")
                     .match(QString::fromStdString(Get("Clock", "Log")))
                     .hasMatch(),
                 Get("Clock", "Log").c_str());
        QCOMPARE(driver.set.size(), given ? 1u : 0u);
        if (given)
            QVERIFY(driver.set[0] >= serverSeconds + 1 && driver.set[0] <= serverSeconds + 4);
        QVERIFY(driver.runs.empty());
        // The attempt reports its status line first, then its time.
        QFile file(QString::fromStdString(values_.SettingsFile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.indexOf("Log=") >= 0);
        QVERIFY(text.indexOf("Log=") < text.indexOf("Last update="));
        // The clock set reports the time it was set to; a failure the PC's.
        const double lastUpdate = std::stod(Get("Clock", "Last update"));
        if (given)
            QVERIFY(lastUpdate > serverTime + 1.6 * kOneSecond &&
                    lastUpdate < serverTime + 4.5 * kOneSecond);
        else
            QCOMPARE(Get("Clock", "Last update"), FormatLastUpdate(now_));
    }

    // A server three years ahead, by hand: the window asks first, in a box
    // that shows both times and the difference in words, and sets the clock
    // only when the user says yes.
    void aCorrectionOfYearsIsMadeOnlyWhenTheUserSaysYes_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("log");
        QTest::newRow("yes") << true << "Clock updated using 127.0.0.78  (Correction: 9469"
                             << "Clock updated using 127.0.0.78  (Correction: 9469";
        QTest::newRow("no") << false << "Unable to update system clock"
                            << "  Unable to update system clock  (the user declined)";
    }
    void aCorrectionOfYearsIsMadeOnlyWhenTheUserSaysYes() {
        QFETCH(bool, yes);
        QFETCH(QString, box);
        QFETCH(QString, log);
        const TDateTime serverTime = now_ + 1096;
        const std::int64_t serverSeconds = std::llround(ToUnixSeconds(serverTime));
        test::FakeServer server("127.0.0.78", 37,
                                test::SendThenClose(TimeProtocolCount(serverSeconds)));
        Set("Clock", "Time server", "127.0.0.78");
        QStringList questions, boxes;
        SetQuestionHandler([&](const QString& title, const QString& text) {
            questions << title + "|" + text;
            return yes;
        });
        SetMessageBoxHandler([&](const QString&, const QString& text, BoxIcon) { boxes << text; });
        RecordingDriver driver;
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([this] { return ZonedTime{now_, utcOffsetSeconds_}; });
        w->Model().SetClockDriver(driver);
        w->FormCreate();
        w->TimerTick();
        w->ibSetClock->click();
        QVERIFY(Ends(w.get()));
        SetQuestionHandler({});
        SetMessageBoxHandler({});

        QCOMPARE(questions.size(), 1);
        const QString& question = questions[0];
        QVERIFY2(question.startsWith("Zonaria|The time server's clock is 1096 days ahead"),
                 qPrintable(question));
        QVERIFY2(question.contains("This PC: " + FormatDateTimeShort(now_)), qPrintable(question));
        QVERIFY2(question.contains("Time server: " + FormatShortDate(serverTime)),
                 qPrintable(question));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(box), qPrintable(boxes[0]));
        QVERIFY2(QString::fromStdString(Get("Clock", "Log")).contains(log),
                 Get("Clock", "Log").c_str());
        QCOMPARE(driver.set.size(), yes ? 1u : 0u);
        if (yes) QVERIFY(driver.set[0] > serverSeconds && driver.set[0] <= serverSeconds + 4);
    }

    void hoverOnACityShowsItsTimeAsTheMapHint() {
        Set("World Cities", "City 1", "London, England");
        auto w = Start();
        w->TimerTick();
        const auto moveTo = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, w->Map->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w->Map, &move);
        };
        moveTo({159 + 7, 33 - 7});
        // The city's time, and below it the difference, zone and the Sun's day.
        const TCityData& london = w->Model().CitySlots[0];
        QCOMPARE(ShownText(w->Map->toolTip()),
                 "London: " + london.TimeText + "\n" + CityDetails(london, w->Model().MapMoment));
        QVERIFY(ShownText(w->Map->toolTip()).contains("GMT (UTC), sunrise "));
        moveTo({159 + 8, 33});
        QVERIFY(w->Map->toolTip().isEmpty());
    }

    void aCityNameInTheHintIsPlainText() {
        Set("World Cities", "City 1", "London, England");
        auto w = Start();
        w->Model().CitySlots[0].Name = QStringLiteral("<img src=\"/tmp/x.bmp\" width=30000>");
        w->TimerTick();
        QMouseEvent move(QEvent::MouseMove, QPointF(159, 33), w->Map->mapToGlobal(QPointF(159, 33)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->Map, &move);
        QCOMPARE(ShownText(w->Map->toolTip()).section('\n', 0, 0),
                 w->Model().CitySlots[0].Name + ": " + w->Model().CitySlots[0].TimeText);
    }

    // The hint as the window system shows it: Qt's tool tip label, which wraps
    // markup at a width of its own choosing unless the text says otherwise.
    // Each of its two lines stays one.
    void theMapHintShowsOnTwoLines() {
        Set("World Cities", "City 1", "London, England");
        const QString names[] = {"London", "<b>Bold</b> & Co",
                                 QString("Llanfairpwllgwyngyll ").repeated(4)};
        for (const QString& name : names) {
            auto w = Start();
            w->Model().CitySlots[0].Name = name;
            w->TimerTick();
            const QPoint at(159, 33);
            QMouseEvent move(QEvent::MouseMove, at, w->Map->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w->Map, &move);
            QHelpEvent help(QEvent::ToolTip, at, w->Map->mapToGlobal(at));
            QApplication::sendEvent(w->Map, &help);

            QLabel* tip = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "qtooltip_label" && top->isVisible())
                    tip = qobject_cast<QLabel*>(top);
            QVERIFY2(tip, qPrintable(name));
            const QString first = name + ": " + w->Model().CitySlots[0].TimeText;
            const QString second = CityDetails(w->Model().CitySlots[0], w->Model().MapMoment);
            QCOMPARE(ShownText(tip->text()), first + "\n" + second);
            QVERIFY2(tip->height() < 3 * tip->fontMetrics().lineSpacing(),
                     qPrintable(QString("%1: %2 pixels high").arg(name).arg(tip->height())));
            for (const QString& line : {first, second})
                QVERIFY(tip->width() >= tip->fontMetrics().horizontalAdvance(line));
            QToolTip::hideText();
        }
    }

    // The clock panel's labels have fixed sizes; a long date is drawn narrower
    // rather than cut, and a date that fits keeps the panel's designed font.
    void theClockPanelShowsLongDatesWhole_data() {
        // Arial and its metric twin Liberation Sans give the same widths.
        QTest::addColumn<double>("now");
        QTest::addColumn<int>("form");  // 0 long, 1 medium, 2 short
        QTest::newRow("longest date of 2026")
            << EncodeDate(2026, 9, 30) + EncodeTime(12, 0, 0, 0) << 1;
        QTest::newRow("a date that fits") << EncodeDate(2026, 5, 1) + EncodeTime(1, 0, 0, 0) << 0;
    }
    void theClockPanelShowsLongDatesWhole() {
        QFETCH(double, now);
        QFETCH(int, form);
        now_ = now;
        auto w = Start();
        w->TimerTick();
        const QStringList forms = PanelDateTexts(now_);
        QCOMPARE(forms.front(), FormatLongDate(now_));
        const QString date = " " + forms.at(form);
        QCOMPARE(w->lbDate->text(), date);
        const QFont designed = w->ClockPanel->font();
        for (int longer = 0; longer < form; ++longer)
            QVERIFY(QFontMetrics(designed).horizontalAdvance(" " + forms.at(longer)) >
                    w->lbDate->width());
        QVERIFY(QFontMetrics(designed).horizontalAdvance(date) <= w->lbDate->width());
        QCOMPARE(w->lbDate->font(), designed);
        QCOMPARE(w->lbDate->geometry(), QRect(65, 4, 164, 13));
        QCOMPARE(w->lbTime->font(), designed);
        QCOMPARE(w->lbDate->contentsMargins(), QMargins());
        // The title is not bound by the panel: it keeps the long date.
        QVERIFY(w->windowTitle().endsWith("  " + FormatLongDate(now_)));

        // The next day's date, whatever its length, gets its own form.
        now_ += 1 + kOneSecond;
        w->TimerTick();
        QStringList nextForms = PanelDateTexts(now_);
        for (QString& f : nextForms) f.prepend(' ');
        const QString next = FirstThatFits(nextForms, designed, w->lbDate->width());
        QCOMPARE(w->lbDate->text(), next);
        QVERIFY(QFontMetrics(w->lbDate->font()).horizontalAdvance(next) <= w->lbDate->width());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
