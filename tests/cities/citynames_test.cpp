// The names the user reads for the table's cities: the atlas's catalogues
// read (hostile ones refused), the languages tried for a locale, the
// built-in rows' twins, and the starter cities' names in German, Japanese
// and English from a pinned fixture of catalogues.
#include "cities/citynames.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "cities/citylist.h"
#include "cities/citytable.h"
#include "tests/support/atlas_names.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A table row in the built-in layout.
QString Row(const char* label, int lonEast, int lat) {
    char row[128];
    std::snprintf(row, sizeof row, "%-33s%5s %4d    %3d     %2d", label, "+0.0", lonEast, lat, 0);
    return QString::fromUtf8(row);
}

class Catalogs : public ::testing::Test {
protected:
    test::TempFolder dir_;
    QString folder_ = Q(dir_.Path().string());
    QString Path(const char* language) const { return AtlasCatalogPath(folder_, language); }
    void SetUp() override { ASSERT_TRUE(test::WriteStarterNames(folder_)); }
};

TEST(CatalogKeyHash, IsGettexts) {
    EXPECT_EQ(CatalogKeyHash(""), 0u);
    EXPECT_EQ(CatalogKeyHash("DE"), 1157u);
    EXPECT_EQ(CatalogKeyHash("US.IL"), 5923548u);
    EXPECT_EQ(CatalogKeyHash("524901"), 59079729u);
    EXPECT_EQ(CatalogKeyHash("Zürich long key 12345678"), 249155976u);  // past 28 bits
}

// Found through the hash table and, where there is none, the sorted keys;
// in either byte order.
TEST_F(Catalogs, ReadsKeysAndTextsInEitherByteOrderWithOrWithoutHashTable) {
    test::CatalogEntries entries = test::StarterNames().at("de");
    for (const bool bigEndian : {false, true})
        for (const bool hashed : {false, true}) {
            ASSERT_TRUE(
                test::WriteCatalog(folder_, "xx", test::CatalogBytes(entries, bigEndian, hashed)));
            const NameCatalog catalog = NameCatalog::Read(Path("xx"));
            ASSERT_EQ(catalog.Count(), int(entries.size())) << bigEndian << hashed;
            for (const auto& [key, text] : entries)
                EXPECT_EQ(catalog.Find(QByteArrayView(key.data(), key.size())),
                          QByteArrayView(text.data(), text.size()))
                    << key << " " << bigEndian << hashed;
            for (const char* missing : {"nothing", "", "5249010", "52490"})
                EXPECT_TRUE(catalog.Find(missing).isEmpty()) << missing << " " << hashed;
        }
    EXPECT_EQ(QString::fromUtf8(NameCatalog::Read(Path("de")).Find("EG")), u"Ägypten");
}

