/*
 * Checks how a city's clock is set beside the PC's: the difference in time and in day, the zone's
 * abbreviation and UTC offset, and the words that tell them. A case begins with a UTC instant;
 * SeenFrom makes it the PC's moment, ZoneCity makes the city, and GlanceAt compares the two. The
 * text functions are then tested on plain numbers, apart from zones, and the tests share no state.
 */
#include "cities/cityglance.h"

#include <gtest/gtest.h>

#include <string>

namespace zn {
namespace {

// The dates lie in 2026, whose rules every tzdata release since 2023 holds.
TDateTime Utc(int y, int m, int d, int h, int mi, int s = 0) {
    // TDateTime counts in days with the time of day as the fraction, so date and time simply add:
    // 12:00 is 0.5.
    return EncodeDate(y, m, d) + EncodeTime(h, mi, s, 0);
}

TCityData ZoneCity(const char* zone) {
    TCityData city;
    city.Name = QString::fromLatin1(zone);
    city.Zone = CityZone::Find(QString::fromLatin1(zone));
    // EXPECT, since ASSERT returns without a value and would not compile in a function that gives
    // one back.
    EXPECT_TRUE(city.Zone.IsValid()) << zone;
    return city;
}

// The PC in `zone` at the UTC instant utc.
Moment SeenFrom(const char* zone, TDateTime utc) {
    const CityZone pc = CityZone::Find(QString::fromLatin1(zone));
    // The offset is looked up at the instant itself, so it follows the PC's own switches: Berlin's
    // 3600 seconds in winter add 1/24 of a day.
    return {utc, utc + pc.OffsetSecondsAt(ToUnixMSecs(utc)) / kSecondsPerDay};
}

constexpr int kHour = 3600;

TEST(GlanceAt, DifferenceDayAndZoneFollowBothSidesSwitches) {
    // The difference is the city's time less the PC's, day the city's date less the PC's, and
    // offset the city's own from UTC.
    struct Case {
        const char* name;
        const char* pc;
        const char* city;
        TDateTime utc;
        int difference;  // seconds
        int day;
        const char* abbreviation;
        int offset;  // seconds
    };
    // Just before its spring switch Berlin is at +1 and Sydney at +11, 10 hours apart; at the
    // switch Berlin goes to +2 and 9 remain. The day counts dates, not hours: Auckland at 00:30 is
    // one day on from Honolulu at 01:30 the date before, though only 23 hours ahead.
    const Case cases[] = {
        // The PC in Berlin, the city in Sydney, across the four switches of 2026.
        {"Berlin on standard time, Sydney on daylight time", "Europe/Berlin", "Australia/Sydney",
         Utc(2026, 1, 15, 12, 0), 10 * kHour, 0, "AEDT", 11 * kHour},
        {"Berlin's spring switch, a second before", "Europe/Berlin", "Australia/Sydney",
         Utc(2026, 3, 29, 0, 59, 59), 10 * kHour, 0, "AEDT", 11 * kHour},
        {"Berlin's spring switch", "Europe/Berlin", "Australia/Sydney", Utc(2026, 3, 29, 1, 0),
         9 * kHour, 0, "AEDT", 11 * kHour},
        {"Sydney's autumn switch, a second before", "Europe/Berlin", "Australia/Sydney",
         Utc(2026, 4, 4, 15, 59, 59), 9 * kHour, 1, "AEDT", 11 * kHour},
        {"Sydney's autumn switch", "Europe/Berlin", "Australia/Sydney", Utc(2026, 4, 4, 16, 0),
         8 * kHour, 1, "AEST", 10 * kHour},
        {"Sydney's spring switch", "Europe/Berlin", "Australia/Sydney", Utc(2026, 10, 3, 16, 0),
         9 * kHour, 1, "AEDT", 11 * kHour},
        {"Berlin's autumn switch", "Europe/Berlin", "Australia/Sydney", Utc(2026, 10, 25, 1, 0),
         10 * kHour, 0, "AEDT", 11 * kHour},
        // Seen from Sydney, Berlin lies behind by as much.
        {"Berlin seen from Sydney", "Australia/Sydney", "Europe/Berlin", Utc(2026, 4, 4, 16, 0),
         -8 * kHour, -1, "CEST", 2 * kHour},
        // Days around midnight and across the date line.
        {"Sydney just past midnight", "Europe/Berlin", "Australia/Sydney", Utc(2026, 1, 15, 13, 0),
         10 * kHour, 1, "AEDT", 11 * kHour},
        {"Sydney just before midnight", "Europe/Berlin", "Australia/Sydney",
         Utc(2026, 1, 15, 12, 59, 59), 10 * kHour, 0, "AEDT", 11 * kHour},
        {"Honolulu the evening before", "Europe/Berlin", "Pacific/Honolulu", Utc(2026, 1, 15, 8, 0),
         -11 * kHour, -1, "HST", -10 * kHour},
        {"Auckland and Honolulu across the date line", "Pacific/Honolulu", "Pacific/Auckland",
         Utc(2026, 1, 15, 11, 30), 23 * kHour, 1, "NZDT", 13 * kHour},
        // Half hours; a zone with only a numeric name.
        {"Kolkata", "Europe/Berlin", "Asia/Kolkata", Utc(2026, 1, 15, 12, 0), 4 * kHour + 1800, 0,
         "IST", 5 * kHour + 1800},
        {"St John's", "Europe/Berlin", "America/St_Johns", Utc(2026, 1, 15, 12, 0),
         -4 * kHour - 1800, 0, "NST", -3 * kHour - 1800},
        {"Adelaide in daylight time", "Asia/Tokyo", "Australia/Adelaide", Utc(2026, 1, 15, 12, 0),
         kHour + 1800, 0, "ACDT", 10 * kHour + 1800},
        {"Baku", "Europe/Berlin", "Asia/Baku", Utc(2026, 1, 15, 12, 0), 3 * kHour, 0, "",
         4 * kHour},
        {"the PC's own zone", "Asia/Tokyo", "Asia/Tokyo", Utc(2026, 7, 1, 3, 0), 0, 0, "JST",
         9 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CityGlance g = GlanceAt(ZoneCity(c.city), SeenFrom(c.pc, c.utc));
        EXPECT_EQ(g.differenceSeconds, c.difference);
        EXPECT_EQ(g.dayDifference, c.day);
        EXPECT_EQ(g.abbreviation.toStdString(), c.abbreviation);
        EXPECT_EQ(g.utcOffsetSeconds, c.offset);
    }
}

// A row without a zone: its standard offset and rule; no zone name.
TEST(GlanceAt, RowsWithoutAZoneUseTheirOffsetAndRule) {
    TCityData kathmandu;
    kathmandu.Name = QStringLiteral("Kathmandu");
    // The offset is a fraction of a day and must come back as exactly 20700 seconds. London is on
    // UTC in January, so that is the whole difference, and 20:00 there is 01:45 the next day in
    // Kathmandu.
    kathmandu.UtcOffset = 5.75 / 24;
    const CityGlance g = GlanceAt(kathmandu, SeenFrom("Europe/London", Utc(2026, 1, 15, 20, 0)));
    EXPECT_EQ(g.differenceSeconds, 5 * kHour + 45 * 60);
    EXPECT_EQ(g.dayDifference, 1);
    EXPECT_TRUE(g.abbreviation.isEmpty());
    // With no abbreviation the offset stands alone, without the brackets it has after JST below.
    EXPECT_EQ(ZoneText(g), QString::fromUtf8("UTC+5:45"));
}

TEST(GlanceTexts, SayTheDifferenceTheDayAndTheOffset) {
    struct Case {
        int seconds;
        const char* shown;
        const char* spoken;
    };
    // The sign covers hours and minutes together: -19800 seconds is 5 h 30 min behind. The shown
    // text uses the minus sign U+2212, not a hyphen, and hours past 24 are not turned into days.
    const Case differences[] = {
        {0, "same time as here", "same time as here"},
        {9 * kHour, "+9 h", "9 hours ahead"},
        {kHour, "+1 h", "1 hour ahead"},
        {-(5 * kHour + 1800), "\u22125 h 30 min", "5 hours 30 minutes behind"},
        {5 * kHour + 45 * 60, "+5 h 45 min", "5 hours 45 minutes ahead"},
        {-60, "\u22121 min", "1 minute behind"},
        {-26 * kHour, "\u221226 h", "26 hours behind"},
    };
    for (const Case& c : differences) {
        EXPECT_EQ(DifferenceText(c.seconds).toStdString(), c.shown) << c.seconds;
        EXPECT_EQ(SpokenDifference(c.seconds).toStdString(), c.spoken) << c.seconds;
    }
    const std::pair<int, const char*> days[] = {
        {0, ""}, {1, "tomorrow"}, {-1, "yesterday"}, {2, "2 days later"}, {-2, "2 days earlier"}};
    for (const auto& [day, text] : days) EXPECT_EQ(DayDifferenceText(day).toStdString(), text);
    // A zero offset is plain UTC, and minutes appear only when there are some.
    const std::pair<int, const char*> offsets[] = {{0, "UTC"},
                                                   {9 * kHour, "UTC+9"},
                                                   {-(3 * kHour + 1800), "UTC\u22123:30"},
                                                   {5 * kHour + 45 * 60, "UTC+5:45"},
                                                   {14 * kHour, "UTC+14"}};
    for (const auto& [offset, text] : offsets) EXPECT_EQ(UtcOffsetText(offset).toStdString(), text);
    CityGlance tokyo;
    tokyo.abbreviation = QStringLiteral("JST");
    tokyo.utcOffsetSeconds = 9 * kHour;
    EXPECT_EQ(ZoneText(tokyo), QStringLiteral("JST (UTC+9)"));
}

}  // namespace
}  // namespace zn
