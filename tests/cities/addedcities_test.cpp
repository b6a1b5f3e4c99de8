// The rows of cities added from the world atlas: their fixed columns as the
// table's readers see them, their unique labels, the file they are appended
// to, and the table that reads them after its own rows.
#include "cities/addedcities.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <fstream>
#include <sstream>

#include "cities/citylist.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

// 2026-01-15 12:00 UTC: summer in the south, winter in the north.
constexpr qint64 kJanuary2026 = 1768478400000;

// Binary mode brings CR, LF and NUL bytes back unchanged, which the byte-for-byte comparisons
// below rely on. A file that can't be opened reads as an empty string, not as an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are there for the code under test to read on the next line. The length comes from the
// string, so a NUL inside is written too.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Positions are in degrees with north and east positive, latitude first: Auckland is -36.84853,
// 174.76349. An empty region, country or code stands for one the city doesn't have.
AtlasCity City(const char* name, const char* region, const char* country, const char* code,
               const char* zone, double lat, double lon) {
    AtlasCity c;
    c.name = QString::fromUtf8(name);
    c.region = QString::fromUtf8(region);
    c.country = QString::fromUtf8(country);
    c.countryCode = QString::fromUtf8(code);
    c.zoneId = QString::fromUtf8(zone);
    c.latitude = lat;
    c.longitude = lon;
    return c;
}

// The region repeats the name here, and the coordinates carry five decimals where a written row
// keeps four. The tests below depend on both when they match this city against its row.
const AtlasCity kAuckland =
    City("Auckland", "Auckland", "New Zealand", "NZ", "Pacific/Auckland", -36.84853, 174.76349);

// Each written row, read back through the table's own readers.
TEST(AddedCityRow, ReadsBackThroughTheTableReaders) {
    // One set of fields with the exact text expected for it. The whole degrees are given apart
    // from the exact position because the row holds both: 174.76349 stands as 175 in its column
    // and as 174.7635 after the zone.
    struct Case {
        CityRowFields fields;
        const char* row;
        double offsetHours;
        int lonEast, lat;
    };
    // The number columns are right-aligned, so +12.0 and -3.5 end at the same character and the
    // zone starts at the same place in each row. A shifted column would break the readers called
    // in the loop.
    const Case cases[] = {
        {{"Auckland, New Zealand", 12, -36.84853, 174.76349, "Pacific/Auckland"},
         "Auckland, New Zealand            +12.0  175    -37      0 Pacific/Auckland -36.8485 "
         "174.7635",
         12,
         175,
         -37},
        {{"Kathmandu, Nepal", 5.75, 27.70169, 85.3206, "Asia/Kathmandu"},
         "Kathmandu, Nepal                 +5.75   85     28      0 Asia/Kathmandu 27.7017 85.3206",
         5.75,
         85,
         28},
        // West and south, a half hour behind; whole degrees round half to even.
        {{"St. John's, Canada", -3.5, 47.5, -52.5, "America/St_Johns"},
         "St. John's, Canada                -3.5  -52     48      0 America/St_Johns 47.5000 "
         "-52.5000",
         -3.5,
         -52,
         48},
        {{"Anchorage, United States", -9, 61.21806, -149.90028, "America/Anchorage"},
         "Anchorage, United States          -9.0 -150     61      0 America/Anchorage 61.2181 "
         "-149.9003",
         -9,
         -150,
         61},
    };
    for (const Case& c : cases) {
        const QString row = FormatCityRow(c.fields);
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(row, QString::fromUtf8(c.row));
        EXPECT_EQ(RowLabel(row), c.fields.label);
        // The name is the part of the label before its first comma, so "St. John's, Canada" gives
        // "St. John's".
        EXPECT_EQ(RowName(row), c.fields.label.section(u',', 0, 0));
        EXPECT_DOUBLE_EQ(RowOffsetHours(row), c.offsetHours);
        EXPECT_EQ(RowLongitudeEast(row), c.lonEast);
        EXPECT_EQ(RowLatitude(row), c.lat);
        EXPECT_EQ(RowDstRule(row), 0);
        EXPECT_EQ(RowZoneId(row), c.fields.zoneId);
        const auto exact = RowExactPosition(row);
        // An assertion, not an expectation, because the next lines dereference the result.
        ASSERT_TRUE(exact);
        // Half a unit of the fourth decimal, the most that rounding can move a coordinate:
        // 27.70169 is written as 27.7017, which is 0.00001 away.
        EXPECT_NEAR(exact->first, c.fields.latitude, 0.00005);
        EXPECT_NEAR(exact->second, c.fields.longitude, 0.00005);

        // The same row once more as a whole city. Its zone must be usable, and its dot must come
        // from the exact position: with whole degrees Auckland would sit at -37, outside the
        // tolerance.
        const TCityData city = CityFromRow(row);
        EXPECT_TRUE(city.Zone.IsValid());
        EXPECT_TRUE(city.HasExactPosition);
        EXPECT_NEAR(DotLatitude(city), c.fields.latitude, 0.00005);
        EXPECT_NEAR(DotLongitude(city), -c.fields.longitude, 0.00005);  // west positive
    }
}

