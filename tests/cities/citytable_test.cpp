#include "cities/citytable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "cities/addedcities.h"
#include "cities/citylist.h"
#include "tests/cities/city_fixtures.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

namespace fs = std::filesystem;
using testdata::CityRowValues;

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The documented table with today's values put in.
std::vector<CityRowValues> ExpectedRows() {
    std::vector<CityRowValues> rows(testdata::kDocumentedRows.begin(),
                                    testdata::kDocumentedRows.end());
    for (const CityRowValues& today : testdata::kTodaysValues) {
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const CityRowValues& r) { return r.label == today.label; });
        EXPECT_NE(it, rows.end()) << today.label;
        if (it != rows.end()) *it = today;
    }
    return rows;
}

// The fixed columns 1-57 of a built-in row: label left-aligned in 33, offset
// right-aligned in 5, a blank, longitude in 4, four blanks, latitude in 3,
// five blanks, rule in 2.
QString RowColumnsText(const CityRowValues& r) {
    return QStringLiteral("%1%2 %3    %4     %5")
        .arg(Q(r.label), -33)
        .arg(Q(r.offset), 5)
        .arg(r.longitudeEast, 4)
        .arg(r.latitude, 3)
        .arg(r.rule, 2);
}

TEST(BuiltInCities, EveryRowHoldsTodaysValuesInTheFixedLayout) {
    const CityTable table = LoadBuiltInCities();
    const std::vector<CityRowValues> expected = ExpectedRows();
    ASSERT_EQ(table.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < table.Count(); ++i) {
        const QString& row = table.Row(i);
        const CityRowValues& want = expected[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(row.left(57), RowColumnsText(want));
        EXPECT_EQ(RowLabel(row), Q(want.label));
        EXPECT_EQ(RowName(row), Q(want.label).section(u',', 0, 0));
        EXPECT_DOUBLE_EQ(RowOffsetHours(row), Q(want.offset).toDouble());
        EXPECT_EQ(RowLongitudeEast(row), want.longitudeEast);
        EXPECT_EQ(RowLatitude(row), want.latitude);
        EXPECT_EQ(RowDstRule(row), want.rule);
    }
}

TEST(BuiltInCities, TwelveRowsRestateTheirRuleInWords) {
    // Today's switch days of each code used by a worded row.
    const std::map<int, QString> kWords = {
        {0, "No DST"},
        {1, "Last Sun in Mar / Last Sun in Oct"},
        {2, "Second Sun in Mar / First Sun in Nov"},
        {4, "Fri before last Sun in Mar / Last Sun in Oct"},
        {5, "Last Fri in Apr / Day after last Thu in Oct"},
        {7, "Last Sun in Sep / First Sun in Apr"},
        {9, "First Sun in Oct / First Sun in Apr"},
        {10, "First Sun on/after 2 Sep / First Sun on/after 2 Apr"},
    };
    const std::set<QString> kWorded = {"Amsterdam", "Adelaide", "Anchorage",  "Asuncion",
                                       "Baghdad",   "Bangkok",  "Beijing",    "Cairo",
                                       "Jerusalem", "Santiago", "Wellington", "Windhoek"};
    const CityTable table = LoadBuiltInCities();
    std::set<QString> worded;
    for (const QString& row : table.Rows()) {
        const QString tail = row.mid(58 + RowZoneId(row).size());
        if (tail.isEmpty()) continue;
        worded.insert(RowName(row));
        SCOPED_TRACE(row.toStdString());
        EXPECT_TRUE(tail.startsWith(u' '));
        ASSERT_TRUE(kWords.count(RowDstRule(row)));
        EXPECT_EQ(tail.simplified(), kWords.at(RowDstRule(row)));
    }
    EXPECT_EQ(worded, kWorded);
}

TEST(BuiltInCities, RowsShownAsExamplesKeepTheirText) {
    const CityTable table = LoadBuiltInCities();
    EXPECT_EQ(
        table.Row(0),
        "Amsterdam, Netherlands            +1.0    5     52      1 Europe/Amsterdam   Last Sun "
        "in Mar  / Last Sun in Oct");
    const int santiago = FindCityRow(table, u"Santiago, Chile");
    ASSERT_GE(santiago, 0);
    EXPECT_EQ(
        table.Row(santiago),
        "Santiago, Chile                   -4.0  -71    -33     10 America/Santiago   First Sun "
        "on/after 2 Sep / First Sun on/after 2 Apr");
}

TEST(BuiltInCities, EveryRowNamesItsZone) {
    const CityTable table = LoadBuiltInCities();
    ASSERT_EQ(table.Count(), static_cast<int>(testdata::kCityZones.size()));
    for (int i = 0; i < table.Count(); ++i) {
        const auto& [label, zone] = testdata::kCityZones[static_cast<std::size_t>(i)];
        EXPECT_EQ(RowLabel(table.Row(i)), Q(label));
        EXPECT_EQ(RowZoneId(table.Row(i)), QLatin1String(zone)) << label;
    }
}

struct RowCase {
    const char* what;
    QString row;
    QString label;
    QString name;
    double offsetHours;
    int longitudeEast;
    int latitude;
    int rule;
};

QString BuiltInStyleRow(const QString& label, const QString& offset, const QString& lon,
                        const QString& lat, const QString& rule) {
    return QStringLiteral("%1%2 %3    %4     %5")
        .arg(label, -33)
        .arg(offset, 5)
        .arg(lon, 4)
        .arg(lat, 3)
        .arg(rule, 2);
}

QString BuiltInStyleRowForZone() {
    return BuiltInStyleRow("Paris, France", "+1.0", "2", "48", "1");
}

TEST(CityRow, FieldsAreReadFromFixedColumns) {
    const QString kabul = BuiltInStyleRow("Kabul, Afghanistan", "+4.5", "69", "35", "0");
    const QString nul = QString("Nul, City").append(QChar(0)).append("X");
    const std::vector<RowCase> cases = {
        {"full row",
         BuiltInStyleRow("St. John's, Newfoundland", "-3.5", "-53", "48", "2") + "  words",
         "St. John's, Newfoundland", "St. John's", -3.5, -53, 48, 2},
        {"cut inside the offset", kabul.left(36), "Kabul, Afghanistan", "Kabul", 4.0, 0, 0, 0},
        {"cut inside the latitude", kabul.left(48), "Kabul, Afghanistan", "Kabul", 4.5, 69, 0, 0},
        {"cut inside the rule", BuiltInStyleRow("Far, South", "-1.0", "-7", "-60", "12").left(56),
         "Far, South", "Far", -1.0, -7, -60, 1},
        {"label only", "Paris, France", "Paris, France", "Paris", 0, 0, 0, 0},
        {"empty row", "", "", "", 0, 0, 0, 0},
        {"blanks and controls trimmed from the label, not from the name",
         BuiltInStyleRow("\t Oslo, Norway\x01", "+1.0", "11", "60", "1"), "Oslo, Norway", "\t Oslo",
         1.0, 11, 60, 1},
        {"no comma gives an empty name", BuiltInStyleRow("Atlantis", "+1.0", "5", "5", "1"),
         "Atlantis", "", 1.0, 5, 5, 1},
        {"a comma past the label gives no name",
         BuiltInStyleRow("Nowhere", "+1.0", "5", "5", "1") + " x, y", "Nowhere", "", 1.0, 5, 5, 1},
        {"a comma 100,000 characters in gives no name", QString(100000, u'x') + ", y",
         QString(32, u'x'), "", 0, 0, 0, 0},
        {"a comma in column 32 ends a 31-character name", QString(31, u'n') + ",  +1.0",
         QString(31, u'n') + ",", QString(31, u'n'), 1.0, 0, 0, 0},
        {"label longer than 32 characters is cut", "Llanfairpwllgwyngyll, Wales, UK, Europe",
         "Llanfairpwllgwyngyll, Wales, UK,", "Llanfairpwllgwyngyll", 0, 0, 0, 0},
        {"NUL inside a label stays", nul, nul, "Nul", 0, 0, 0, 0},
        {"fields that are not numbers give 0",
         BuiltInStyleRow("Bad, Row", "+x.0", "12a", "N52", "1b"), "Bad, Row", "Bad", 0, 0, 0, 0},
        {"comma as decimal point is no number", BuiltInStyleRow("Bad, Row", "+5,5", "1", "2", "3"),
         "Bad, Row", "Bad", 0, 1, 2, 3},
        {"exponent, infinity and double signs are no number",
         BuiltInStyleRow("Bad, Row", "1e1", "+-5", "--5", "+ 1"), "Bad, Row", "Bad", 0, 0, 0, 0},
        {"not-a-number offset", BuiltInStyleRow("Bad, Row", "nan", "1", "2", "3"), "Bad, Row",
         "Bad", 0, 1, 2, 3},
        {"infinite offset", BuiltInStyleRow("Bad, Row", "inf", "1", "2", "3"), "Bad, Row", "Bad", 0,
         1, 2, 3},
        {"plain integers and a plus sign", BuiltInStyleRow("Ok, Row", "3", "+5", "+0", "+9"),
         "Ok, Row", "Ok", 3.0, 5, 0, 9},
        {"numbers in other scripts are no numbers",
         BuiltInStyleRow("Odd, Row", QString::fromUtf8("٥"), QString::fromUtf8("١٢"), "7", "1"),
         "Odd, Row", "Odd", 0, 0, 7, 1},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RowLabel(c.row), c.label);
        EXPECT_EQ(RowName(c.row), c.name);
        EXPECT_DOUBLE_EQ(RowOffsetHours(c.row), c.offsetHours);
        EXPECT_EQ(RowLongitudeEast(c.row), c.longitudeEast);
        EXPECT_EQ(RowLatitude(c.row), c.latitude);
        EXPECT_EQ(RowDstRule(c.row), c.rule);

        const TCityData city = CityFromRow(c.row);
        EXPECT_EQ(city.Name, c.name);
        EXPECT_EQ(city.Longitude, -c.longitudeEast);
        EXPECT_EQ(city.Latitude, c.latitude);
        EXPECT_DOUBLE_EQ(city.UtcOffset, c.offsetHours / 24);
        EXPECT_EQ(city.DstRule, c.rule);
        EXPECT_EQ(city.MapX, 0);
        EXPECT_EQ(city.MapY, 0);
        EXPECT_TRUE(city.TimeText.isEmpty());
    }
}