TEST_F(Catalogs, RefusesFilesThatAreNoCatalogueAndStringsOutsideTheFile) {
    const QByteArray good = test::CatalogBytes({{"1", "a"}, {"2", "b"}});
    const auto with = [&good](qsizetype at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    } const refused[] = {
        {"empty", QByteArray()},
        {"a header cut short", good.left(20)},
        {"another magic number", with(0, 0x12345678)},
        {"more entries than bytes", with(8, 0x7fffffff)},
        {"keys' table past the end", with(12, quint32(good.size()))},
    };
    for (const Case& c : refused) {
        ASSERT_TRUE(test::WriteCatalog(folder_, "xx", c.bytes));
        EXPECT_TRUE(NameCatalog::Read(Path("xx")).IsEmpty()) << c.name;
    }
    EXPECT_TRUE(NameCatalog::Read(Path("nowhere")).IsEmpty());
    EXPECT_TRUE(NameCatalog::Read(folder_).IsEmpty());  // a folder
    // A string placed outside the file reads as empty; the others as ever.
    const Case broken[] = {
        {"the first key past the end", with(28 + 4, quint32(good.size()))},
        {"the first text running past the end", with(28 + 16, 1000)},
    };
    for (const Case& c : broken) {
        ASSERT_TRUE(test::WriteCatalog(folder_, "xx", c.bytes));
        const NameCatalog catalog = NameCatalog::Read(Path("xx"));
        ASSERT_EQ(catalog.Count(), 2) << c.name;
        EXPECT_TRUE(catalog.Find("1").isEmpty()) << c.name;
        EXPECT_EQ(catalog.Find("2"), "b") << c.name;
    }
    // A hash table past the end, or one without an empty slot, is passed
    // over or ends its round.
    for (const QByteArray& bytes : {with(24, quint32(good.size())), with(20, 0x40000000)}) {
        ASSERT_TRUE(test::WriteCatalog(folder_, "xx", bytes));
        EXPECT_EQ(NameCatalog::Read(Path("xx")).Find("2"), "b");
    }
    QByteArray full = good;
    for (qsizetype at = 28 + 2 * 16; at < 28 + 2 * 16 + 7 * 4; at += 4)
        qToLittleEndian(1u, full.data() + at);
    ASSERT_TRUE(test::WriteCatalog(folder_, "xx", full));
    EXPECT_TRUE(NameCatalog::Read(Path("xx")).Find("2").isEmpty());
    ASSERT_TRUE(test::WriteCatalog(folder_, "xx", good.left(good.size() - 1)));  // cut
    EXPECT_TRUE(NameCatalog::Read(Path("xx")).Text(1).isEmpty());
}

TEST_F(Catalogs, ListsTheLanguagesThatHaveOne) {
    EXPECT_EQ(AtlasCatalogLanguages(folder_), QStringList({"de", "en", "ja"}));
    EXPECT_TRUE(AtlasCatalogLanguages(folder_ + "/none").isEmpty());
}

TEST(AtlasLanguages, AreTheLocalesLanguagesThenTheirBareLanguage) {
    struct Case {
        const char* locale;
        const char* particular;
        const char* bare;
    } const cases[] = {{"de_DE", "de_DE", "de"},
                       {"pt_BR", "pt_BR", "pt"},
                       {"zh_CN", "zh_CN", "zh"},
                       {"ja_JP", "ja_JP", "ja"}};
    for (const Case& c : cases) {
        const QStringList languages = AtlasLanguagesFor(QLocale(c.locale));
        EXPECT_GE(languages.indexOf(c.particular), 0) << c.locale;
        EXPECT_GT(languages.indexOf(c.bare), languages.indexOf(c.particular)) << c.locale;
        EXPECT_EQ(languages.indexOf(c.bare), languages.size() - 1) << c.locale;
    }
}

// Every twin is a built-in row's, by label and place, looked up as sorted;
// every built-in row has one but the four the atlas lacks.
TEST(BuiltInTwins, AreTheBuiltInRowsOwn) {
    const auto twins = BuiltInTwins();
    EXPECT_TRUE(std::is_sorted(twins.begin(), twins.end(), [](const auto& a, const auto& b) {
        return QStringView(a.label) < QStringView(b.label);
    }));
    const CityTable table = LoadBuiltInCities();
    QStringList without;
    for (const QString& row : table.Rows())
        if (!TwinOfRow(row)) without << RowLabel(row).toString();
    EXPECT_EQ(without, QStringList({"Curacao, Netherland Antilles", "Georgetown, Ascension Is.",
                                    "Port Stanley, Falkland Is.", "Singapore, Singapore"}));
    EXPECT_EQ(int(twins.size()), table.Count() - int(without.size()));
    // A city file's row of another place under a built-in label has none.
    EXPECT_EQ(TwinOfRow(Row("Paris, France", 2, 48))->id, 2988507u);
    EXPECT_EQ(TwinOfRow(Row("Paris, France", -95, 33)), nullptr);
    EXPECT_EQ(TwinOfRow(Row("Paris, Texas", 2, 48)), nullptr);
}

