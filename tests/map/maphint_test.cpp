#include "map/maphint.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zn {
namespace {

TCityData City(const char* name, int x, int y) {
    TCityData c;
    c.Name = QString::fromLatin1(name);
    c.MapX = x;
    c.MapY = y;
    c.TimeText = QStringLiteral("12:00 Friday");
    return c;
}

TEST(MapHintText, HitsWithinSevenPixelsInBothDirections) {
    TCitySlots cities{};
    cities[0] = City("Paris", 100, 50);
    const struct {
        int x, y;
        bool hit;
    } cases[] = {
        {100, 50, true},  {93, 43, true},   {107, 57, true},  {93, 57, true},  {92, 50, false},
        {108, 50, false}, {100, 42, false}, {100, 58, false}, {92, 42, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapHintText(cities, c.x, c.y),
                  c.hit ? QStringLiteral("Paris: 12:00 Friday") : QString())
            << c.x << "," << c.y;
    }
}

TEST(MapHintText, FirstSlotInOrderWins) {
    TCitySlots cities{};
    cities[0] = City("Far", 10, 10);
    cities[1] = City("Bern", 104, 50);
    cities[2] = City("Paris", 100, 50);
    EXPECT_EQ(MapHintText(cities, 101, 50), QStringLiteral("Bern: 12:00 Friday"));
}

TEST(MapHintText, NonPositiveRowEndsTheWalk) {
    for (const int endRow : {0, -3}) {
        TCitySlots cities{};
        cities[0] = City("Oslo", 30, endRow);
        cities[1] = City("Paris", 100, 50);
        EXPECT_EQ(MapHintText(cities, 100, 50), QString()) << endRow;
    }
    // A city on row 0 itself gives no hint either: the walk ends before testing it.
    TCitySlots cities{};
    cities[0] = City("Nord", 30, 0);
    EXPECT_EQ(MapHintText(cities, 30, 0), QString());
}

TEST(MapHintText, WalkReachesTheLastSlotAndEmptyListGivesNothing) {
    TCitySlots cities{};
    EXPECT_EQ(MapHintText(cities, 0, 0), QString());
    for (int i = 0; i < kCitySlotCount; ++i) cities[i] = City("X", 300, 150);
    cities[kCitySlotCount - 1] = City("Last", 20, 20);
    EXPECT_EQ(MapHintText(cities, 20, 20), QStringLiteral("Last: 12:00 Friday"));
}

TEST(MapHintState, SetsTheHintOnlyWhenItsTextChanges) {
    MapHintState state;
    EXPECT_EQ(state.LastMapHint(), QString());
    EXPECT_FALSE(state.Update(QString()).has_value());  // empty at start: nothing to do

    auto change = state.Update(QStringLiteral("Paris: 12:00"));
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->Hint, QStringLiteral("Paris: 12:00"));
    EXPECT_TRUE(change->ShowHint);
    EXPECT_FALSE(state.Update(QStringLiteral("Paris: 12:00")).has_value());  // same city

    change = state.Update(QString());  // moved off all cities
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->Hint, QString());
    EXPECT_FALSE(change->ShowHint);
    EXPECT_EQ(state.LastMapHint(), QString());
    EXPECT_FALSE(state.Update(QString()).has_value());
}

// The tool tip is markup (so Qt keeps it on one line), but shows the hint as
// it is: a name that looks like markup stays text, and no width wraps it.
TEST(MapHintToolTip, ShowsTheHintAsPlainTextOnOneLine) {
    const QString longName = QStringLiteral("Llanfairpwllgwyngyll ").repeated(4);
    const QString hints[] = {
        QStringLiteral("London: 13:00 Sunday, 21 June 2026"),
        QStringLiteral("<b>Bold</b> & \"Co\" <img src='x.png'>: 13:00 Sunday, 21 June 2026"),
        longName + QStringLiteral(": 1:00 PM Wednesday, September 30, 2026"),
    };
    for (const QString& hint : hints) {
        SCOPED_TRACE(hint.toStdString());
        const QString tip = MapHintToolTip(hint);
        ASSERT_TRUE(Qt::mightBeRichText(tip));
        QTextDocument doc;
        doc.setHtml(tip);
        doc.setTextWidth(40);  // far narrower than the text
        EXPECT_EQ(doc.toPlainText(), hint);
        EXPECT_EQ(doc.blockCount(), 1);
        doc.size();  // lays the text out
        EXPECT_EQ(doc.firstBlock().layout()->lineCount(), 1);
    }
    EXPECT_EQ(MapHintToolTip(QString()), QString());
}