// Two decimals are kept only where they fit in five characters: 5.75 gives "+5.75", but "+12.75"
// would take six, so 12.75 becomes "+12.8". Zero carries a plus sign, so a sign is there in each
// case.
TEST(AddedCityRow, OffsetColumnKeepsFiveCharacters) {
    const std::pair<double, const char*> cases[] = {
        {12, "+12.0"},  {5.75, "+5.75"},  {-3.5, "-3.5"}, {0, "+0.0"},
        {-9.5, "-9.5"}, {12.75, "+12.8"}, {-0.5, "-0.5"}, {14, "+14.0"},
    };
    for (const auto& [hours, text] : cases) EXPECT_EQ(FormatOffsetHours(hours), text) << hours;
}

// Only two numbers in range right after a zone are an exact position; the
// words of the built-in rows and anything broken are not.
TEST(AddedCityRow, ExactPositionOnlyWhereTheRowHoldsOne) {
    // A valid head up to the zone column, at 5 east and 52 north. Each check below adds its own
    // tail, so only the text from the zone onwards decides the result.
    const QString fixed =
        QStringLiteral("Somewhere, Land                   +1.0    5     52      1 ");
    // In turn: words instead of numbers, nothing after the zone, a single number, a latitude past
    // 90, a longitude past 180, a second space before the numbers, a letter stuck to a number, an
    // exponent, and a word that number parsers may accept as a value.
    const char* none[] = {
        "Europe/Amsterdam   Last Sun in Mar  / Last Sun in Oct",
        "Europe/Amsterdam",
        "Europe/Amsterdam 52.37",
        "Europe/Amsterdam 91.0 4.9",
        "Europe/Amsterdam 52.3 180.5",
        "Europe/Amsterdam  52.3 4.9",
        "Europe/Amsterdam 52.3x 4.9",
        "Europe/Amsterdam 1e2 4.9",
        "Europe/Amsterdam nan 4.9",
    };
    for (const char* tail : none)
        EXPECT_FALSE(RowExactPosition(fixed + QString::fromUtf8(tail))) << tail;
    // Forty characters end inside the longitude column, so the row stops before it reaches a zone.
    // Neither this nor an empty row may be read past its end.
    EXPECT_FALSE(RowExactPosition(fixed.left(40)));
    EXPECT_FALSE(RowExactPosition(QString()));

    // Text after the second number doesn't spoil the position, so a row may carry a remark there.
    const auto exact = RowExactPosition(fixed + "Europe/Amsterdam 52.3676 4.9041 free text");
    ASSERT_TRUE(exact);
    EXPECT_DOUBLE_EQ(exact->first, 52.3676);
    EXPECT_DOUBLE_EQ(exact->second, 4.9041);
    // A very long number is no number; the row still reads.
    const QString huge = fixed + "Europe/Amsterdam " + QString(100000, u'7') + " 4.9";
    EXPECT_FALSE(RowExactPosition(huge));
    // Without an exact position the latitude is taken from the whole-degree column, here 52.
    EXPECT_EQ(CityFromRow(huge).Latitude, 52);
}