struct Shown {
    const char* language;
    std::vector<const char*> names;  // the world view's starter cities, in list order
    std::vector<std::pair<const char*, const char*>> labels;  // row label -> list text
};

// The starter cities as the map and the lists show them. A name the user's
// catalogue lacks comes from the English one, else the row; a country or
// region it lacks is the row's own, and English ones are never taken for
// them: the rows name them in English already.
TEST_F(Catalogs, StarterCitiesInTheUsersLanguage) {
    const Shown cases[] = {
        {"de",
         {"Honolulu", "Los Angeles", "New York City", "Rio de Janeiro", "London", "Kairo", "Moskau",
          "Johannesburg", "Neu-Delhi", "Singapore", "Tokio", "Sydney"},
         {{"Moscow, Russia", "Moskau, Russland"},
          {"Los Angeles, California", "Los Angeles, Kalifornien"},
          {"Johannesburg, South Africa", "Johannesburg, Republik Südafrika"},
          {"Saint Louis, Missouri", "St. Louis, Missouri"},
          {"Asuncion, Paraguay", "Asunción, Paraguay"},
          {"Singapore, Singapore", "Singapore, Singapore"},
          {"Berlin, Germany", "Berlin, Germany"}}},
        {"ja",
         {"ホノルル", "ロサンゼルス", "ニューヨーク", "リオデジャネイロ", "ロンドン", "カイロ",
          "モスクワ", "ヨハネスブルグ", "ニューデリー", "Singapore", "東京都", "シドニー"},
         {{"Moscow, Russia", "モスクワ, ロシア"},
          {"Tokyo, Japan", "東京都, 日本"},
          {"Saint Louis, Missouri", "St Louis, Missouri"},
          {"Asuncion, Paraguay", "アスンシオン, パラグアイ共和国"}}},
        {"en",
         {"Honolulu", "Los Angeles", "New York", "Rio de Janeiro", "London", "Cairo", "Moscow",
          "Johannesburg", "New Delhi", "Singapore", "Tokyo", "Sydney"},
         {{"Moscow, Russia", "Moscow, Russia"},
          {"Asuncion, Paraguay", "Asunción, Paraguay"},
          {"Saint Louis, Missouri", "St Louis, Missouri"}}},
    };
    const CityTable table = LoadBuiltInCities();
    const std::vector<std::string> starters = {
        "Honolulu, Hawaii",   "Los Angeles, California",
        "New York, New York", "Rio de Janeiro, Brazil",
        "London, England",    "Cairo, Egypt",
        "Moscow, Russia",     "Johannesburg, South Africa",
        "New Delhi, India",   "Singapore, Singapore",
        "Tokyo, Japan",       "Sydney, Australia",
    };
    for (const Shown& c : cases) {
        const CityNames names(AtlasNames(folder_, {c.language}));
        TCitySlots citySlots;
        ResolveCityList(
            table, [&](int n) { return n <= int(starters.size()) ? starters[size_t(n - 1)] : ""; },
            citySlots, &names);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(citySlots[i].Name, QString::fromUtf8(c.names[i])) << c.language << " " << i;
        EXPECT_TRUE(citySlots[c.names.size()].Name.isEmpty());
        for (const auto& [label, shown] : c.labels) {
            const QString row = table.Row(FindCityRow(table, QString::fromUtf8(label)));
            EXPECT_EQ(names.ShownLabel(row, QString::fromUtf8(label)), QString::fromUtf8(shown))
                << c.language << " " << label;
        }
    }
    // Without catalogues, or none of the language, the rows' own.
    for (const CityNames& none : {CityNames(), CityNames(AtlasNames(folder_ + "/none", {"de"}))}) {
        const QString row = table.Row(FindCityRow(table, u"Asuncion, Paraguay"));
        EXPECT_EQ(none.ShownName(row), u"Asuncion");
        EXPECT_EQ(none.ShownLabel(row, QStringLiteral("Asuncion, Paraguay")),
                  u"Asuncion, Paraguay");
    }
}

}  // namespace
}  // namespace zn
