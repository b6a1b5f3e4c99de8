#include "cities/atlas.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <stop_token>

#include "cities/atlasnames.h"
#include "cities/citylist.h"
#include "cities/citynames.h"
#include "cities/citysearch.h"
#include "cities/cityzone.h"

namespace zn {
namespace {

// The system's atlas, read once for all the tests (dev.sh installs it).
class SystemAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas_ = new Atlas(Atlas::LoadSystem()); }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    static const AtlasCity* FindCity(const QString& name, const QString& countryCode) {
        const auto& cities = atlas_->Cities();
        const auto found = std::find_if(cities.begin(), cities.end(), [&](const AtlasCity& c) {
            return (c.name == name || c.englishName == name) && c.countryCode == countryCode;
        });
        return found == cities.end() ? nullptr : &*found;
    }
    static Atlas* atlas_;
};
Atlas* SystemAtlas::atlas_ = nullptr;

TEST_F(SystemAtlas, LoadsTheWorldsCities) {
    ASSERT_TRUE(atlas_->IsAvailable()) << atlas_->Problem().toStdString();
    EXPECT_EQ(atlas_->Problem(), QString());
    EXPECT_GT(atlas_->Cities().size(), 20000u);
    const AtlasCity* auckland = FindCity(QStringLiteral("Auckland"), QStringLiteral("NZ"));
    ASSERT_NE(auckland, nullptr);
    EXPECT_EQ(auckland->zoneId, QStringLiteral("Pacific/Auckland"));
    EXPECT_EQ(auckland->country, QStringLiteral("New Zealand"));
    EXPECT_NEAR(auckland->latitude, -36.85, 0.1);
    EXPECT_NEAR(auckland->longitude, 174.76, 0.1);
    EXPECT_GT(auckland->population, 400000u);
    for (const AtlasCity& city : atlas_->Cities()) {
        ASSERT_FALSE(city.name.isEmpty());
        ASSERT_TRUE(city.latitude >= -90 && city.latitude <= 90) << city.name.toStdString();
        ASSERT_TRUE(city.longitude >= -180 && city.longitude <= 180) << city.name.toStdString();
    }
}

TEST_F(SystemAtlas, EveryZoneNameOpensAValidZone) {
    QSet<QString> zoneIds;
    for (const AtlasCity& city : atlas_->Cities()) zoneIds.insert(city.zoneId);
    ASSERT_GT(zoneIds.size(), 300);
    for (const QString& id : zoneIds) {
        const CityZone zone = CityZone::Find(id);
        EXPECT_TRUE(zone.IsValid()) << id.toStdString();
    }
}

