#include "cities/citylist.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cities/localtime.h"
#include "tests/cities/city_fixtures.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

TEST(CityListSection, ViewsThreeAndFourHaveTheirOwnList) {
    const std::pair<int, const char*> cases[] = {
        {0, "World Cities"}, {1, "World Cities"}, {2, "World Cities"}, {3, "EU Cities"},
        {4, "USA Cities"},   {5, "World Cities"}, {7, "World Cities"}, {-1, "World Cities"},
    };
    for (const auto& [view, section] : cases) EXPECT_EQ(CityListSection(view), section) << view;
}

TEST(CityListKey, WordBlankNumber) {
    EXPECT_EQ(CityListKey(1), "City 1");
    EXPECT_EQ(CityListKey(31), "City 31");
}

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

class ResolveCityListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zn_citylist_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        settings_ = (dir_ / "zonaria.ini").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A settings file with the given entries in section "World Cities".
    void WriteList(const std::vector<QString>& labels) {
        std::string text = "[World Cities]\r\n";
        for (std::size_t i = 0; i < labels.size(); ++i)
            text += CityListKey(static_cast<int>(i + 1)) + "=" + labels[i].toStdString() + "\r\n";
        Write(settings_, text);
    }
    fs::path dir_;
    std::string settings_;
};

// A slot holding junk, as a previous resolution and map drawing leave it.
TCityData Junk() {
    TCityData junk{"Old", 1, 2, 3.0, 4, 5, 6, "12:00", {}};
    return junk;
}

TEST_F(ResolveCityListFixture, SettingsFileCases) {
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
        {"section missing", "[EU Cities]\nCity 1=Paris, France\n", 0, std::nullopt, {}},
        {"no settings file", "-", 0, std::nullopt, {}},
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
         FileRow("Broken, Row", "+?.0", 10, 10, 1),
         {{"Broken", 10, -10, 0.0, 1}}},
    };
    const std::string cityFile = (dir_ / "cities.dat").string();
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(settings_);
        if (c.settings != "-") Write(settings_, c.settings);
        CityTable table = LoadBuiltInCities();
        if (c.cityFile) {
            Write(cityFile, *c.cityFile);
            ASSERT_TRUE(LoadCityFile(table, QString::fromStdString(cityFile)));
        }
        TCitySlots citySlots;
        citySlots.fill(Junk());
        ResolveCityList(table, settings_, CityListSection(c.mapView), citySlots);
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

// Slot n holds the city of entry n for the first `filled` slots; the rest are empty.
void ExpectSlotsHold(const TCitySlots& citySlots, const CityTable& table, std::size_t filled) {
    for (std::size_t i = 0; i < citySlots.size(); ++i) {
        const QString want = i < filled ? RowName(table.Row(static_cast<int>(i))) : QString();
        EXPECT_EQ(citySlots[i].Name, want) << "slot " << i + 1;
    }
}

TEST_F(ResolveCityListFixture, ThirtyOneEntriesFillThirtyOneSlots) {
    const CityTable table = LoadBuiltInCities();
    std::vector<QString> labels;
    for (int i = 0; i < 31; ++i) labels.push_back(RowLabel(table.Row(i)).toString());
    WriteList(labels);
    TCitySlots citySlots;
    citySlots.fill(Junk());
    ResolveCityList(table, settings_, "World Cities", citySlots);
    ExpectSlotsHold(citySlots, table, 31);
}

TEST_F(ResolveCityListFixture, EntriesBeyondTheThirtyFirstAreIgnored) {
    const CityTable table = LoadBuiltInCities();
    std::vector<QString> labels;
    for (int i = 0; i < 40; ++i) labels.push_back(RowLabel(table.Row(i)).toString());
    WriteList(labels);
    TCitySlots citySlots;
    citySlots.fill(Junk());
    ResolveCityList(table, settings_, "World Cities", citySlots);
    ExpectSlotsHold(citySlots, table, 31);

    int highestKeyRead = 0;
    ResolveCityList(
        table,
        [&](int n) {
            highestKeyRead = std::max(highestKeyRead, n);
            return std::string("Tokyo, Japan");
        },
        citySlots);
    EXPECT_EQ(highestKeyRead, 31);
    EXPECT_TRUE(citySlots[31].Name.isEmpty());
}

// A city-file row in the built-in layout with a zone column.
std::string FileRowWithZone(const char* label, const char* offset, int lonEast, int lat, int rule,
                            const char* zone) {
    std::string row = FileRow(label, offset, lonEast, lat, rule);
    row.insert(row.size() - 1, std::string(" ") + zone);
    return row;
}

TEST_F(ResolveCityListFixture, RowsWithBadZonesOrBrokenOffsetsShow) {
    Write((dir_ / "cities.dat").string(),
          FileRowWithZone("Lost, Zone", "+2.0", 10, 20, 1, "Nowhere/Land") +
              FileRowWithZone("Broken, Offset", "+?.0", 77, 28, 0, "Asia/Kolkata") +
              FileRowWithZone("Evil, Zone", "+1.0", 2, 48, 1, "../../etc/passwd"));
    WriteList({"Lost, Zone", "Broken, Offset", "Evil, Zone"});
    CityTable table;
    ASSERT_TRUE(LoadCityFile(table, QString::fromStdString((dir_ / "cities.dat").string())));
    TCitySlots citySlots;
    ResolveCityList(table, settings_, "World Cities", citySlots);

    const TDateTime july = EncodeDate(2026, 7, 15) + 0.5;
    const TCityData& lost = citySlots[0];
    EXPECT_EQ(lost.Name, "Lost");
    EXPECT_FALSE(lost.Zone.IsValid());
    EXPECT_DOUBLE_EQ(CityLocalTime(lost, july), july + 3.0 / 24);  // +2 and daylight saving
    const TCityData& broken = citySlots[1];
    EXPECT_EQ(broken.Name, "Broken");
    EXPECT_EQ(broken.UtcOffset, 0.0);
    EXPECT_EQ(broken.Zone.Id(), "Asia/Kolkata");
    EXPECT_DOUBLE_EQ(CityLocalTime(broken, july), july + 5.5 / 24);
    const TCityData& evil = citySlots[2];
    EXPECT_EQ(evil.Name, "Evil");
    EXPECT_FALSE(evil.Zone.IsValid());
    EXPECT_DOUBLE_EQ(CityLocalTime(evil, july), july + 2.0 / 24);
    EXPECT_TRUE(citySlots[3].Name.isEmpty());
}

