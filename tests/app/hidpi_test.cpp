// The main window at the screen's scale: run once as it is and again under
// QT_SCALE_FACTOR=1.5 and 2 (see CMakeLists.txt). At 1 every picture is the
// 1x one, pixel for pixel; on a denser screen the window shows the skin, the
// buttons and the map drawn at that density, and its outline follows the
// skin's finer edge.
#include <QTemporaryDir>
#include <QtTest>

#include "app/zn_main.h"
#include "desktop/platform.h"
#include "dialogs/uCalendar.h"
#include "map/mapdraw.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "tests/support/no_clock_right.h"
#include "tools/bmpfile.h"

using namespace zn;

namespace {

constexpr QRgb kKey = 0xffff00ff;

// The part of the window the rectangles of its controls leave to the picture.
QRegion ControlRects(const TznMain& w) {
    QRegion r;
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.ibHalvex, w.Map, w.ClockPanel, w.btnMinimize, w.btnClose,
                                         w.ibShowCal, w.ibSettings, w.ibHelp})
        r += c->geometry();
    if (!w.ibSetClock->isHidden()) r += w.ibSetClock->geometry();
    return r;
}

// 2x2 blocks of a picture of devicePixelRatio 2 within rect (in logical
// pixels) whose four pixels are not all alike: detail a doubled picture lacks.
int DetailedBlocks(const QImage& dense, const QRect& rect) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb a = dense.pixel(2 * x, 2 * y);
            n += dense.pixel(2 * x + 1, 2 * y) != a || dense.pixel(2 * x, 2 * y + 1) != a ||
                 dense.pixel(2 * x + 1, 2 * y + 1) != a;
        }
    return n;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir_;
    ProcessValues values_;

    std::unique_ptr<TznMain> Start() {
        auto w = std::make_unique<TznMain>(values_);
        w->Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 6, 21) + EncodeTime(12, 0, 0, 0), 0};
        });
        w->FormCreate();
        w->TimerTick();
        return w;
    }
    qreal Ratio() const { return qApp->primaryScreen()->devicePixelRatio(); }