TEST(AddedCityLabel, UniqueAmongAllRowsAndAtMost31Characters) {
    // These labels are taken before any case runs. The Anglesey one is 32 characters long, one
    // more than a new label may have, and the three Portland rows use up the plain label, the one
    // with the region and the first numbered one.
    const CityTable table(QStringList{
        "Springfield, United States        -6.0  -90     40      2 America/Chicago",
        "PARIS, FRANCE                     +1.0    2     49      1",
        "Llanfair Pwllgwyngyll, Anglesey2  +0.0   -4     53      1",
        "Portland, US                      -8.0 -123     46      2",
        "Portland, Oregon, US              -8.0 -123     46      2",
        "Portland, Oregon, US (2)          -8.0 -123     46      2",
    });
    struct Case {
        AtlasCity city;
        const char* label;
    };
    // The forms are tried from plain to long. "Springfield, United States" is taken and
    // "Springfield, Illinois, United States" has 36 characters, so the country code replaces the
    // country. Paris in Texas needs no region, as "Paris, United States" is still free. A city
    // with no country at all gets "World".
    const Case cases[] = {
        {kAuckland, "Auckland, New Zealand"},
        {City("Springfield", "Illinois", "United States", "US", "America/Chicago", 39.8, -89.6),
         "Springfield, Illinois, US"},
        // Letter case does not tell labels apart; a region that only repeats
        // the name does not either.
        {City("Paris", "Paris", "France", "FR", "Europe/Paris", 48.85, 2.35), "Paris, France (2)"},
        {City("Paris", "Texas", "United States", "US", "America/Chicago", 33.66, -95.56),
         "Paris, United States"},
        {City("Kinshasa", "", "Democratic Republic of the Congo", "CD", "Africa/Kinshasa", -4.3,
              15.3),
         "Kinshasa, CD"},
        // What the dialog offers of a 32-character label is taken as well;
        // numbered labels keep within 31 characters too, and count on.
        {City("Llanfair Pwllgwyngyll", "", "Anglesey", "", "Europe/London", 53.2, -4.2),
         "Llanfair Pwllgwyngyll, Angl (2)"},
        {City("Portland", "Oregon", "US", "", "America/Los_Angeles", 45.5, -122.7),
         "Portland, Oregon, US (3)"},
        // Control characters and commas never reach a label.
        {City("Sp\tring,\nfield", "", "Ex\x7fland", "", "Europe/Paris", 1, 1),
         "Sp ring field, Ex land"},
        // A long name is cut, never its comma and country.
        {City("Bangkok Krung Thep Mahanakhon Amon", "", "Thailand", "TH", "Asia/Bangkok", 13.7,
              100.5),
         "Bangkok Krung Thep Mahanakh, TH"},
        {City("Wolfeschlegelsteinhausenbergerdorff", "", "", "", "", 0, 0),
         "Wolfeschlegelsteinhausen, World"},
    };
    // The table isn't changed in this loop, so no case depends on the labels made before it.
    for (const Case& c : cases) {
        const QString label = UniqueCityLabel(c.city, table);
        SCOPED_TRACE(c.city.name.toStdString());
        EXPECT_EQ(label, QString::fromUtf8(c.label));
        EXPECT_LE(label.size(), kMaxAddedLabelLength);
        // A label must still give a name when read as a row, which is why cutting and cleaning may
        // not leave the part before the comma empty.
        EXPECT_FALSE(RowName(label).isEmpty());
        for (const QString& row : table.Rows())
            EXPECT_NE(label.toCaseFolded(), RowLabel(row).toString().toCaseFolded());
    }
}

TEST(AddedCityLabel, SameCityIsFoundByNamePlaceAndZone) {
    CityTable table = LoadBuiltInCities();
    QStringList rows = table.Rows();
    // Four decimals, as a written row holds them, while the city looked up has five. The match
    // therefore has to allow for rounding: -36.84853 against -36.8485.
    rows << FormatCityRow({"Auckland, New Zealand", 12, -36.8485, 174.7635, "Pacific/Auckland"});
    table.ReplaceRows(rows);
    const int auckland = table.Count() - 1;
    const int adelaide = FindCityRow(table, u"Adelaide, Australia");
    // A missing row would give -1, the same value as "not found", and the comparisons below would
    // then prove nothing.
    ASSERT_GE(adelaide, 0);

    EXPECT_EQ(FindSameCityRow(table, kAuckland), auckland);
    // A built-in row by its whole degrees.
    EXPECT_EQ(FindSameCityRow(table, City("Adelaide", "South Australia", "Australia", "AU",
                                          "Australia/Adelaide", -34.92866, 138.59863)),
              adelaide);
    // Elsewhere, or in another zone, it is another city.
    EXPECT_EQ(FindSameCityRow(table, City("Auckland", "", "New Zealand", "NZ", "Pacific/Auckland",
                                          -36.9, 174.76349)),
              -1);
    // Name and position agree with the built-in row and only the zone differs, which is enough to
    // make it another city.
    EXPECT_EQ(FindSameCityRow(table, City("Adelaide", "", "Australia", "AU", "Australia/Darwin",
                                          -34.92866, 138.59863)),
              -1);
    // The same name in another country, with another zone and position, so a shared name alone is
    // never a match.
    EXPECT_EQ(FindSameCityRow(table, City("Adelaide", "Eastern Cape", "South Africa", "ZA",
                                          "Africa/Johannesburg", -32.7, 26.3)),
              -1);
}

