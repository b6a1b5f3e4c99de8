#include "map/mapdraw.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <thread>

#include "core/localefmt.h"
#include "map/shadow.h"

namespace zn {
namespace {

constexpr QRgb kBase = 0xFF143CA0;  // (20, 60, 160)
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kAqua = 0xFF00FFFF;
constexpr QRgb kYellow = 0xFFFFFF00;

TCityData City(const char* name, int lat, int lonWest, double utcOffsetHours = 0) {
    TCityData c;
    c.Name = QString::fromUtf8(name);
    c.Latitude = lat;
    c.Longitude = lonWest;
    c.UtcOffset = utcOffsetHours / 24;
    return c;
}

// A map of the given view over a plain base picture, its cities at standard time.
struct MapFixture {
    QImage world;
    QImage base;
    QImage work;
    TCitySlots cities{};
    MapInputs in;

    explicit MapFixture(int view, QSize size = QSize(316, 158)) {
        world = QImage(size, QImage::Format_Indexed8);
        world.setColorTable({kBase});
        world.fill(0);
        in.Projection.SetMapSize(size.width(), size.height());
        PrepareBaseMap(view, world, world, world, base, in.Projection);
        in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(12, 0, 0, 0);
        in.LabelFont = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
        in.CityLocalTime = [](const TCityData& c, TDateTime utc) { return utc + c.UtcOffset; };
        // Each label centred under its mark, as the pictures below are drawn.
        in.LabelsApart = false;
    }
    MapRedrawResult Redraw() { return RedrawMap(in, base, work, cities); }
};

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    }
    return n;
}

QRect BoundsOf(const QImage& image, QRgb colour, QRect within) {
    QRect r;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) == colour) r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// The two discs of a mark at (10, 10): red in the box (8, 8)-(12, 12), black
// in the box (9, 9)-(13, 13) showing right and below it.
TEST(DrawCityMark, TwoFourPixelDiscs) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawCityMark(image, 10, 10);
    const char* const want[] = {
        ".......",  // row 7, columns 7 to 13
        "..RR...",  //
        ".RRRR..",  //
        ".RRRRB.",  //
        "..RRBB.",  //
        "...BB..",  //
        ".......",  //
    };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            char c = '.';
            if (x >= 7 && x <= 13 && y >= 7 && y <= 13) c = want[y - 7][x - 7];
            const QRgb expected = c == 'R' ? kRed : c == 'B' ? kBlack : 0xFFFFFFFF;
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// London in view 0: the mark at (159, 33), the aqua name from row 35 with
// its black copy a pixel right and down, the time text under it.
TEST(RedrawMap, LondonMarkAndLabel) {
    MapFixture map(0);
    map.in.ShowShadow = false;
    map.cities[0] = City("London", 52, 0);
    const MapRedrawResult r = map.Redraw();
    EXPECT_FALSE(r.SunDrawn);
    const TCityData& london = map.cities[0];
    EXPECT_EQ(london.MapX, 159);
    EXPECT_EQ(london.MapY, 33);
    const TDateTime t = map.in.CurrentTime;
    const QString time = FormatShortTime(t);
    EXPECT_EQ(london.TimeText, time + QLatin1Char(' ') + FormatLongDate(t));
    EXPECT_EQ(london.TimeText, QStringLiteral("12:00 Friday, 21 June 2024"));

    // The picture it must be, built from the positions London's label has.
    QImage want(316, 158, QImage::Format_RGB32);
    want.fill(kBase);
    {
        QPainter p(&want);
        // Black disc in (158, 32)-(162, 36), red disc in (157, 31)-(161, 35).
        for (const QRect& r : {QRect(159, 32, 2, 1), QRect(158, 33, 4, 2), QRect(159, 35, 2, 1)}) {
            p.fillRect(r, QColor::fromRgb(kBlack));
        }
        for (const QRect& r : {QRect(158, 31, 2, 1), QRect(157, 32, 4, 2), QRect(158, 34, 2, 1)}) {
            p.fillRect(r, QColor::fromRgb(kRed));
        }
        p.setFont(map.in.LabelFont);
        const QFontMetrics fm(p.font(), &want);
        const int wn = fm.horizontalAdvance(london.Name);
        const int wt = fm.horizontalAdvance(time);
        const int ht = fm.height();
        const int a = fm.ascent();
        p.setPen(QColor::fromRgb(kBlack));
        p.drawText(160 - wn / 2, 36 + a, london.Name);
        p.drawText(160 - wt / 2, 34 + ht + a, time);
        p.setPen(QColor::fromRgb(kAqua));
        p.drawText(159 - wn / 2, 35 + a, london.Name);
        p.drawText(159 - wt / 2, 33 + ht + a, time);
    }
    int differing = 0;
    for (int y = 0; y < 158; ++y) {
        for (int x = 0; x < 316; ++x) differing += map.work.pixel(x, y) != want.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);

    // The label is drawn in its two exact colours only, below the mark.
    const QRect aqua = BoundsOf(map.work, kAqua, map.work.rect());
    ASSERT_FALSE(aqua.isEmpty());
    EXPECT_GE(aqua.top(), 35);
    EXPECT_LE(aqua.left(), 159);
    EXPECT_GE(aqua.right(), 159);
    const int marks = CountColour(map.work, kRed) + CountColour(map.work, kBlack) +
                      CountColour(map.work, kAqua) + CountColour(map.work, kBase);
    EXPECT_EQ(marks, 316 * 158);
}