private slots:
    void initTestCase() { QVERIFY(zn::test::GiveUpTheRightToSetTheClock()); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        values_ = MakeProcessValues(dir_->path().toStdString());
    }

    void windowShowsTheSkinAtTheScreensDensity() {
        auto w = Start();
        const qreal r = Ratio();
        QCOMPARE(w->size(), QSize(409, 225));
        const QImage shown = w->Window->ShownPicture();
        const QImage oneX = BuiltInSkin().copy(0, 0, 409, 225);
        if (r == 1.0) {
            // As it always was: the 1x picture, shown as it is.
            QCOMPARE(shown, oneX);
            QCOMPARE(w->Window->Picture(), oneX);
            QCOMPARE(w->ibHelp->PicIdle(), BuiltInSkin().copy(300, 225, 20, 20));
            return;
        }
        QCOMPARE(shown.devicePixelRatio(), r);
        QCOMPARE(shown.size(), QSize(int(std::ceil(409 * r)), int(std::ceil(225 * r))));
        QCOMPARE(w->Window->Picture(), oneX);  // the 1x picture keeps the key colour
        QCOMPARE(w->ibHelp->size(), QSize(20, 20));
        QCOMPARE(w->ibHelp->PicIdle().devicePixelRatio(), r);
        if (r == 2.0) {
            // The 2x drawing itself, but where key pixels took their
            // neighbours' colour.
            const QImage drawn = BuiltInSkin2x().copy(0, 0, 818, 450);
            int same = 0, inked = 0;
            for (int y = 0; y < 450; ++y)
                for (int x = 0; x < 818; ++x) {
                    if ((drawn.pixel(x, y) | 0xff000000u) == kKey) continue;
                    ++inked;
                    same += drawn.pixel(x, y) == shown.pixel(x, y);
                }
            QCOMPARE(same, inked);
            // The badge's rim and the globe have detail no doubled picture has.
            QVERIFY(DetailedBlocks(shown, QRect(2, 2, 46, 46)) > 200);
            QVERIFY(DetailedBlocks(w->ibHelp->PicIdle(), QRect(0, 0, 20, 20)) > 40);
            // What the screen gets: the window grabbed at its device pixels.
            const QImage grabbed = w->grab().toImage();
            QCOMPARE(grabbed.size(), QSize(818, 450));
            QVERIFY(DetailedBlocks(grabbed, QRect(2, 2, 46, 46)) > 200);
        }
    }

    void outlineFollowsTheFinerEdge() {
        auto w = Start();
        const QRegion oneX = RegionFromBitmap(w->Window->Picture(), kKey & 0xFFFFFF, 0, 0);
        if (Ratio() == 1.0) {
            QCOMPARE(w->mask(), oneX + ControlRects(*w));
            return;
        }
        QImage window2x = BuiltInSkin2x().copy(0, 0, 818, 450);
        window2x.setDevicePixelRatio(2);
        const QRegion fine = RegionFromDenseBitmap(window2x, kKey, 0, 0);
        QCOMPARE(w->mask(), fine + ControlRects(*w));
        // Not the 1x outline: along the curves some pixels come out otherwise.
        const QRegion changed = (fine - oneX) + (oneX - fine);
        QVERIFY(!changed.isEmpty());
        // Yet only along the edge: within a pixel of the 1x outline.
        for (const QRect& rect : changed) QVERIFY((oneX.intersects(rect.adjusted(-1, -1, 1, 1))));
    }

    // A user's skin is a 1x picture: scaled smoothly for the screen, and
    // its outline is its own, as at 1.
    void usersSkinIsScaledSmoothly() {
        QImage skin(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
        skin.fill(qRgb(0, 0, 0));
        for (int y = 0; y < kSkinHeight; ++y)
            for (int x = 0; x < kSkinWidth; ++x) {
                if (x < 4 || y < 4)
                    skin.setPixel(x, y, kKey);
                else if (x >= 20 && x < 40)
                    skin.setPixel(x, y, qRgb(200, 200, 200));
            }
        const QString path = dir_->filePath("mine.bmp");
        QVERIFY(tools::WriteFileBytes(path, tools::EncodeBmp24(skin)));
        QVERIFY(WriteSetting(values_.SettingsFile, kMainWinSection, "Skin", path.toStdString()));
        auto w = Start();
        QVERIFY(w->Model().Skin2x.isNull());
        QCOMPARE(w->mask(), RegionFromBitmap(skin.copy(0, 0, 409, 225), kKey & 0xFFFFFF, 0, 0) +
                                ControlRects(*w));
        const QImage shown = w->Window->ShownPicture();
        if (Ratio() == 1.0) {
            QCOMPARE(shown, skin.copy(0, 0, 409, 225));
            return;
        }
        // Across the edge at x = 20 the scaled picture passes through
        // shades between black and grey: smooth, not pixel-doubled.
        int between = 0;
        const int y = int(100 * Ratio());
        for (int x = int(17 * Ratio()); x < int(23 * Ratio()); ++x) {
            const int g = qGreen(shown.pixel(x, y));
            between += g > 10 && g < 190;
        }
        QVERIFY(between > 0);
        // No key colour leaks into the window's edge: the first pixels inside
        // the outline (x = 4) keep the panel's black.
        const int inside = int(std::ceil(4 * Ratio()));
        for (int yy = inside; yy < int(200 * Ratio()); ++yy)
            QCOMPARE(shown.pixel(inside, yy), qRgb(0, 0, 0));
    }

    // Where the window system has no mask (native Wayland), the outline is
    // the picture's transparency: clear where the skin has its key colour,
    // on a dense screen by the finer drawing's pixels, opaque elsewhere; and
    // closing leaves the saved place as it was.
    void withoutAMaskTheOutlineIsTransparency() {
        OverridePlatformTraits(PlatformTraits{.placeKnown = false, .masksShape = false});
        QVERIFY(WriteSetting(values_.SettingsFile, "MainWin", "Left", "321"));
        auto w = Start();
        OverridePlatformTraits(std::nullopt);
        QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
        const qreal r = Ratio();
        const QImage shown = w->Window->ShownPicture();
        QCOMPARE(shown.devicePixelRatio(), r);
        QVERIFY(shown.hasAlphaChannel());
        const QImage keyed =
            r != 1.0 ? BuiltInSkin2x().copy(0, 0, 818, 450) : BuiltInSkin().copy(0, 0, 409, 225);
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb k = keyed.pixel(int(x * keyed.width() / shown.width()),
                                           int(y * keyed.height() / shown.height()));
                const bool key = (k & 0xFFFFFF) == (kKey & 0xFFFFFF);
                wrong += qAlpha(shown.pixel(x, y)) != (key ? 0 : 255);
            }
        QCOMPARE(wrong, 0);
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);  // the corner is clear
        w->close();
        QCOMPARE(ReadSetting(values_.SettingsFile, "MainWin", "Left", ""), std::string("321"));
    }

    void mapIsComposedAtTheScreensDensity() {
        auto w = Start();
        const qreal r = Ratio();
        QCOMPARE(w->Map->size(), QSize(316, 158));
        QCOMPARE(w->Model().WorkBitmap.size(), MapDeviceSize(316, 158, r));
        QCOMPARE(w->Model().WorkBitmap.devicePixelRatio(), r);
        // Positions stay in map pixels: London in view 0.
        for (const TCityData& c : w->Model().CitySlots)
            if (c.Name == QStringLiteral("London"))
                QCOMPARE(QPoint(c.MapX, c.MapY), QPoint(159, 33));
        if (r != 2.0) return;
        // Coasts of the 2x picture: Britain's west coast (about 6W, 50-58N,
        // map x 150-156, y 26-36) has detail within 2x2 blocks.
        QVERIFY(DetailedBlocks(w->Model().DenseBaseBitmap, QRect(145, 24, 14, 14)) > 40);
        // A city mark is a disc of the finer pixels: London's red disc spans
        // device pixels 314 to 321 across.
        QCOMPARE(w->Model().WorkBitmap.pixel(2 * 159 - 2, 2 * 33 - 1), qRgb(255, 0, 0));
    }

    // The calendar's arrows: the 1x pictures at 1, the 2x drawings otherwise,
    // each button keeping its 32 x 32 size.
    void calendarArrowsAtTheScreensDensity() {
        TznCalendar cal(nullptr, [] { return EncodeDate(2026, 6, 21); });
        const QImage idle = cal.LeftBtn->PicIdle();
        QCOMPARE(cal.LeftBtn->size(), QSize(32, 32));
        if (Ratio() == 1.0) {
            QCOMPARE(idle, QImage(QStringLiteral(":/zonaria/arrow_left_idle.bmp")));
            return;
        }
        QCOMPARE(idle.size(), QSize(64, 64));
        QCOMPARE(idle.devicePixelRatio(), 2.0);
        QVERIFY(DetailedBlocks(idle, QRect(0, 0, 32, 32)) > 20);
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
