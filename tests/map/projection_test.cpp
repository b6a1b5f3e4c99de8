#include "map/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zn {
namespace {

MapProjection BuiltInView(int view) {
    MapProjection p;
    p.SetMapSize(316, 158);
    QImage world(316, 158, QImage::Format_RGB32);
    world.fill(Qt::blue);
    QImage base;
    PrepareBaseMap(view, world, world, world, base, p);
    return p;
}

TEST(MapProjection, BuiltInGeometry) {
    const MapProjection p = BuiltInView(0);
    EXPECT_EQ(p.HW, 158);
    EXPECT_EQ(p.HH, 79);
    EXPECT_DOUBLE_EQ(p.PX, 79.0 / 90.0);
    EXPECT_DOUBLE_EQ(p.PY, 79.0 / 90.0);
}

struct Place {
    const char* name;
    double lat;  // north positive
    double lon;  // west positive
    QPoint at[5];
};

// Positions of known places in all five views of the built-in map.
const Place kPlaces[] = {
    {"London", 52, 0, {{159, 33}, {238, 33}, {19, 33}, {53, 46}, {448, 73}}},
    {"Moscow", 56, -38, {{192, 30}, {271, 30}, {52, 30}, {153, 36}, {548, 62}}},
    {"Sydney", -34, -151, {{292, 109}, {55, 109}, {151, 109}, {450, 273}, {845, 299}}},
    {"New York", 41, 74, {{94, 43}, {173, 43}, {270, 43}, {-142, 75}, {253, 102}}},
    {"Minneapolis", 45, 93, {{77, 40}, {156, 40}, {253, 40}, {-192, 65}, {203, 91}}},
    {"Reykjavik", 64, 22, {{140, 23}, {219, 23}, {315, 23}, {-5, 15}, {390, 41}}},
    {"180E on the equator", 0, -180, {{317, 79}, {80, 79}, {177, 79}, {527, 183}, {922, 210}}},
    {"180W on the equator", 0, 180, {{1, 79}, {80, 79}, {177, 79}, {-421, 183}, {-26, 210}}},
};

TEST(MapProjection, KnownPlacesInAllViews) {
    for (int view = 0; view < 5; ++view) {
        const MapProjection p = BuiltInView(view);
        for (const Place& place : kPlaces) {
            EXPECT_EQ(QPoint(p.LonToX(place.lon), p.LatToY(place.lat)), place.at[view])
                << place.name << " in view " << view;
        }
    }
}

// Exact values a hair beside a half: only one rounding, of the extended
// product, gives these.
TEST(MapProjection, ValuesBesideAHalfRoundOnce) {
    for (int view = 0; view < 3; ++view) EXPECT_EQ(BuiltInView(view).LatToY(45), 40) << view;
    EXPECT_EQ(BuiltInView(0).LonToX(-135), 277);
}

TEST(MapProjection, WorldViewsWrapOnlyBeyondTheWidth) {
    const MapProjection p = BuiltInView(1);
    // d = 316 stays; the next degree west of it wraps to the left edge.
    int seen316 = 0;
    for (int w = -180; w <= 180; ++w) {
        const int x = p.LonToX(w);
        EXPECT_GE(x, 1) << w;
        EXPECT_LE(x, 316) << w;
        seen316 += x == 316;
    }
    EXPECT_EQ(seen316, 1);
}

TEST(MapProjection, UnknownViewProjectsAsTheWorld) {
    MapProjection p = BuiltInView(0);
    p.View = 9;
    EXPECT_EQ(QPoint(p.LonToX(0), p.LatToY(52)), QPoint(159, 33));
}

TEST(MapProjection, MapToGeoInvertsTheProjection) {
    for (int view = 0; view < 5; ++view) {
        const MapProjection p = BuiltInView(view);
        for (const int x : {0, 40, 157, 233, 315}) {
            for (const int y : {0, 33, 100, 157}) {
                double phi = 0;
                double w = 0;
                ASSERT_TRUE(p.MapToGeo(x, y, phi, w));
                if (std::abs(phi) >= 89.9) continue;  // clamped at the poles
                // Column 0 of a world view lies just past 180 degrees: it wraps.
                const int dx = (p.LonToX(w) - x + 316 + 158) % 316 - 158;
                EXPECT_LE(std::abs(dx), 1) << view << " " << x << "," << y;
                EXPECT_NEAR(p.LatToY(phi), y, 1) << view << " " << x << "," << y;
            }
        }
    }
    MapProjection tiny;
    tiny.SetMapSize(1, 1);
    double phi = 0;
    double w = 0;
    EXPECT_FALSE(tiny.MapToGeo(0, 0, phi, w));
}

TEST(RoundHalfEven, HalvesGoToEvenAndExtremesAreClamped) {
    const struct {
        long double v;
        int want;
    } cases[] = {{0.5L, 0},       {1.5L, 2},        {2.5L, 2},           {-0.5L, 0},
                 {-1.5L, -2},     {-2.5L, -2},      {39.4999999L, 39},   {39.5000001L, 40},
                 {-421.0L, -421}, {1e12L, 1 << 30}, {-1e12L, -(1 << 30)}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.want) << double(c.v);
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), -(1 << 30));
}