TEST(RedrawMap, LabelOffsetsFollowTheTextSizes) {
    const CityLabelLayout l = LayoutCityLabel(159, 33, 31, 25, 11);
    EXPECT_EQ(l.NameShadow, QPoint(160 - 15, 36));
    EXPECT_EQ(l.TimeShadow, QPoint(160 - 12, 45));
    EXPECT_EQ(l.Name, QPoint(159 - 15, 35));
    EXPECT_EQ(l.Time, QPoint(159 - 12, 44));
}

// UTC is the PC's local time plus its offset; every city gets that UTC, and
// the Sun stands where it does at 12:00 UTC on 21 June.
TEST(RedrawMap, ShadingComposesBaseHalfAndEighthWithTheSunOnTop) {
    MapFixture map(0);
    map.in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(14, 0, 0, 0);
    map.in.PcUtcOffset = -2.0 / 24;
    TDateTime seenUtc = 0;
    map.in.CityLocalTime = [&seenUtc](const TCityData& c, TDateTime utc) {
        seenUtc = utc;
        return utc + c.UtcOffset;
    };
    map.cities[0] = City("Tokyo", 36, -140, 9);
    const MapRedrawResult r = map.Redraw();
    EXPECT_NEAR(seenUtc, EncodeDate(2024, 6, 21) + 0.5, 1e-9);
    EXPECT_TRUE(r.SunDrawn);
    EXPECT_EQ(r.Sun, QPoint(159, 58));
    EXPECT_EQ(map.cities[0].TimeText, QStringLiteral("21:00 Friday, 21 June 2024"));

    EXPECT_EQ(BoundsOf(map.work, kYellow, map.work.rect()), QRect(155, 54, 8, 8));
    EXPECT_EQ(map.work.pixel(159, 58), kYellow);
    EXPECT_NE(map.work.pixel(155, 54), kYellow);                         // a disc, not a square
    EXPECT_EQ(map.work.pixel(159, 100), kBase);                          // day
    EXPECT_EQ(map.work.pixel(5, 120), qRgb(20 / 8, 60 / 8, 160 / 8));    // night
    EXPECT_GT(CountColour(map.work, qRgb(20 / 2, 60 / 2, 160 / 2)), 0);  // twilight
}

TEST(RedrawMap, NoShadingCopiesTheBaseAndDrawsNoSun) {
    MapFixture map(2);
    map.in.ShowShadow = false;
    const MapRedrawResult r = map.Redraw();
    EXPECT_FALSE(r.SunDrawn);
    EXPECT_EQ(CountColour(map.work, kBase), 316 * 158);
}

// A regional view at local midday in summer lies wholly on the day side.
TEST(RedrawMap, RegionalViewAllDayShowsTheBaseUnshaded) {
    const struct {
        int view;
        int hour, minute;
    } cases[] = {{3, 9, 20}, {4, 18, 0}};
    for (const auto& c : cases) {
        MapFixture map(c.view);
        map.in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(c.hour, c.minute, 0, 0);
        const MapRedrawResult r = map.Redraw();
        const QRect sun(r.Sun.x() - 4, r.Sun.y() - 4, 8, 8);
        EXPECT_TRUE(map.work.rect().contains(sun)) << c.view;
        int unshaded = 0;
        for (int y = 0; y < 158; ++y) {
            for (int x = 0; x < 316; ++x) {
                unshaded += map.work.pixel(x, y) == kBase || sun.contains(x, y);
            }
        }
        EXPECT_EQ(unshaded, 316 * 158) << c.view;
    }
}

TEST(RedrawMap, CitiesOutsideARegionalViewAreStillComputed) {
    MapFixture map(3);
    map.cities[0] = City("New York", 41, 74, -5);
    map.cities[1] = City("Moscow", 56, -38, 3);
    map.Redraw();
    EXPECT_EQ(QPoint(map.cities[0].MapX, map.cities[0].MapY), QPoint(-142, 75));
    EXPECT_EQ(map.cities[0].TimeText, QStringLiteral("07:00 Friday, 21 June 2024"));
    EXPECT_EQ(QPoint(map.cities[1].MapX, map.cities[1].MapY), QPoint(153, 36));
    EXPECT_EQ(map.work.pixel(152, 35), kRed);
}