TEST_F(SystemAtlas, SearchFindsAtlasCitiesWithAccentsFolded) {
    const CityTable table;
    const CitySearch search(table, *atlas_);
    struct Case {
        const char16_t* text;
        const char16_t* first;
    } const cases[] = {
        {u"auckland", u"Auckland"}, {u"sao paulo", u"São Paulo"}, {u"São Paulo", u"São Paulo"},
        {u"zürich", u"Zurich"},  // the atlas writes it without its mark
        {u"ZURICH", u"Zurich"},
    };
    for (const Case& c : cases) {
        const std::vector<CitySearchHit> hits = search.Find(QStringView(c.text));
        ASSERT_FALSE(hits.empty()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(hits[0].text.startsWith(QString::fromUtf16(c.first)))
            << hits[0].text.toStdString();
        EXPECT_EQ(hits[0].source, CitySearchHit::Source::Atlas);
    }
}

// The built-in rows' twins are the atlas's cities of their places, whatever
// the version of its data: a city's number is its lasting key there.
TEST_F(SystemAtlas, BuiltInTwinsAreItsCitiesNearTheirRows) {
    QHash<quint32, const AtlasCity*> byId;
    for (const AtlasCity& city : atlas_->Cities()) byId.insert(city.id, &city);
    for (const BuiltInTwin& twin : BuiltInTwins()) {
        const std::string label = QString::fromUtf16(twin.label).toStdString();
        const AtlasCity* city = byId.value(twin.id);
        ASSERT_NE(city, nullptr) << label;
        // Lima's row is two degrees off.
        EXPECT_LE(std::fabs(city->latitude - twin.latitude), 2.5) << label;
        const double east = std::fabs(city->longitude - twin.longitudeEast);
        EXPECT_LE(std::min(east, 360 - east), 2.5) << label;
        EXPECT_TRUE(QByteArray(twin.partKey).startsWith(city->countryCode.toUtf8())) << label;
    }
}

// In an English session a city is found by its names in other languages: a
// built-in row through its twin, the atlas's city with its country.
TEST_F(SystemAtlas, FindsCitiesByTheirNamesInOtherLanguages) {
    const CityTable table = LoadBuiltInCities();
    const CitySearch search(table, *atlas_);
    struct Case {
        const char16_t* text;
        const char16_t* first;
    } const cases[] = {
        {u"Köln", u"Cologne, Germany"}, {u"München", u"Munich, Germany"},
        {u"Wien", u"Vienna, Austria"},  {u"Bombay", u"Mumbai, India"},
        {u"Moskau", u"Moscow, Russia"}, {u"東京", u"Tokyo, Japan"},
    };
    for (const Case& c : cases) {
        const std::vector<CitySearchHit> hits = search.Find(QStringView(c.text));
        ASSERT_FALSE(hits.empty()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(hits[0].text, QString::fromUtf16(c.first)) << hits[0].text.toStdString();
    }
}

// The system's catalogues name the starter cities in German and Japanese.
TEST(SystemAtlasNames, NameCitiesInTheUsersLanguage) {
    const CityTable table = LoadBuiltInCities();
    const QString moscow = table.Row(FindCityRow(table, u"Moscow, Russia"));
    const QString tokyo = table.Row(FindCityRow(table, u"Tokyo, Japan"));
    const CityNames german(AtlasNames(SystemAtlasNameFolder(), {QStringLiteral("de")}));
    EXPECT_EQ(german.ShownName(moscow), u"Moskau");
    EXPECT_EQ(german.ShownLabel(moscow, QStringLiteral("Moscow, Russia")), u"Moskau, Russland");
    const CityNames japanese(AtlasNames(SystemAtlasNameFolder(), {QStringLiteral("ja")}));
    EXPECT_TRUE(japanese.ShownName(tokyo).startsWith(u"東京"))
        << japanese.ShownName(tokyo).toStdString();
    EXPECT_EQ(japanese.ShownName(moscow), u"モスクワ");
}

TEST(Atlas, MissingOrWrongLibraryGivesAnEmptyAtlasWithAReason) {
    struct Case {
        const char* library;
        const char* problem;
    } const cases[] = {
        {"libzonaria-no-such-atlas.so.0", "the world atlas library is not installed"},
        {"libc.so.6", "the world atlas library is not a usable version"},
    };
    for (const Case& c : cases) {
        const Atlas atlas = Atlas::LoadLibrary(c.library);
        EXPECT_FALSE(atlas.IsAvailable()) << c.library;
        EXPECT_TRUE(atlas.Cities().empty()) << c.library;
        EXPECT_EQ(atlas.Problem(), QString::fromLatin1(c.problem)) << c.library;
    }
}

// The program's end does not wait for a whole read.
TEST(Atlas, AStoppedLoadEndsEmptyWithoutAReason) {
    std::stop_source stop;
    stop.request_stop();
    const Atlas atlas = Atlas::LoadSystem(stop.get_token());
    EXPECT_FALSE(atlas.IsAvailable());
    EXPECT_EQ(atlas.Problem(), QString());
}

TEST(Atlas, EmptyOrGivenCities) {
    EXPECT_FALSE(Atlas().IsAvailable());
    EXPECT_EQ(Atlas().Problem(), QString());
    AtlasCity city;
    city.name = QStringLiteral("Somewhere");
    const Atlas atlas(std::vector<AtlasCity>{city});
    EXPECT_TRUE(atlas.IsAvailable());
    ASSERT_EQ(atlas.Cities().size(), 1u);
    EXPECT_EQ(atlas.Cities()[0].name, QStringLiteral("Somewhere"));
}

// Old zone names kept as links in the database open the zone they stand for,
// with its exact offsets.
TEST(CityZoneLinks, OldNamesOpenTheirZones) {
    struct Case {
        const char* oldId;
        const char* zoneId;
        const char* atUtc;  // an instant and the zone's offset then
        int offsetSeconds;
    } const cases[] = {
        {"Europe/Kiev", "Europe/Kyiv", "2024-07-01T00:00:00Z", 3 * 3600},
        {"Europe/Kiev", "Europe/Kyiv", "2024-01-01T00:00:00Z", 2 * 3600},
        {"Asia/Calcutta", "Asia/Kolkata", "2024-01-01T00:00:00Z", 5 * 3600 + 1800},
        {"Asia/Katmandu", "Asia/Kathmandu", "2024-01-01T00:00:00Z", 5 * 3600 + 2700},
        {"Asia/Saigon", "Asia/Ho_Chi_Minh", "2024-01-01T00:00:00Z", 7 * 3600},
        {"Asia/Rangoon", "Asia/Yangon", "2024-01-01T00:00:00Z", 6 * 3600 + 1800},
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires", "2024-01-01T00:00:00Z",
         -3 * 3600},
        {"Pacific/Auckland", "Pacific/Auckland", "2024-01-01T00:00:00Z", 13 * 3600},
    };
    for (const Case& c : cases) {
        const CityZone zone = CityZone::Find(QString::fromLatin1(c.oldId));
        ASSERT_TRUE(zone.IsValid()) << c.oldId;
        EXPECT_EQ(zone.Id(), QByteArray(c.zoneId)) << c.oldId;
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(c.atUtc), Qt::ISODate);
        EXPECT_EQ(zone.OffsetSecondsAt(at.toMSecsSinceEpoch()), c.offsetSeconds) << c.oldId;
    }
}

TEST(CityZoneLinks, NamesOutsideTheDatabaseOpenNothing) {
    for (const char* id : {"Europe/Atlantis", "Europe/../../../etc/passwd", "../etc/passwd",
                           "Europe/Kiev/../Kyiv", "posixrules", "Etc", "Europe"})
        EXPECT_FALSE(CityZone::Find(QString::fromLatin1(id)).IsValid()) << id;
}

}  // namespace
}  // namespace zn