// A world picture whose every column has its own colour.
QImage ColumnCodedWorld(int w, int h) {
    QImage world(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) world.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y & 0xFF));
    }
    return world;
}

TEST(PrepareBaseMap, WorldViewsShiftColumnsRightWithWrap) {
    const QImage world = ColumnCodedWorld(316, 158);
    const struct {
        int view;
        int shift;
        int b;
    } cases[] = {{0, 0, 7}, {1, 79, 90}, {2, 177, 200}};
    for (const auto& c : cases) {
        MapProjection p;
        p.ViewLonShift = 7;
        p.ViewLatShift = 5;
        QImage base;
        ASSERT_TRUE(PrepareBaseMap(c.view, world, QImage(), QImage(), base, p));
        ASSERT_EQ(base.size(), world.size());
        EXPECT_EQ(base.format(), QImage::Format_RGB32);
        EXPECT_EQ(p.View, c.view);
        EXPECT_EQ(p.ViewLonShift, c.b);
        EXPECT_EQ(p.ViewLatShift, 5);  // no world view uses A
        for (const int x : {0, 1, 78, 79, 138, 139, 176, 177, 315}) {
            for (const int y : {0, 157}) {
                EXPECT_EQ(base.pixel((x + c.shift) % 316, y), world.pixel(x, y))
                    << "view " << c.view << " column " << x;
            }
        }
    }
}

TEST(PrepareBaseMap, RegionalViewsTakeTheirPictureAndShifts) {
    const QImage world = ColumnCodedWorld(316, 158);
    QImage eu(316, 158, QImage::Format_Indexed8);
    eu.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    eu.fill(0);
    eu.setPixel(5, 6, 1);
    QImage na(316, 158, QImage::Format_RGB32);
    na.fill(qRgb(1, 2, 3));

    MapProjection p;
    QImage base;
    ASSERT_TRUE(PrepareBaseMap(3, world, eu, na, base, p));
    EXPECT_EQ(base.format(), QImage::Format_RGB32);
    EXPECT_EQ(base.pixel(5, 6), qRgb(200, 100, 50));
    EXPECT_EQ(base.pixel(6, 6), qRgb(10, 20, 30));
    EXPECT_EQ(p.ViewLonShift, -40);
    EXPECT_EQ(p.ViewLatShift, 20);

    ASSERT_TRUE(PrepareBaseMap(4, world, eu, na, base, p));
    EXPECT_EQ(base.pixel(100, 100), qRgb(1, 2, 3));
    EXPECT_EQ(p.ViewLonShift, 110);
    EXPECT_EQ(p.ViewLatShift, 10);

    // View 0 does not use the shifts and leaves them as they were.
    ASSERT_TRUE(PrepareBaseMap(0, world, eu, na, base, p));
    EXPECT_EQ(p.ViewLonShift, 110);
    EXPECT_EQ(p.ViewLatShift, 10);
}

TEST(PrepareBaseMap, UnknownViewLeavesBaseAndShifts) {
    const QImage world = ColumnCodedWorld(316, 158);
    QImage base(316, 158, QImage::Format_RGB32);
    base.fill(qRgb(9, 9, 9));
    MapProjection p;
    p.ViewLonShift = -40;
    p.ViewLatShift = 20;
    for (const int view : {-1, 5, 1000}) {
        EXPECT_FALSE(PrepareBaseMap(view, world, world, world, base, p));
        EXPECT_EQ(base.pixel(10, 10), qRgb(9, 9, 9));
        EXPECT_EQ(p.ViewLonShift, -40);
        EXPECT_EQ(p.ViewLatShift, 20);
        EXPECT_EQ(p.View, view);
    }
}

// The regional projection scales with the map's size, so a larger world
// picture brings the regional picture to its size: a place keeps its spot.
TEST(PrepareBaseMap, RegionalPictureFollowsALargerMap) {
    const QImage world = ColumnCodedWorld(632, 316);
    QImage eu(316, 158, QImage::Format_RGB32);
    eu.fill(qRgb(0, 0, 255));
    MapProjection small = BuiltInView(3);
    const QPoint london(small.LonToX(0), small.LatToY(52));
    for (int y = london.y() - 2; y <= london.y() + 2; ++y) {
        for (int x = london.x() - 2; x <= london.x() + 2; ++x) eu.setPixel(x, y, qRgb(255, 0, 0));
    }
    MapProjection big;
    big.SetMapSize(632, 316);
    QImage base;
    ASSERT_TRUE(PrepareBaseMap(3, world, eu, QImage(), base, big));
    ASSERT_EQ(base.size(), QSize(632, 316));
    EXPECT_EQ(base.pixel(big.LonToX(0), big.LatToY(52)), qRgb(255, 0, 0));
    EXPECT_EQ(base.pixel(big.LonToX(-40), big.LatToY(40)), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace zn
