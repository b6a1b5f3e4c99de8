#include "cities/citylist.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cities/localtime.h"
#include "tests/cities/city_fixtures.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

// A city-file row in the built-in layout.
std::string FileRow(const char* label, const char* offset, int lonEast, int lat, int rule) {
    char row[128];
    std::snprintf(row, sizeof row, "%-33s%5s %4d    %3d     %2d\n", label, offset, lonEast, lat,
                  rule);
    return row;
}

class ResolveCityListFixture : public ::testing::Test {
protected:
    test::TempFolder temp_;
    fs::path dir_ = temp_.Path();
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

// A display list of `labels`, entry n being labels[n - 1], then "".
CityListReader ListReader(const std::vector<QString>& labels) {
    return [labels](int n) {
        return n >= 1 && static_cast<std::size_t>(n) <= labels.size()
                   ? labels[static_cast<std::size_t>(n - 1)].toStdString()
                   : std::string();
    };
}

// A slot holding junk, as a previous resolution and map drawing leave it.
TCityData Junk() {
    TCityData junk{"Old", 1, 2, 3.0, 4, 5, 6, "12:00", 1.5, {}};
    return junk;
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
    TCitySlots citySlots;
    citySlots.fill(Junk());
    ResolveCityList(table, ListReader(labels), citySlots);
    ExpectSlotsHold(citySlots, table, 31);
}

TEST_F(ResolveCityListFixture, EntriesBeyondTheThirtyFirstAreIgnored) {
    const CityTable table = LoadBuiltInCities();
    std::vector<QString> labels;
    for (int i = 0; i < 40; ++i) labels.push_back(RowLabel(table.Row(i)).toString());
    TCitySlots citySlots;
    citySlots.fill(Junk());
    ResolveCityList(table, ListReader(labels), citySlots);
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
    CityTable table;
    ASSERT_TRUE(LoadCityFile(table, QString::fromStdString((dir_ / "cities.dat").string())));
    TCitySlots citySlots;
    ResolveCityList(table, ListReader({"Lost, Zone", "Broken, Offset", "Evil, Zone"}), citySlots);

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
        TCitySlots citySlots;
        ResolveCityList(table, ListReader(labels), citySlots);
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
        CityTable table;
        ASSERT_TRUE(LoadCityFile(table, QString::fromStdString(cityFile)));
        TCitySlots citySlots;
        const std::vector<std::string> entries = {c.entry, "Tokyo, Japan"};
        ResolveCityList(
            table,
            [&entries](int n) { return n <= 2 ? entries[static_cast<std::size_t>(n - 1)] : ""; },
            citySlots);
        EXPECT_EQ(citySlots[0].Name, c.matches ? QString::fromUtf8("Z\xC3\xBCrich") : QString());
        EXPECT_EQ(citySlots[0].Latitude, c.matches ? 47 : 0);
        EXPECT_EQ(DecodeListEntry(table, c.entry), QString::fromUtf16(c.shown));
    }
}

}  // namespace
}  // namespace zn
