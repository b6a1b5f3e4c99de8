// The starter lists of a first start, and the choice between them and the
// user's saved lists.
#include "dialogs/model/starterlists.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "cities/citylist.h"
#include "cities/citytable.h"
#include "map/projection.h"
#include "settings/displaylist.h"
#include "settings/settingsfile.h"

namespace zn {
namespace {

// Every view's starter list names cities of the built-in table, and their dots
// fall on that view's map, none closer than a label's height to another.
TEST(StarterList, CitiesOfTheTableSpreadOverEachView) {
    const CityTable table = LoadBuiltInCities();
    const QImage world(":/zonaria/map_world.bmp"), eu(":/zonaria/map_eu.bmp"),
        na(":/zonaria/map_na.bmp");
    for (int view = 0; view <= 4; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        MapProjection proj;
        proj.SetMapSize(world.width(), world.height());
        QImage base;
        ASSERT_TRUE(PrepareBaseMap(view, world, eu, na, base, proj));
        const std::vector<std::string>& list = StarterList(CityListSection(view));
        EXPECT_GE(list.size(), 10u);
        EXPECT_LE(list.size(), 14u);
        std::vector<QPoint> dots;
        for (const std::string& label : list) {
            const int row = FindCityRow(table, QString::fromStdString(label));
            ASSERT_GE(row, 0) << label;
            const TCityData city = CityFromRow(table.Row(row));
            const QPoint dot(proj.LonToX(city.Longitude), proj.LatToY(city.Latitude));
            EXPECT_TRUE(QRect(0, 0, world.width(), world.height()).contains(dot)) << label;
            for (const QPoint& other : dots)
                EXPECT_GE(std::hypot(dot.x() - other.x(), dot.y() - other.y()), 12.0) << label;
            dots.push_back(dot);
        }
    }
}

TEST(DisplayListOrStarter, MissingSectionsStartAndSavedOnesStay) {
    QTemporaryDir dir;
    const std::string ini = dir.filePath("zonaria.ini").toStdString();
    const std::string noFile = dir.filePath("none/zonaria.ini").toStdString();
    ASSERT_TRUE(WriteSetting(ini, "eu cities", "City 1", ""));  // saved empty, other case
    ASSERT_TRUE(WriteSetting(ini, "USA Cities", "City 1", "Miami, Florida"));
    ASSERT_TRUE(WriteSetting(ini, "USA Cities", "City 2", ""));
    ASSERT_TRUE(WriteSetting(ini, "USA Cities", "City 3", "Denver, Colorado"));  // beyond the end
    const std::string before = [&] {
        QFile f(QString::fromStdString(ini));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }();

    using List = std::vector<std::string>;
    EXPECT_EQ(DisplayListOrStarter(noFile, "World Cities"), StarterList("World Cities"));
    EXPECT_EQ(DisplayListOrStarter(ini, "World Cities"), StarterList("World Cities"));
    EXPECT_EQ(DisplayListOrStarter(ini, "EU Cities"), List{});
    EXPECT_EQ(DisplayListOrStarter(ini, "USA Cities"), List{"Miami, Florida"});
    EXPECT_NE(StarterList("EU Cities"), StarterList("USA Cities"));

    // The reader ResolveCityList takes gives the same entries, then "".
    const CityListReader read = DisplayListReader(ini, "World Cities");
    EXPECT_EQ(read(1), StarterList("World Cities")[0]);
    EXPECT_EQ(read(0), "");
    EXPECT_EQ(read(13), "");

    // Nothing was written.
    QFile f(QString::fromStdString(ini));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(noFile)));
}

}  // namespace
}  // namespace zn