TEST(CityRow, ZoneIsTheWordAtColumn59WhenItHasTheFormOfAZoneName) {
    const QString head = BuiltInStyleRowForZone();
    const std::pair<QString, QString> cases[] = {
        {head + " Europe/Paris", "Europe/Paris"},
        {head + " Europe/Paris   Last Sun in Mar / Last Sun in Oct", "Europe/Paris"},
        {head + " America/Argentina/Buenos_Aires\tx", "America/Argentina/Buenos_Aires"},
        {head + " Etc/GMT+5", "Etc/GMT+5"},
        {head + " America/Port-au-Prince", "America/Port-au-Prince"},
        // rows as first documented: words from column 60 or 61, never a zone
        {head + "   Last Sun in Mar  / Last Sun in Oct", ""},
        {head.left(55) + "10  First Sun on/after 9 Oct / First Sun on/after 9 Mar", ""},
        {head + " No DST", ""},
        {head + "  Asia/Tokyo", ""},   // column 59 blank
        {head + "xEurope/Paris", ""},  // column 58 not blank
        {head + " ", ""},
        {head, ""},
        {head + " UTC", ""},  // not Area/Location
        {head + " ../../etc/passwd", ""},
        {head + " /etc/passwd", ""},
        {head + " Europe/", ""},
        {head + " Europe//Paris", ""},
        {head + " Europe/Par.is", ""},
        {head + " 1Europe/Paris", ""},
        {head + " " + QString(kMaxZoneIdLength - 1, u'A') + "/B", ""},  // too long
    };
    for (const auto& [row, zone] : cases) {
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(RowZoneId(row), zone);
    }
    const QString longest = "A/" + QString(kMaxZoneIdLength - 2, u'B');
    EXPECT_EQ(RowZoneId(head + " " + longest), longest);
}

