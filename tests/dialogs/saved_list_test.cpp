// The display list a view shows, read from the settings file as the main
// window reads it and resolved into the city slots against the city table.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <optional>

#include "cities/citylist.h"
#include "dialogs/model/starterlists.h"
#include "settings/displaylist.h"

namespace zn {
namespace {

struct Slot {
    QString name;
    int latitude;
    int longitude;  // west positive
    double offsetHours;
    int rule;
};

struct ListCase {
    const char* what;
    std::string settings;  // contents of the settings file; "-" for no file
    int mapView;
    std::optional<std::string> cityFile;  // replaces the built-in rows when present
    std::vector<Slot> slotsWanted;        // slots 1, 2, ...; every later slot is empty
};

const Slot kEmpty{"", 0, 0, 0, 0};

// A city-file row in the built-in layout.
std::string FileRow(const char* label, const char* offset, int lonEast, int lat, int rule) {
    char row[128];
    std::snprintf(row, sizeof row, "%-33s%5s %4d    %3d     %2d\n", label, offset, lonEast, lat,
                  rule);
    return row;
}

class SavedListFixture : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    QTemporaryDir dir_;
    std::string settings_ = dir_.filePath("zonaria.ini").toStdString();
    std::string cityFile_ = dir_.filePath("cities.dat").toStdString();
};

// A slot holding junk, as a previous resolution and map drawing leave it.
TCityData Junk() {
    TCityData junk{"Old", 1, 2, 3.0, 4, 5, 6, "12:00", 1.5, {}};
    return junk;
}

TEST_F(SavedListFixture, ResolvesTheSavedListOfTheView) {
    const std::string kTwoParis =
        FileRow("Paris, France", "+1.0", 2, 48, 1) + FileRow("Paris, France", "+9.0", 3, 47, 0);
    const std::vector<ListCase> cases = {
        {"stops at the first empty entry",
         "[World Cities]\nCity 1=Paris, France\nCity 2=Tokyo, Japan\nCity 3=\nCity 4=London, "
         "England\n",
         0,
         std::nullopt,
         {{"Paris", 48, -2, 1.0, 1}, {"Tokyo", 36, -140, 9.0, 0}}},
        {"half-hour offsets and west-positive longitude",
         "[World Cities]\nCity 1=Kabul, Afghanistan\nCity 2=St. John's, Newfoundland\n"
         "City 3=Anchorage, Alaska\n",
         1,
         std::nullopt,
         {{"Kabul", 35, -69, 4.5, 0},
          {"St. John's", 48, 53, -3.5, 2},
          {"Anchorage", 61, 149, -9.0, 2}}},
        {"letter case differs: no match, the list goes on",
         "[World Cities]\nCity 1=paris, france\nCity 2=Tokyo, Japan\n",
         2,
         std::nullopt,
         {{"Tokyo", 36, -140, 9.0, 0}}},
        {"an entry that matches nothing takes no slot",
         "[World Cities]\nCity 1=Paris, France\nCity 2=Atlantis, Sea\nCity 3=Tokyo, Japan\n",
         0,
         std::nullopt,
         {{"Paris", 48, -2, 1.0, 1}, {"Tokyo", 36, -140, 9.0, 0}}},
        {"City 1 missing: empty list",
         "[World Cities]\nCity 2=Paris, France\n",
         0,
         std::nullopt,
         {}},
        {"City 1 empty: empty list",
         "[World Cities]\nCity 1=\nCity 2=Paris, France\n",
         0,
         std::nullopt,
         {}},
        {"a saved empty list stays empty",
         "[World Cities]\n[EU Cities]\nCity 1=Paris, France\n",
         0,
         std::nullopt,
         {}},
        {"view 3 reads the EU list",
         "[World Cities]\nCity 1=Tokyo, Japan\n[EU Cities]\nCity 1=Paris, France\n",
         3,
         std::nullopt,
         {{"Paris", 48, -2, 1.0, 1}}},
        {"view 4 reads the USA list",
         "[World Cities]\nCity 1=Tokyo, Japan\n[USA Cities]\nCity 1=Phoenix, Arizona\n",
         4,
         std::nullopt,
         {{"Phoenix", 33, 112, -7.0, 0}}},
        {"hand-edited view 7 reads the World list",
         "[World Cities]\nCity 1=Tokyo, Japan\n[EU Cities]\nCity 1=Paris, France\n",
         7,
         std::nullopt,
         {{"Tokyo", 36, -140, 9.0, 0}}},
        {"the row nearer the end wins",
         "[World Cities]\nCity 1=Paris, France\n",
         0,
         kTwoParis,
         {{"Paris", 47, -3, 9.0, 0}}},
        {"a city file's own city shows, a built-in one it lacks does not",
         "[World Cities]\nCity 1=Gotham, Nowhere\nCity 2=Tokyo, Japan\nCity 3=Paris, France\n",
         0,
         FileRow("Gotham, Nowhere", "-5.5", -74, 41, 2) + kTwoParis,
         {{"Gotham", 41, 74, -5.5, 2}, {"Paris", 47, -3, 9.0, 0}}},
        {"a 32-character label cut to 31 matches nothing",
         "[World Cities]\nCity 1=Abcdefghijklmnop, Qrstuvwxyzabc\n",
         0,
         FileRow("Abcdefghijklmnop, Qrstuvwxyzabcd", "+1.0", 1, 1, 1),
         {}},
        {"a 32-character label in full matches",
         "[World Cities]\nCity 1=Abcdefghijklmnop, Qrstuvwxyzabcd\n",
         0,
         FileRow("Abcdefghijklmnop, Qrstuvwxyzabcd", "+1.0", 1, 1, 1),
         {{"Abcdefghijklmnop", 1, -1, 1.0, 1}}},
        {"a row with an empty name fills an empty slot",
         "[World Cities]\nCity 1=, Nowhere\nCity 2=Tokyo, Japan\n",
         0,
         FileRow(", Nowhere", "+1.0", 1, 1, 1) + FileRow("Tokyo, Japan", "+9.0", 140, 36, 0),
         {{"", 1, -1, 1.0, 1}, {"Tokyo", 36, -140, 9.0, 0}}},
        {"a row with a broken offset shows at UTC",
         "[World Cities]\nCity 1=Broken, Row\n",
         0,
         FileRow("Broken, Row", "+?.0", 10, 10, 1) + FileRow("Tokyo, Japan", "+9.0", 140, 36, 0),
         {{"Broken", 10, -10, 0.0, 1}}},
    };
    const std::string& cityFile = cityFile_;
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(settings_.c_str());
        if (c.settings != "-") Write(settings_, c.settings);
        CityTable table = LoadBuiltInCities();
        if (c.cityFile) {
            Write(cityFile, *c.cityFile);
            ASSERT_TRUE(LoadCityFile(table, QString::fromStdString(cityFile)));
        }
        TCitySlots citySlots;
        citySlots.fill(Junk());
        ResolveCityList(table, DisplayListReader(settings_, CityListSection(c.mapView)), citySlots);
        for (std::size_t i = 0; i < citySlots.size(); ++i) {
            const Slot& want = i < c.slotsWanted.size() ? c.slotsWanted[i] : kEmpty;
            const TCityData& got = citySlots[i];
            SCOPED_TRACE("slot " + std::to_string(i + 1));
            EXPECT_EQ(got.Name, want.name);
            EXPECT_EQ(got.Latitude, want.latitude);
            EXPECT_EQ(got.Longitude, want.longitude);
            EXPECT_DOUBLE_EQ(got.UtcOffset, want.offsetHours / 24);
            EXPECT_EQ(got.DstRule, want.rule);
            EXPECT_EQ(got.MapX, 0);
            EXPECT_EQ(got.MapY, 0);
            EXPECT_TRUE(got.TimeText.isEmpty());
        }
    }
}

}  // namespace
}  // namespace zn