TCityData ZonedCity(const char* name, const char* zone, double latitude, double longitudeWest) {
    TCityData c;
    c.Name = QString::fromLatin1(name);
    c.Zone = CityZone::Find(QString::fromLatin1(zone));
    c.HasExactPosition = true;
    c.ExactLatitude = latitude;
    c.ExactLongitude = longitudeWest;
    return c;
}

// The PC in Berlin (CEST in June, CET in December).
Moment BerlinAt(int y, int m, int d, int h, int mi) {
    const TDateTime utc = EncodeDate(y, m, d) + EncodeTime(h, mi, 0, 0);
    const int offset = CityZone::Find(u"Europe/Berlin").OffsetSecondsAt(ToUnixMSecs(utc));
    return {utc, utc + offset / kSecondsPerDay};
}

// The second line: difference, day, zone and the Sun's day in the city's own
// time. The Sun's times are those of the NOAA solar calculator to the minute.
TEST(CityDetails, SaysDifferenceDayZoneAndTheSunsDay) {
    struct Case {
        TCityData city;
        Moment moment;
        const char* details;
    };
    const Case cases[] = {
        {ZonedCity("Tokyo", "Asia/Tokyo", 35.6895, -139.6917), BerlinAt(2026, 6, 21, 16, 0),
         "+7 h, tomorrow, JST (UTC+9), sunrise 04:25, sunset 19:00"},
        {ZonedCity("New York", "America/New_York", 40.7128, 74.0060), BerlinAt(2026, 12, 16, 12, 0),
         "\u22126 h, EST (UTC\u22125), sunrise 07:13, sunset 16:29"},
        {ZonedCity("Troms\u00f8", "Europe/Oslo", 69.6492, -18.9553), BerlinAt(2026, 6, 21, 12, 0),
         "same time as here, CEST (UTC+2), the Sun does not set today"},
        {ZonedCity("Troms\u00f8", "Europe/Oslo", 69.6492, -18.9553), BerlinAt(2026, 12, 21, 12, 0),
         "same time as here, CET (UTC+1), the Sun does not rise today"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city.Name.toStdString());
        EXPECT_EQ(CityDetails(c.city, c.moment).toStdString(), c.details);
    }
}

TEST(SpokenCityName, SaysTimeWeekdayDifferenceAndDayOrNight) {
    const TCityData tokyo = ZonedCity("Tokyo", "Asia/Tokyo", 35.6895, -139.6917);
    // 16:00 in Berlin is 23:00 in Tokyo, night; 03:00 in Berlin is 10:00 there.
    EXPECT_EQ(SpokenCityName(tokyo, BerlinAt(2026, 6, 21, 14, 0)).toStdString(),
              "Tokyo, 23:00, Sunday, 7 hours ahead, night");
    EXPECT_EQ(SpokenCityName(tokyo, BerlinAt(2026, 6, 22, 1, 0)).toStdString(),
              "Tokyo, 10:00, Monday, 7 hours ahead, day");
    // Civil twilight still counts as day: the Sun 6 degrees below the horizon.
    const TCityData quito = ZonedCity("Quito", "America/Guayaquil", -0.18, 78.47);
    EXPECT_FALSE(IsNightAt(quito, EncodeDate(2026, 3, 20) + EncodeTime(23, 30, 0, 0)));  // 18:30
    EXPECT_TRUE(IsNightAt(quito, EncodeDate(2026, 3, 21) + EncodeTime(0, 30, 0, 0)));    // 19:30
}

TEST(MapHint, AddsTheDetailsBelowTheHintOfTheCityUnderThePointer) {
    TCitySlots cities{};
    cities[0] = ZonedCity("Tokyo", "Asia/Tokyo", 35.6895, -139.6917);
    cities[0].MapX = 100;
    cities[0].MapY = 50;
    cities[0].TimeText = QStringLiteral("23:00 Sunday");
    const Moment moment = BerlinAt(2026, 6, 21, 14, 0);
    EXPECT_EQ(MapHint(cities, 103, 52, moment),
              QStringLiteral("Tokyo: 23:00 Sunday\n") + CityDetails(cities[0], moment));
    EXPECT_EQ(MapHint(cities, 120, 50, moment), QString());
}

}  // namespace
}  // namespace zn