struct SplitCase {
    const char* what;
    QByteArray bytes;
    QStringList lines;
};

TEST(CityFileLines, AnyLineEndEndsARow) {
    using namespace Qt::Literals::StringLiterals;
    const std::vector<SplitCase> cases = {
        {"empty file", "", {}},
        {"no final line end", "a\nb", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed, with empty lines", "a\r\n\rb\n\n\r\nc", {"a", "", "b", "", "", "c"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"a lone line end", "\r\n", {""}},
        {"byte-order mark dropped", "\xEF\xBB\xBFZ\xC3\xBCrich, CH\n", {u"Zürich, CH"_s}},
        {"invalid UTF-8 read as Latin-1", "Z\xFCrich, CH\r\n", {u"Zürich, CH"_s}},
        {"NUL kept", QByteArray("a\0b\nc", 5), {QString("a").append(QChar(0)).append("b"), "c"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitCityFileLines(c.bytes), c.lines);
    }
}

class CityFile : public ::testing::Test {
protected:
    test::TempFolder temp_;
    fs::path dir_ = temp_.Path();
    QString path_ = QString::fromStdString(temp_.File("cities.dat"));
    void Put(const std::string& bytes) {
        std::ofstream(path_.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(CityFile, ReplacesEveryRowInFileOrder) {
    CityTable table = LoadBuiltInCities();
    Put("Zeta, Nowhere                     +1.0    5     52      1\r\n"
        "not a row at all\r\n"
        "Alpha, Nowhere                    -2.0   10    -10      0");
    ASSERT_TRUE(LoadCityFile(table, path_));
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(RowLabel(table.Row(0)), u"Zeta, Nowhere");
    EXPECT_EQ(table.Row(1), "not a row at all");
    EXPECT_EQ(RowLabel(table.Row(2)), u"Alpha, Nowhere");
    EXPECT_EQ(FindCityRow(table, u"Paris, France"), -1);
}

TEST_F(CityFile, UnreadableFileLeavesTheTable) {
    CityTable table = LoadBuiltInCities();
    EXPECT_FALSE(LoadCityFile(table, path_));  // missing
    fs::create_directories(path_.toStdString());
    EXPECT_FALSE(LoadCityFile(table, path_));  // a folder
    EXPECT_EQ(table.Count(), 134);
}

// A file that yields no city row is no table: the table stays as it was.
TEST_F(CityFile, FileWithoutACityRowIsNoTable) {
    std::mt19937 random(20240601);
    std::string binary(1 << 20, '\0');
    for (char& b : binary) b = static_cast<char>(random());
    const std::string kRow = "Gotham, Nowhere                   -5.0  -74     41      2";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"blank lines", "\r\n\r\n   \n"},
        {"binary", binary},
        {"rows without a name",
         ", Nowhere                         -5.0  -74     41      2\n"
         "   , Nowhere                      -5.0  -74     41      2\n"},
        {"rows without a comma", "Gotham Nowhere                    -5.0  -74     41      2\n"},
        {"offsets that are no number or too far",
         "Gotham, Nowhere                   +?.0  -74     41      2\n"
         "Gotham, Nowhere                   +15.0 -74     41      2\n"},
        {"control characters in the label",
         std::string("Got\x01ham, Nowhere                 -5.0  -74     41      2\n")},
        {"a row cut before its offset", kRow.substr(0, 33)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        CityTable table = LoadBuiltInCities();
        Put(bytes);
        std::string problem;
        EXPECT_FALSE(LoadCityFile(table, path_, &problem));
        EXPECT_EQ(problem, "holds no city rows");
        EXPECT_EQ(table.Count(), 134);
    }
    // One city row among the binary bytes makes a table, of every line.
    CityTable table = LoadBuiltInCities();
    Put(binary + "\n" + kRow + "\n");
    ASSERT_TRUE(LoadCityFile(table, path_));
    const auto lineEnds = std::count(binary.begin(), binary.end(), '\n') +
                          std::count(binary.begin(), binary.end(), '\r');
    EXPECT_GT(table.Count(), 1);
    EXPECT_LE(table.Count(), lineEnds + 2);
    EXPECT_EQ(table.Row(table.Count() - 1), Q(kRow));
    for (const QString& row : table.Rows()) EXPECT_TRUE(std::isfinite(CityFromRow(row).UtcOffset));
}

// Neither city file is read unless it is a regular file within its bound.
TEST_F(CityFile, OnlyARegularFileWithinTheBoundIsRead) {
    const std::string kRow = "Gotham, Nowhere                   -5.0  -74     41      2\n";
    for (const test::HostileFile& hostile : test::HostileFiles(kMaxCityFileBytes, kRow)) {
        SCOPED_TRACE(hostile.what);
        fs::remove(path_.toStdString());
        hostile.make(path_.toStdString());
        const std::optional<std::string> got = test::RunWithWatchdog([&] {
            CityTable table = LoadBuiltInCities();
            std::string out = LoadCityFile(table, path_) ? "loaded" : "refused";
            out += AppendCityFile(table, path_) ? " appended" : " refused";
            out += AppendRowToFile(path_.toStdString(), "ROW") ? " written" : " refused";
            return out + " " + std::to_string(table.Count());
        });
        ASSERT_TRUE(got) << "the read did not end";
        EXPECT_EQ(*got, "refused refused refused 134");
    }
    // The file past the bound is as it was.
    EXPECT_EQ(fs::file_size(path_.toStdString()), kMaxCityFileBytes + 1);
}

TEST_F(CityFile, HugeLineIsOneRow) {
    const int length = int(kMaxCityFileBytes) - 100;
    std::string line(length, 'x');
    line.replace(0, 13, "Paris, France");
    const std::string tokyo = "Tokyo, Japan                      +9.0  140     36      0";
    Put(line + "\n" + tokyo);
    CityTable table;
    ASSERT_TRUE(LoadCityFile(table, path_));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Row(0).size(), length);
    EXPECT_EQ(RowName(table.Row(0)), "Paris");
    EXPECT_EQ(table.Row(1), Q(tokyo));
}

TEST_F(CityFile, AsManyLinesAsTheBoundHolds) {
    const std::string row = "Filler, Nowhere                   +1.0    5     52      1\n";
    const std::string last = "Last, Somewhere                   +2.0   20     20      0";
    const int rows = int((kMaxCityFileBytes - last.size()) / row.size());
    std::string bytes;
    bytes.reserve(kMaxCityFileBytes);
    for (int i = 0; i < rows; ++i) bytes += row;
    bytes += last;
    Put(bytes);
    CityTable table;
    ASSERT_TRUE(LoadCityFile(table, path_));
    ASSERT_EQ(table.Count(), rows + 1);
    TCitySlots citySlots;
    ResolveCityList(
        table,
        [](int n) {
            const char* kList[] = {"", "Filler, Nowhere", "Last, Somewhere", "Paris, France",
                                   "Filler, Nowhere"};
            return std::string(n < 5 ? kList[n] : "");
        },
        citySlots);
    EXPECT_EQ(citySlots[0].Name, "Filler");
    EXPECT_EQ(citySlots[1].Name, "Last");
    EXPECT_EQ(citySlots[2].Name, "Filler");  // Paris matches nothing and is skipped
    EXPECT_TRUE(citySlots[3].Name.isEmpty());
    EXPECT_DOUBLE_EQ(citySlots[1].UtcOffset, 2.0 / 24);
}

}  // namespace
}  // namespace zn