TEST(AddedCitiesFile, BesideTheSettingsFile) {
    EXPECT_EQ(AddedCitiesFile("/home/u/.config/zonaria/zonaria.ini"),
              "/home/u/.config/zonaria/added-cities.dat");
    // With no settings file there is no path for added cities either, and the empty path is one
    // that appending refuses.
    EXPECT_EQ(AddedCitiesFile(""), "");
}

// Appending keeps every line there byte for byte, in the file's own endings.
TEST(AddedCitiesFile, AppendKeepsEveryOtherLine) {
    const std::string longLine(100000, 'x');
    // A last line without an ending gets one before the new row: "a\r\nb" becomes
    // "a\r\nb\r\nROW\r\n". Bytes that aren't valid UTF-8 must pass through undecoded. The NUL case
    // gives its lengths, 11 and 15, because a plain literal would end at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"", "ROW\n"},
        {"a\n", "a\nROW\n"},
        {"a\r\nb", "a\r\nb\r\nROW\r\n"},
        {"a\rb\r", "a\rb\rROW\r"},
        {"\xe9t\xe9\n" + longLine + "\n\n  \t\n", "\xe9t\xe9\n" + longLine + "\n\n  \t\nROW\n"},
        {std::string("nul\0inside\n", 11), std::string("nul\0inside\nROW\n", 15)},
    };
    for (const auto& [before, after] : cases) {
        test::TempFolder dir;
        const std::string file = dir.File("added-cities.dat");
        // An empty start leaves the file uncreated, so the first case also checks that appending
        // makes it.
        if (!before.empty()) WriteBytes(file, before);
        ASSERT_TRUE(AppendRowToFile(file, "ROW"));
        EXPECT_EQ(ReadBytes(file), after);
    }
}

TEST(AddedCitiesFile, UnwritableFileOrFolderLosesNothing) {
    test::TempFolder dir;
    const std::string file = dir.File("added-cities.dat");
    WriteBytes(file, "kept\n");
    ::chmod(file.c_str(), 0444);
    // A refused append must report failure and leave the old content whole, not truncated.
    EXPECT_FALSE(AppendRowToFile(file, "ROW"));
    EXPECT_EQ(ReadBytes(file), "kept\n");

    // Its folder is a file: nothing can be made there.
    WriteBytes(dir.File("notafolder"), "x");
    EXPECT_FALSE(AppendRowToFile(dir.File("notafolder/added-cities.dat"), "ROW"));
    EXPECT_EQ(ReadBytes(dir.File("notafolder")), "x");
    EXPECT_FALSE(AppendRowToFile("", "ROW"));
}

// The table reads the added rows after its own, broken and very long ones as
// rows all the same.
TEST(AddedCitiesFile, TableReadsAddedRowsAfterItsOwn) {
    test::TempFolder dir;
    const std::string file = dir.File("added-cities.dat");
    const QString auckland =
        FormatCityRow({"Auckland, New Zealand", 12, -36.8485, 174.7635, "Pacific/Auckland"});
    // The byte order mark must not become part of the first label, and one file may mix CRLF and
    // LF endings. The last line is nothing but commas, which still counts as one row.
    WriteBytes(file, "\xef\xbb\xbf" + auckland.toStdString() + "\r\nbroken\n" +
                         std::string(200000, ',') + "\n");
    CityTable table = LoadBuiltInCities();
    const int before = table.Count();
    ASSERT_TRUE(AppendCityFile(table, QString::fromStdString(file)));
    // Stops here if rows are missing, since the lines below index up to the third added one.
    ASSERT_EQ(table.Count(), before + 3);
    EXPECT_EQ(table.Row(before), auckland);
    EXPECT_EQ(table.Row(before + 1), "broken");
    EXPECT_EQ(table.Row(before + 2).size(), 200000);
    EXPECT_EQ(FindCityRow(table, u"Auckland, New Zealand"), before);
    // Appending leaves the index of a built-in row as it was, so an index found earlier stays
    // valid.
    EXPECT_EQ(FindCityRow(table, u"Paris, France"),
              FindCityRow(LoadBuiltInCities(), u"Paris, France"));

    // A missing file is reported and adds no rows.
    EXPECT_FALSE(AppendCityFile(table, QString::fromStdString(dir.File("missing.dat"))));
    EXPECT_EQ(table.Count(), before + 3);
}

