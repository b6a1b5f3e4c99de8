// The built-in map pictures against the projection: known places land on
// land or sea as they should, so every city's dot sits where it belongs.
#include <gtest/gtest.h>

#include <QImage>

#include "map/projection.h"

namespace zn {
namespace {

struct Place {
    const char* name;
    double eastLon;
    double lat;
    bool land;
};

// Land and sea are told apart by colour: the sea is deep blue, the land green
// to ochre to ice. Coasts are avoided, and each place's 3 x 3 neighbourhood
// must agree.
bool IsSea(QRgb c) {
    return qBlue(c) - qRed(c) >= 60;
}
bool IsLand(QRgb c) {
    return qBlue(c) - qRed(c) <= 15;
}

void CheckPlaces(int view, const char* picture, std::initializer_list<Place> places) {
    const QImage world = QImage(":/zonaria/map_world.bmp");
    const QImage eu = QImage(":/zonaria/map_eu.bmp");
    const QImage na = QImage(":/zonaria/map_na.bmp");
    ASSERT_EQ(world.size(), QSize(316, 158));
    ASSERT_EQ(eu.size(), QSize(316, 158));
    ASSERT_EQ(na.size(), QSize(316, 158));
    ASSERT_EQ(world.format(), QImage::Format_Indexed8);

    MapProjection proj;
    proj.SetMapSize(world.width(), world.height());
    QImage base;
    ASSERT_TRUE(PrepareBaseMap(view, world, eu, na, base, proj));
    for (const Place& p : places) {
        const int x = proj.LonToX(-p.eastLon), y = proj.LatToY(p.lat);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = base.pixel(std::clamp(x + dx, 0, 315), std::clamp(y + dy, 0, 157));
                EXPECT_TRUE(p.land ? IsLand(c) : IsSea(c))
                    << picture << ": " << p.name << " at (" << x << ", " << y << ") is " << qRed(c)
                    << "," << qGreen(c) << "," << qBlue(c);
            }
    }
}

TEST(BuiltInMaps, WorldPicture) {
    CheckPlaces(0, "world",
                {{"Moscow", 38, 56, true},
                 {"Minneapolis", -93, 45, true},
                 {"Cairo", 31, 30, true},
                 {"central Australia", 134, -25, true},
                 {"Amazonia", -50, -10, true},
                 {"Sahara", 10, 22, true},
                 {"Siberia", 100, 62, true},
                 {"Antarctica", 0, -80, true},
                 {"Greenland", -40, 72, true},
                 {"North Atlantic", -30, 30, false},
                 {"Pacific", -150, 0, false},
                 {"Indian Ocean", 80, -20, false},
                 {"Mediterranean", 18, 34, false},
                 {"Hudson Bay", -85, 60, false},
                 {"South Atlantic", -20, -40, false}});
}

TEST(BuiltInMaps, WorldViewsShiftWithThePicture) {
    CheckPlaces(1, "world view 1", {{"Minneapolis", -93, 45, true}, {"Pacific", -150, 0, false}});
    CheckPlaces(2, "world view 2",
                {{"central Australia", 134, -25, true}, {"Indian Ocean", 80, -20, false}});
}

TEST(BuiltInMaps, EuropePicture) {
    CheckPlaces(3, "Europe",
                {{"London", 0, 52, true},
                 {"Moscow", 38, 56, true},
                 {"Cairo", 31, 30, true},
                 {"New Delhi", 77, 29, true},
                 {"Sahara", 10, 25, true},
                 {"Kazakhstan", 70, 48, true},
                 {"Paris", 2, 49, true},
                 {"Black Sea", 34, 43, false},
                 {"Caspian Sea", 51, 42, false},
                 {"Mediterranean", 18, 34, false},
                 {"Arabian Sea", 65, 15, false},
                 {"Bay of Biscay", -5, 45, false}});
}

TEST(BuiltInMaps, NorthAmericaPicture) {
    CheckPlaces(4, "North America",
                {{"Minneapolis", -93, 45, true},
                 {"Colorado", -105, 40, true},
                 {"Texas", -97, 33, true},
                 {"Alaska", -150, 63, true},
                 {"Quebec", -72, 50, true},
                 {"Gulf of Mexico", -90, 25, false},
                 {"Hudson Bay", -85, 60, false},
                 {"Pacific", -135, 35, false},
                 {"Atlantic", -60, 35, false}});
}

}  // namespace
}  // namespace zn
