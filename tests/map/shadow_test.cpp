#include "map/shadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace zn {
namespace {

MapProjection View(int view, int w = 316, int h = 158) {
    MapProjection p;
    p.SetMapSize(w, h);
    QImage world(w, h, QImage::Format_RGB32);
    world.fill(Qt::blue);
    QImage base;
    PrepareBaseMap(view, world, world, world, base, p);
    return p;
}

TEST(SunPosition, DeclinationLongitudeAndMapPoint) {
    const struct {
        const char* when;
        int m, d;
        double f;
        double declination;  // radians
        std::optional<double> westDegrees;
        std::optional<QPoint> view0, view1;
    } cases[] = {
        {"21 March 12:00", 3, 21, 0.5, 0.003339, -0.127, QPoint(159, 79), std::nullopt},
        {"21 June 12:00", 6, 21, 0.5, 0.408993, std::nullopt, QPoint(159, 58), std::nullopt},
        {"21 December 18:00", 12, 21, 0.75, -0.408999, 89.999, QPoint(80, 100), QPoint(159, 100)},
        {"1 January 00:00", 1, 1, 0.0, -0.401703, -180.08, QPoint(317, 99), QPoint(80, 99)},
    };
    for (const auto& c : cases) {
        const SunPlace sun = SunPosition(c.m, c.d, c.f, View(0));
        EXPECT_NEAR(sun.Declination, c.declination, 2e-6) << c.when;
        if (c.westDegrees) {
            EXPECT_NEAR(RadToDeg(sun.Ls), *c.westDegrees, 5e-3) << c.when;
        }
        if (c.view0) {
            EXPECT_EQ(sun.Map, *c.view0) << c.when;
        }
        if (c.view1) {
            EXPECT_EQ(SunPosition(c.m, c.d, c.f, View(1)).Map, *c.view1) << c.when;
        }
    }
}

TEST(ApplyNightMask, KeepsHalvesOrDividesByEightPerChannel) {
    const QRgb base = qRgb(201, 100, 37);
    const struct {
        QRgb mask;
        QRgb want;
    } cases[] = {
        {kMaskDay, qRgb(201, 100, 37)},
        {kMaskTwilight, qRgb(100, 50, 18)},
        {kMaskNight, qRgb(25, 12, 4)},
        {qRgb(127, 127, 127), qRgb(25, 12, 4)},  // only the exact twilight colour halves
        {qRgb(255, 255, 254), qRgb(25, 12, 4)},
    };
    QImage baseImage(5, 2, QImage::Format_RGB32);
    baseImage.fill(base);
    baseImage.setPixel(0, 1, qRgb(255, 255, 255));
    QImage work(5, 2, QImage::Format_RGB32);
    for (int i = 0; i < 5; ++i) {
        work.setPixel(i, 0, cases[i].mask);
        work.setPixel(i, 1, kMaskTwilight);
    }
    ApplyNightMask(baseImage, work);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(work.pixel(i, 0), cases[i].want) << i;
    EXPECT_EQ(work.pixel(0, 1), qRgb(127, 127, 127));
}

// Angular distance in degrees from the Sun point to what pixel (x, y) shows.
double DegreesFromSun(const MapProjection& p, const SunPlace& sun, int x, int y) {
    double phi = 0;
    double w = 0;
    EXPECT_TRUE(p.MapToGeo(x, y, phi, w));
    return RadToDeg(AngularDistance({sun.Declination, sun.Ls}, {DegToRad(phi), DegToRad(w)}));
}

struct Moment {
    const char* name;
    int m, d;
    double f;
};

// Equinoxes and solstices at four times of day: the day side in the middle
// of the world, cut by the map's side edges (00:00) and bounded by the top or
// bottom edge (solstices).
const Moment kMoments[] = {
    {"21 Mar 00:00", 3, 21, 0.0},   {"21 Mar 06:00", 3, 21, 0.25},  {"21 Mar 12:00", 3, 21, 0.5},
    {"21 Mar 18:00", 3, 21, 0.75},  {"21 Jun 00:00", 6, 21, 0.0},   {"21 Jun 06:00", 6, 21, 0.25},
    {"21 Jun 12:00", 6, 21, 0.5},   {"21 Jun 18:00", 6, 21, 0.75},  {"23 Sep 03:00", 9, 23, 0.125},
    {"23 Sep 15:00", 9, 23, 0.625}, {"21 Dec 00:00", 12, 21, 0.0},  {"21 Dec 06:00", 12, 21, 0.25},
    {"21 Dec 12:00", 12, 21, 0.5},  {"21 Dec 18:00", 12, 21, 0.75},
};

// Every pixel well inside the day side is white and every pixel well inside
// the night side is night; the mask holds the three mask colours only.
TEST(DrawNightMask, DaySideFilledInEveryView) {
    for (int view = 0; view < 5; ++view) {
        const MapProjection p = View(view);
        for (const Moment& t : kMoments) {
            QImage mask;
            DrawNightMask(t.m, t.d, t.f, p, mask);
            ASSERT_EQ(mask.size(), QSize(316, 158));
            const SunPlace sun = SunPosition(t.m, t.d, t.f, p);
            int wrong = 0;
            int day = 0;
            int band = 0;
            for (int y = 0; y < 158; ++y) {
                for (int x = 0; x < 316; ++x) {
                    const QRgb c = mask.pixel(x, y);
                    ASSERT_TRUE(c == kMaskDay || c == kMaskTwilight || c == kMaskNight)
                        << t.name << " view " << view << " at " << x << "," << y;
                    const double deg = DegreesFromSun(p, sun, x, y);
                    if (deg < 80 && c != kMaskDay) ++wrong;
                    if (deg > 100 && c != kMaskNight) ++wrong;
                    day += c == kMaskDay;
                    band += c == kMaskTwilight;
                }
            }
            EXPECT_EQ(wrong, 0) << t.name << " view " << view;
            if (view < 3) {
                EXPECT_GT(day, 316 * 158 / 3) << t.name << " view " << view;
                EXPECT_GT(band, 0) << t.name << " view " << view;
            }
        }
    }
}

TEST(DrawNightMask, DaySideCutByTheSideEdgesIsFilledOnBothSides) {
    const MapProjection p = View(0);
    QImage mask;
    DrawNightMask(3, 21, 0.0, p, mask);  // the Sun over 180 degrees
    for (const int y : {20, 79, 130}) {
        EXPECT_EQ(mask.pixel(0, y), kMaskDay) << y;
        EXPECT_EQ(mask.pixel(315, y), kMaskDay) << y;
        EXPECT_EQ(mask.pixel(158, y), kMaskNight) << y;
    }
}

// A regional view wholly within the seed circle has no ring and no seed on
// it; it is still day. One wholly on the night side stays night.
TEST(DrawNightMask, RegionalViewWhollyOnOneSide) {
    const struct {
        const char* name;
        int view, m, d;
        double f;
        QRgb want;
    } cases[] = {
        {"view 3, 21 June 09:20", 3, 6, 21, (9 * 60 + 20) / 1440.0, kMaskDay},
        {"view 4, 21 June 18:00", 4, 6, 21, 0.75, kMaskDay},
        {"view 3, 21 December 21:00", 3, 12, 21, 0.875, kMaskNight},
        {"view 4, 21 December 06:00", 4, 12, 21, 0.25, kMaskNight},
    };
    for (const auto& c : cases) {
        QImage mask;
        DrawNightMask(c.m, c.d, c.f, View(c.view), mask);
        int other = 0;
        for (int y = 0; y < 158; ++y) {
            for (int x = 0; x < 316; ++x) other += mask.pixel(x, y) != c.want;
        }
        EXPECT_EQ(other, 0) << c.name;
    }
}

TEST(DrawNightMask, LineWidthFollowsTheMagnification) {
    EXPECT_EQ(MaskLineWidth(View(0)), 12);
    EXPECT_EQ(MaskLineWidth(View(2)), 12);
    EXPECT_EQ(MaskLineWidth(View(3)), 36);
    EXPECT_EQ(MaskLineWidth(View(4)), 36);
    // The twilight band crosses the equator twice at an equinox's noon, each
    // time as wide as the pen, give or take a pixel of the round joins.
    QImage mask;
    DrawNightMask(3, 21, 0.5, View(0), mask);
    int band = 0;
    for (int x = 0; x < 316; ++x) band += mask.pixel(x, 79) == kMaskTwilight;
    EXPECT_GE(band, 2 * 12);
    EXPECT_LE(band, 2 * 13);
}

TEST(DrawNightMask, DegenerateMapSizesDoNotCrash) {
    for (const QSize s : {QSize(1, 1), QSize(2, 1), QSize(3, 3), QSize(0, 0)}) {
        const MapProjection p = View(0, s.width(), s.height());
        QImage mask;
        DrawNightMask(6, 21, 0.5, p, mask);
        EXPECT_EQ(mask.size(), s);
    }
}

}  // namespace
}  // namespace zn