// A city file written for the first format (no zone column, the two example
// rows with their rules in words) reads exactly as it always did.
TEST_F(ResolveCityListFixture, CityFileWithoutZonesShowsAsBefore) {
    std::string file;
    for (const auto& r : testdata::kDocumentedRows) {
        std::string row = FileRow(std::string(r.label).c_str(), std::string(r.offset).c_str(),
                                  r.longitudeEast, r.latitude, r.rule);
        if (r.label == "Amsterdam, Netherlands")
            row.insert(row.size() - 1, "   Last Sun in Mar  / Last Sun in Oct");
        if (r.label == "Santiago, Chile")
            row.insert(row.size() - 1, "  First Sun on/after 9 Oct / First Sun on/after 9 Mar");
        file += row;
    }
    Write((dir_ / "cities.dat").string(), file);
    CityTable table;
    ASSERT_TRUE(LoadCityFile(table, QString::fromStdString((dir_ / "cities.dat").string())));
    ASSERT_EQ(table.Count(), 134);

    for (std::size_t first = 0; first < testdata::kDocumentedRows.size(); first += 31) {
        std::vector<QString> labels;
        for (std::size_t i = first; i < std::min<std::size_t>(first + 31, 134); ++i)
            labels.push_back(QString::fromUtf8(testdata::kDocumentedRows[i].label.data(),
                                               testdata::kDocumentedRows[i].label.size()));
        WriteList(labels);
        TCitySlots citySlots;
        ResolveCityList(table, settings_, "World Cities", citySlots);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& want = testdata::kDocumentedRows[first + i];
            const TCityData& city = citySlots[i];
            SCOPED_TRACE(std::string(want.label));
            EXPECT_EQ(city.Name, labels[i].section(u',', 0, 0));
            EXPECT_FALSE(city.Zone.IsValid());
            EXPECT_EQ(city.Latitude, want.latitude);
            EXPECT_EQ(city.Longitude, -want.longitudeEast);
            EXPECT_EQ(city.DstRule, want.rule);
            const double offset = std::stod(std::string(want.offset)) / 24;
            EXPECT_DOUBLE_EQ(city.UtcOffset, offset);
            for (const TDateTime utc : {EncodeDate(2001, 1, 15), EncodeDate(2001, 7, 15) + 0.25})
                EXPECT_EQ(CityLocalTime(city, utc), DstAdjust(want.rule, utc + offset));
        }
        EXPECT_TRUE(citySlots[labels.size()].Name.isEmpty());
    }
}

// Labels are compared as text: the settings file's bytes are decoded the way
// the city file was.
TEST_F(ResolveCityListFixture, LabelsMatchWhateverTheFilesEncoding) {
    struct Case {
        const char* what;
        std::string label;  // as written in the city file
        std::string entry;  // as written in the settings file
        bool matches;
        const char16_t* shown;  // the entry as the settings dialog shows and compares it
    };
    const std::string latin1 = "Z\xFCrich, Schweiz";
    const std::string utf8 = "Z\xC3\xBCrich, Schweiz";
    const Case cases[] = {
        {"Latin-1 file, Latin-1 list", latin1, latin1, true, u"Z\u00FCrich, Schweiz"},
        {"Latin-1 file, list written as UTF-8", latin1, utf8, true, u"Z\u00FCrich, Schweiz"},
        {"UTF-8 file, UTF-8 list", utf8, utf8, true, u"Z\u00FCrich, Schweiz"},
        {"UTF-8 file, Latin-1 list", utf8, latin1, false, u"Z\uFFFDrich, Schweiz"},
        {"Latin-1 file, other city", latin1, "Zurich, Schweiz", false, u"Zurich, Schweiz"},
        {"Latin-1 file, other city in UTF-8", latin1, "Z\xC3\xA4rich, Schweiz", false,
         u"Z\u00E4rich, Schweiz"},
    };
    const std::string cityFile = (dir_ / "cities.dat").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's own label padded to 33 columns counts characters, not bytes.
        const QString label = c.label == latin1 ? QString::fromLatin1(c.label.c_str())
                                                : QString::fromUtf8(c.label.c_str());
        const std::string padding(static_cast<std::size_t>(33 - label.size()), ' ');
        Write(cityFile, c.label + padding + " +1.0    8     47      1\r\n");
        Write(settings_, "[World Cities]\r\nCity 1=" + c.entry + "\r\nCity 2=Tokyo, Japan\r\n");
        CityTable table;
        ASSERT_TRUE(LoadCityFile(table, QString::fromStdString(cityFile)));
        TCitySlots citySlots;
        ResolveCityList(table, settings_, "World Cities", citySlots);
        EXPECT_EQ(citySlots[0].Name, c.matches ? QString::fromUtf8("Z\xC3\xBCrich") : QString());
        EXPECT_EQ(citySlots[0].Latitude, c.matches ? 47 : 0);
        EXPECT_EQ(DecodeListEntry(table, c.entry), QString::fromUtf16(c.shown));
    }
}

}  // namespace
}  // namespace zn