TEST(AddAtlasCity, WritesOnceAndTellsNamesakesApart) {
    test::TempFolder dir;
    const std::string file = dir.File("added-cities.dat");
    // The line already there sets the endings to CRLF, so the row added below must end in CRLF as
    // well.
    WriteBytes(file, "# mine\r\n");
    CityTable table = LoadBuiltInCities();
    const int builtIn = table.Count();

    // The date falls in Auckland's summer time, when clocks are at +13, so the +12 checked below
    // can't simply be the offset in force on that day.
    const AddedCity first = AddAtlasCity(table, kAuckland, file, kJanuary2026);
    EXPECT_EQ(first.label, "Auckland, New Zealand");
    EXPECT_TRUE(first.written);
    ASSERT_EQ(table.Count(), builtIn + 1);
    const QString row = table.Row(builtIn);
    // The row in the table and the line in the file are the same text, so the next start reads
    // back what this session shows.
    EXPECT_EQ(ReadBytes(file), "# mine\r\n" + row.toStdString() + "\r\n");
    // The zone's standard offset, not its summer one.
    EXPECT_DOUBLE_EQ(RowOffsetHours(row), 12.0);
    EXPECT_EQ(RowZoneId(row), u"Pacific/Auckland");

    // Again: the row there is taken, nothing written.
    const AddedCity again = AddAtlasCity(table, kAuckland, file, kJanuary2026);
    EXPECT_EQ(again.label, first.label);
    EXPECT_FALSE(again.written);
    EXPECT_EQ(table.Count(), builtIn + 1);

    // A built-in city is its row's label.
    EXPECT_EQ(
        AddAtlasCity(table,
                     City("Adelaide", "", "Australia", "AU", "Australia/Adelaide", -34.93, 138.6),
                     file, kJanuary2026)
            .label,
        "Adelaide, Australia");

    const AtlasCity other =
        City("Auckland", "Otago", "New Zealand", "NZ", "Pacific/Auckland", -45.9, 170.5);
    // Some nine degrees further south, so it isn't the row already there. "Auckland, New Zealand"
    // is taken, and with the region the label has 28 characters, which fits without a country
    // code.
    const AddedCity second = AddAtlasCity(table, other, file, kJanuary2026);
    EXPECT_EQ(second.label, "Auckland, Otago, New Zealand");
    // Two more than at the start, which also shows that neither the repeated Auckland nor the
    // built-in Adelaide added a row.
    EXPECT_EQ(table.Count(), builtIn + 2);

    // Half-hour and quarter-hour zones keep their offsets.
    const AddedCity kathmandu = AddAtlasCity(
        table, City("Kathmandu", "", "Nepal", "NP", "Asia/Kathmandu", 27.70169, 85.3206), file,
        kJanuary2026);
    EXPECT_DOUBLE_EQ(RowOffsetHours(table.Row(table.Count() - 1)), 5.75);
    EXPECT_EQ(kathmandu.label, "Kathmandu, Nepal");

    // Read back as the main window reads it.
    CityTable reread = LoadBuiltInCities();
    ASSERT_TRUE(AppendCityFile(reread, QString::fromStdString(file)));
    EXPECT_EQ(reread.Count(), table.Count() + 1);  // "# mine" as well
    // An index at or past the built-in count means the label was found among the rows read from
    // the file.
    for (const QString& label : {first.label, second.label, kathmandu.label})
        EXPECT_GE(FindCityRow(reread, label), builtIn) << label.toStdString();
}

TEST(AddAtlasCity, UnwritableFileAddsNothing) {
    test::TempFolder dir;
    const std::string file = dir.File("added-cities.dat");
    WriteBytes(file, "kept");
    ::chmod(file.c_str(), 0444);
    CityTable table = LoadBuiltInCities();
    const int before = table.Count();
    const AddedCity added = AddAtlasCity(table, kAuckland, file, kJanuary2026);
    // An empty label is how the caller learns of the failure. The table must stay unchanged too,
    // or it would show a city that is gone after the next start.
    EXPECT_TRUE(added.label.isEmpty());
    EXPECT_EQ(table.Count(), before);
    // The old line has no ending, so this also catches a line break added before the write of the
    // row failed.
    EXPECT_EQ(ReadBytes(file), "kept");
    EXPECT_TRUE(AddAtlasCity(table, kAuckland, "", kJanuary2026).label.isEmpty());
}

}  // namespace
}  // namespace zn
