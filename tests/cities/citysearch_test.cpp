#include "cities/citysearch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zn {
namespace {

using Source = CitySearchHit::Source;

// A table row in the built-in layout.
QString Row(const char* label, int lonEast, int lat) {
    char row[128];
    std::snprintf(row, sizeof row, "%-33s%5s %4d    %3d     %2d", label, "+0.0", lonEast, lat, 0);
    return QString::fromUtf8(row);
}

AtlasCity City(const char* name, quint32 population, double lat = 0, double lon = 0,
               const char* region = "", const char* country = "Nowhere") {
    AtlasCity city;
    city.name = QString::fromUtf8(name);
    city.region = QString::fromUtf8(region);
    city.country = QString::fromUtf8(country);
    city.latitude = lat;
    city.longitude = lon;
    city.population = population;
    return city;
}

// What a search lists, one hit a line: "T:label" or "A:text".
std::string Listed(const std::vector<CitySearchHit>& hits) {
    std::string listed;
    for (const CitySearchHit& hit : hits) {
        if (!listed.empty()) listed += " | ";
        listed += (hit.source == Source::Table ? "T:" : "A:") + hit.text.toStdString();
    }
    return listed;
}

TEST(FoldForSearch, FoldsCaseAccentsAndLettersWithoutDecomposition) {
    struct Case {
        const char16_t* text;
        const char16_t* folded;
    } const cases[] = {
        {u"São Paulo", u"sao paulo"},
        {u"ZÜRICH", u"zurich"},
        {u"Zürich", u"zurich"},
        {u"Straße", u"strasse"},
        {u"STRAẞE", u"strasse"},
        {u"København", u"kobenhavn"},
        {u"Łódź", u"lodz"},
        {u"Ærøskøbing", u"aeroskobing"},
        {u"Œuvre", u"oeuvre"},
        {u"Đà Nẵng", u"da nang"},
        {u"Diyarbakır", u"diyarbakir"},
        {u"İstanbul", u"istanbul"},
        {u"Þórshöfn", u"thorshofn"},
        {u"Reykjavík", u"reykjavik"},
        {u"ﬁnland", u"finland"},    // compatibility ligature
        {u"Ｔｏｋｙｏ", u"tokyo"},  // full-width letters
        {u"Αθήνα", u"αθηνα"},       // Greek keeps its letters
        {u"東京", u"東京"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldForSearch(QStringView(c.text)), QString::fromUtf16(c.folded))
            << QString::fromUtf16(c.text).toStdString();
}

class CitySearchFixture : public ::testing::Test {
protected:
    CityTable table_{QStringList{
        Row("Auckland, New Zealand", 174, -36),
        Row("Zurich, Switzerland", 8, 47),
        Row("Portland, Oregon", -122, 45),
        Row("Sao Paulo, Brazil", -47, -24),
        Row("New York, New York", -74, 40),
    }};
    Atlas atlas_{std::vector<AtlasCity>{
        City("Zürich", 341730, 47.37, 8.55, "Zurich", "Switzerland"),             // 0: table's twin
        City("São Paulo", 10021295, -23.55, -46.64, "São Paulo", "Brazil"),       // 1: table's twin
        City("Portland", 66194, 43.66, -70.26, "Maine", "United States"),         // 2
        City("Portland", 632309, 45.52, -122.68, "Oregon", "United States"),      // 3: twin
        City("Newcastle", 192382, 54.97, -1.61, "England", "United Kingdom"),     // 4
        City("Newark", 281944, 40.74, -74.17, "New Jersey", "United States"),     // 5
        City("Saint-Denis", 77000, 48.94, 2.36, "Île-de-France", "France"),       // 6
        City("Sankt Gallen", 70572, 47.42, 9.37, "Saint Gallen", "Switzerland"),  // 7
        City("Aucklandia", 1000, 10, 10, "", "Nowhere"),                          // 8
        City("Zurich", 5000, -10, -10, "Far", "Elsewhere"),    // 9: no twin (far)
        City("Aucklandville", 900000, 20, 20, "", "Nowhere"),  // 10
    }};
    CitySearch search_{table_, atlas_};
    // The same with the atlas indexed ahead, as the settings dialog has it.
    AtlasSearchIndex atlasIndex_{atlas_};
    CitySearch indexedAhead_{table_, atlasIndex_};
};

TEST_F(CitySearchFixture, RanksTableFirstThenExactPrefixWordPrefixAndPopulation) {
    struct Case {
        const char16_t* text;
        const char* listed;
    } const cases[] = {
        // The table's exact name; the twin in the atlas is dropped; a far
        // namesake stays, told apart by region and country.
        {u"zurich", "T:Zurich, Switzerland | A:Zurich, Far, Elsewhere"},
        {u"ZÜRICH", "T:Zurich, Switzerland | A:Zurich, Far, Elsewhere"},
        {u"  sao paulo ", "T:Sao Paulo, Brazil"},
        {u"São\tPaulo", "T:Sao Paulo, Brazil"},
        // Prefix matches in the atlas: more populous first, each with its
        // country.
        {u"auck", "T:Auckland, New Zealand | A:Aucklandville, Nowhere | A:Aucklandia, Nowhere"},
        // Exact before prefix before word prefix in the table (Auckland's
        // label has "New Zealand"), then in the atlas.
        {u"new",
         "T:New York, New York | T:Auckland, New Zealand | A:Newark, United States | "
         "A:Newcastle, United Kingdom"},
        // Word prefix: a word of the name starts with the text, not its middle.
        {u"gallen", "A:Sankt Gallen, Switzerland"},
        {u"denis", "A:Saint-Denis, France"},
        {u"allen", ""},
        // The Oregon twin goes, Maine's Portland shares the table's name.
        {u"portland", "T:Portland, Oregon | A:Portland, Maine, United States"},
        // The whole label matches too.
        {u"portland, oregon", "T:Portland, Oregon"},
        {u"xyz", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Listed(search_.Find(QStringView(c.text))), c.listed)
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(Listed(indexedAhead_.Find(QStringView(c.text))), c.listed)
            << QString::fromUtf16(c.text).toStdString();
    }
}

// Before the atlas is in, the table's rows are found as they are with it.
TEST_F(CitySearchFixture, TableAloneFindsItsRowsOnly) {
    const CitySearch tableAlone(table_);
    EXPECT_EQ(Listed(tableAlone.Find(u"zurich")), "T:Zurich, Switzerland");
    EXPECT_EQ(Listed(tableAlone.Find(u"new")), "T:New York, New York | T:Auckland, New Zealand");
    EXPECT_EQ(Listed(tableAlone.Find(u"gallen")), "");
}

TEST_F(CitySearchFixture, HitsNameTheirRowOrAtlasCity) {
    const std::vector<CitySearchHit> hits = search_.Find(u"portland");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].source, Source::Table);
    EXPECT_EQ(hits[0].index, 2);
    EXPECT_EQ(hits[1].source, Source::Atlas);
    EXPECT_EQ(hits[1].index, 2);
}