TEST(RedrawMap, WalkStopsAtTheFirstEmptyName) {
    MapFixture map(0);
    map.cities[0] = City("London", 52, 0);
    map.cities[2] = City("Hidden", 0, 0);
    map.Redraw();
    EXPECT_EQ(map.cities[2].MapX, 0);
    EXPECT_TRUE(map.cities[2].TimeText.isEmpty());
}

TEST(RedrawMap, ThirtyOneCitiesInOneSpot) {
    MapFixture map(0);
    for (int i = 0; i < kMaxDisplayedCities; ++i) map.cities[i] = City("Same Spot City", 10, 20);
    map.Redraw();
    for (int i = 0; i < kMaxDisplayedCities; ++i) {
        EXPECT_EQ(QPoint(map.cities[i].MapX, map.cities[i].MapY), QPoint(141, 70)) << i;
        EXPECT_FALSE(map.cities[i].TimeText.isEmpty()) << i;
    }
    EXPECT_EQ(map.work.pixel(140, 69), kRed);
}

TEST(RedrawMap, MissingLabelFontFallsBackToAnInstalledOne) {
    MapFixture map(0);
    map.in.ShowShadow = false;
    map.in.LabelFont = MakeLabelFont(QStringLiteral("No Such Face 123"), 9, true, true, true);
    map.cities[0] = City("London", 52, 0);
    map.Redraw();
    EXPECT_GT(CountColour(map.work, kAqua), 20);
}

// The composition keeps to the picture's bounds at sizes far from the design.
TEST(RedrawMap, TinyAndHugeWorldPictures) {
    for (const QSize size : {QSize(1, 1), QSize(8192, 4096)}) {
        for (const int view : {0, 3}) {
            MapFixture map(view, size);
            map.cities[0] = City("London", 52, 0);
            map.cities[1] = City("Sydney", -34, -151, 10);
            const MapRedrawResult r = map.Redraw();
            ASSERT_EQ(map.work.size(), size) << view;
            EXPECT_TRUE(r.SunDrawn);
            EXPECT_EQ(map.cities[0].MapX, map.in.Projection.LonToX(0));
            if (size.width() > 1 && view == 0) {
                // The point under the Sun keeps the base colour, its antipode is night.
                const QPoint s = r.Sun;
                EXPECT_EQ(map.work.pixel(s.x(), s.y() + 40), kBase);
                EXPECT_EQ(map.work.pixel((s.x() + size.width() / 2) % size.width(),
                                         size.height() - 1 - s.y()),
                          qRgb(20 / 8, 60 / 8, 160 / 8));
            }
        }
    }
}

// Rendered names are kept from one redraw to the next; a new label font
// renders them afresh.
TEST(LabelInkCache, FollowsTheLabelFont) {
    LabelInkCache cache;
    const QString name = QStringLiteral("Reykjavik");
    const QFont small = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
    const QFont large = MakeLabelFont(QStringLiteral("Small Fonts"), 14, true, false, false);
    cache.StartRedraw(small);
    const LabelInk first = cache.Get(name);
    EXPECT_EQ(first.Width, QFontMetrics(small).horizontalAdvance(name));
    EXPECT_EQ(first.Height, QFontMetrics(small).height());
    EXPECT_FALSE(first.Pixels.empty());
    cache.StartRedraw(small);
    EXPECT_EQ(cache.Get(name).Pixels, first.Pixels);
    cache.StartRedraw(large);
    const LabelInk bigger = cache.Get(name);
    EXPECT_GT(bigger.Width, first.Width);
    EXPECT_GT(bigger.Pixels.size(), first.Pixels.size());
}

// Hostile label settings: a size far beyond any label's, and names of a
// million characters. The drawing goes on with labels of bounded size, so
// the memory a redraw takes stays what it was.
TEST(LabelFont, SizeIsTakenWithinTheLabelRange) {
    const auto pixels = [](int points) {
        return MakeLabelFont(QStringLiteral("Small Fonts"), points, false, false, false)
            .pixelSize();
    };
    const std::pair<int, int> cases[] = {
        {7, 9},   {10, 13},         {72, 96},  // 96 dots per inch
        {73, 96}, {2147483647, 96}, {0, 1},   {-5, 1}, {-2147483647 - 1, 1},
    };
    for (const auto& [points, expected] : cases) EXPECT_EQ(pixels(points), expected) << points;
}