TEST_F(CitySearchFixture, BlankControlAndHugeTextsGiveNoHits) {
    const QString huge(10000, u'a');
    const QString hugeAfterName = QStringLiteral("Auckland") + QString(10000, u' ') + u'x';
    for (const QString& text :
         {QString(), QStringLiteral("   "), QStringLiteral("\t\n\r"),
          QStringLiteral("\x01\x02\x1f"), QString(QChar(0x0301)), huge, hugeAfterName})
        EXPECT_EQ(Listed(search_.Find(text)), "") << text.size();
}

TEST_F(CitySearchFixture, LimitKeepsTheBestHits) {
    EXPECT_EQ(Listed(search_.Find(u"auck", 2)),
              "T:Auckland, New Zealand | A:Aucklandville, Nowhere");
    EXPECT_TRUE(search_.Find(u"auck", 0).empty());
    EXPECT_TRUE(search_.Find(u"auck", -1).empty());
}

TEST_F(CitySearchFixture, IndexIsBuiltOnFirstFindOnly) {
    EXPECT_EQ(search_.IndexBytes(), 0u);
    search_.Find(u"a");
    const std::size_t bytes = search_.IndexBytes();
    EXPECT_GT(bytes, 0u);
    search_.Find(u"b");
    EXPECT_EQ(search_.IndexBytes(), bytes);
}

// A row is found by every name of its twin in the atlas, and listed as the
// row; the atlas city itself is not listed beside it.
TEST(CitySearch, FindsARowByItsTwinsNamesInEveryLanguage) {
    AtlasCity munich = City("München", 1260391, 48.14, 11.58, "Bayern", "Deutschland");
    munich.englishName = QStringLiteral("Munich");
    munich.otherNames = QStringLiteral("Monaco di Baviera\nミュンヘン\n");
    const CityTable table(QStringList{Row("Munich, Germany", 11, 48)});
    const Atlas atlas(std::vector<AtlasCity>{munich});
    const CitySearch search(table, atlas);
    for (const char16_t* text :
         {u"munich", u"munchen", u"München", u"monaco", u"baviera", u"ミュンヘン"})
        EXPECT_EQ(Listed(search.Find(QStringView(text))), "T:Munich, Germany")
            << QString::fromUtf16(text).toStdString();
}

// An atlas city without a twin is found by its names in every language, and
// listed with its country; with its region too where its name repeats.
TEST(CitySearch, FindsAtlasCitiesByNamesInOtherLanguagesWithCountryAndRegion) {
    AtlasCity cologne = City("Cologne", 1075935, 50.93, 6.95, "North Rhine-Westphalia", "Germany");
    cologne.otherNames = QStringLiteral("Köln\nColonia\n");
    AtlasCity mumbai = City("Mumbai", 12691836, 19.07, 72.88, "Maharashtra", "India");
    mumbai.otherNames = QStringLiteral("Bombay\n");
    const Atlas atlas(std::vector<AtlasCity>{
        cologne,
        mumbai,
        City("Springfield", 116565, 39.80, -89.64, "Illinois", "United States"),
        City("Springfield", 169176, 37.22, -93.30, "Missouri", "United States"),
        City("Springfield Gardens", 1000, 40.66, -73.76, "New York", "United States"),
    });
    const CityTable table;
    const CitySearch search(table, atlas);
    struct Case {
        const char16_t* text;
        const char* listed;
    } const cases[] = {
        {u"Köln", "A:Cologne, Germany"},
        {u"koln", "A:Cologne, Germany"},
        {u"colonia", "A:Cologne, Germany"},
        {u"Bombay", "A:Mumbai, India"},
        {u"springfield",
         "A:Springfield, Missouri, United States | A:Springfield, Illinois, United States | "
         "A:Springfield Gardens, United States"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(search.Find(QStringView(c.text))), c.listed)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(CitySearch, EmptyTableAndAtlasFindNothing) {
    const CityTable table;
    const Atlas atlas;
    EXPECT_TRUE(CitySearch(table, atlas).Find(u"a").empty());
}

}  // namespace
}  // namespace zn