TEST(RedrawMap, HugeNamesAndFontsDrawBoundedLabels) {
    const QString huge = QString(1'000'000, QLatin1Char('W'));
    struct Case {
        QString name;
        int points;
    };
    const Case cases[] = {
        {huge, 7},
        {QStringLiteral("London"), 2147483647},
        {huge, 2147483647},
        {QString(20'000, QChar(0x0301)), 7},             // marks that draw nothing
        {QString(3'000, QChar(0xD83C)).append("x"), 7},  // broken surrogates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.name.size()) + " characters at " + std::to_string(c.points) +
                     " points");
        MapFixture map(0);
        map.in.ShowShadow = false;
        map.in.LabelFont =
            MakeLabelFont(QStringLiteral("Small Fonts"), c.points, false, false, false);
        map.cities[0] = City("London", 52, 0);
        map.cities[0].Name = c.name;
        map.cities[1] = City("Paris", 49, -2, 1);
        LabelInkCache labels;
        RedrawMap(map.in, map.base, map.work, map.cities, &labels);
        ASSERT_EQ(map.work.size(), QSize(316, 158));
        // The next city is still drawn, with its time text.
        EXPECT_FALSE(map.cities[1].TimeText.isEmpty());
        EXPECT_EQ(map.work.pixel(map.cities[1].MapX - 1, map.cities[1].MapY - 1), kRed);

        const LabelInk& ink = labels.Get(c.name);
        EXPECT_LE(ink.Width, kMaxLabelWidth);
        EXPECT_LE(ink.Height, 2 * 96);
        // Ink lies within the label's cell and its margin of a line height.
        EXPECT_LE(ink.Pixels.size(), std::size_t(kMaxLabelWidth + 2 * ink.Height) * 3 * ink.Height);
        if (c.name.front() == QLatin1Char('W')) {
            EXPECT_GT(ink.Width, kMaxLabelWidth - 2 * ink.Height);  // cut, not dropped
        }
    }
}

// Two redraws through one kept cache draw the same picture as a fresh one.
TEST(RedrawMap, KeptLabelCacheDrawsTheSamePicture) {
    MapFixture map(0);
    map.cities[0] = City("London", 52, 0);
    map.cities[1] = City("Paris", 49, -2, 1);
    LabelInkCache kept;
    RedrawMap(map.in, map.base, map.work, map.cities, &kept);
    map.in.CurrentTime += 1.0 / 1440;
    RedrawMap(map.in, map.base, map.work, map.cities, &kept);
    const QImage withCache = map.work.copy();
    map.Redraw();
    EXPECT_EQ(withCache, map.work);
}

// Inks rendered ahead on a thread of their own, in that thread's own font,
// serve a redraw as the inks it renders itself would: the same picture at 1
// and 2, the labels kept apart or centred. What was not rendered ahead (a
// time that has moved on) the redraw renders.
TEST(RedrawMap, InksRenderedAheadOnAnotherThreadDrawTheSamePicture) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool apart : {false, true}) {
            SCOPED_TRACE("at " + std::to_string(ratio) + (apart ? ", apart" : ", centred"));
            MapFixture map(0);
            map.in.PixelRatio = ratio;
            map.in.LabelsApart = apart;
            if (ratio != 1.0) {
                QImage world2x = map.world.scaled(map.world.size() * 2);
                map.base = PrepareDenseBaseMap(0, world2x, world2x, world2x, map.world.size(), 2);
            }
            map.cities[0] = City("London", 52, 0);
            map.cities[1] = City("Paris", 49, -2, 1);
            const QString londonTime =
                FormatShortTime(map.in.CurrentTime + map.in.PcUtcOffset + map.cities[0].UtcOffset);
            const std::vector<QString> texts{QStringLiteral("London"), londonTime,
                                             QStringLiteral("Paris")};
            LabelInkCache ahead, aheadDense;
            std::thread([&] {
                const QFont own =
                    MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
                PrepareLabelInks(own, ratio, apart, texts, ahead, aheadDense);
            }).join();
            RedrawMap(map.in, map.base, map.work, map.cities, &ahead, &aheadDense);
            const QImage fromAhead = map.work.copy();
            map.Redraw();
            EXPECT_EQ(fromAhead, map.work);
        }
    }
}

TEST(MapPaint, CopiesTheWorkPictureOnceReady) {
    QImage work(4, 3, QImage::Format_RGB32);
    work.fill(kRed);
    QImage target(6, 5, QImage::Format_RGB32);
    target.fill(kBase);
    {
        QPainter p(&target);
        MapPaint(p, work, false, 4, 3);
    }
    EXPECT_EQ(CountColour(target, kBase), 30);
    {
        QPainter p(&target);
        MapPaint(p, work, true, 4, 3);
    }
    EXPECT_EQ(CountColour(target, kRed), 12);
    EXPECT_EQ(target.pixel(3, 2), kRed);
    EXPECT_EQ(target.pixel(4, 2), kBase);
}

}  // namespace
}  // namespace zn
