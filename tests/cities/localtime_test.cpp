#include "cities/localtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "cities/citylist.h"
#include "core/localefmt.h"
#include "tests/cities/city_fixtures.h"
#include "tests/support/scoped_tz.h"

namespace zn {
namespace {

using ScopedTimeZone = test::ScopedTz;

TEST(PcUtcOffset, FollowsTheZoneInForceAtTheCall) {
    struct Case {
        const char* tz;
        double minutes;
    };
    // Daylight time "all year" starts a day early (0/-24): the C library
    // takes each year's switches from the UTC year, so a start at local
    // midnight would leave the first hours of every UTC year on standard time.
    const Case cases[] = {
        {"UTC0", 0},
        {"EST5", 300},                              // five hours behind, no daylight time
        {"EST5EDT,0/-24,J365/25", 240},             // daylight time in force all year
        {"<+0530>-5:30", -330},                     // east of Greenwich
        {"<-0330>3:30<-0230>,0/-24,J365/25", 150},  // half hours, daylight time in force
        {"Asia/Kolkata", -330},
    };
    for (const Case& c : cases) {
        ScopedTimeZone tz(c.tz);
        EXPECT_DOUBLE_EQ(PcUtcOffset(), c.minutes / kMinutesPerDay) << c.tz;
    }
}

constexpr std::time_t kFrom2025 = 1735689600;  // 2025-01-01 00:00 UTC
constexpr int kHours2025To2027 = (365 + 365 + 365) * 24;

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The built-in row of a label.
QString BuiltInRow(const CityTable& table, std::string_view label) {
    const int row = FindCityRow(table, Q(label));
    EXPECT_GE(row, 0) << label;
    return row >= 0 ? table.Row(row) : QString();
}

// What the C library (its own reader of the zone files) says of an instant in
// the zone named by TZ: the offset in seconds and the local calendar fields.
struct Oracle {
    long offsetSeconds;
    CivilDate date;
    ClockTime time;
};

Oracle OracleAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_gmtoff,
            {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, local.tm_sec, 0}};
}

// `city`'s local time at t held against the oracle, to the second.
void ExpectSameLocalTime(const TCityData& city, std::time_t t) {
    const TDateTime utc = FromUnixSeconds(static_cast<double>(t));
    const TDateTime local = CityLocalTime(city, utc);
    const Oracle want = OracleAt(t);
    EXPECT_EQ(std::llround((local - utc) * kSecondsPerDay), want.offsetSeconds) << "at " << t;
    EXPECT_EQ(DecodeDate(local), want.date) << "at " << t;
    EXPECT_EQ(DecodeTime(local), want.time) << "at " << t;
}

// The first second at which the oracle's offset differs from its offset at
// `before`, searched up to `after` (whose offset differs).
std::time_t SwitchBetween(std::time_t before, std::time_t after) {
    const long old = OracleAt(before).offsetSeconds;
    while (after - before > 1) {
        const std::time_t mid = before + (after - before) / 2;
        (OracleAt(mid).offsetSeconds == old ? before : after) = mid;
    }
    return after;
}

// Every built-in city reads its zone from the system's database: every hour of
// 2025 to 2027 and every switch instant, one second before and after, agree
// exactly with the C library reading the same database, whatever its version.
TEST(CityLocalTime, BuiltInCitiesShowTheirZonesTimeExactly) {
    const CityTable table = LoadBuiltInCities();
    int switchesSeen = 0;
    for (const auto& [label, zone] : testdata::kCityZones) {
        SCOPED_TRACE(std::string(label) + " = " + zone);
        const TCityData city = CityFromRow(BuiltInRow(table, label));
        ASSERT_TRUE(city.Zone.IsValid());
        EXPECT_EQ(city.Zone.Id(), zone);
        ScopedTimeZone tz(zone);
        long previousOffset = OracleAt(kFrom2025).offsetSeconds;
        for (int h = 0; h < kHours2025To2027; ++h) {
            const std::time_t t = kFrom2025 + std::time_t{3600} * h;
            ExpectSameLocalTime(city, t);
            const long offset = OracleAt(t).offsetSeconds;
            if (offset == previousOffset) continue;
            previousOffset = offset;
            ++switchesSeen;
            // Out of time order, so that the kept period is left both ways.
            const std::time_t s = SwitchBetween(t - 3600, t);
            for (const std::time_t at : {s + 1, s - 1, s, s - 3601, s + 3599})
                ExpectSameLocalTime(city, at);
        }
    }
    EXPECT_GT(switchesSeen, 200);  // the switches were walked, not skipped
}

// The texts of the map labels and the hint in the hour repeated and the hour
// skipped, as `TZ=America/New_York date` shows them.
TEST(CityLocalTime, RepeatedAndSkippedHourShowAsTheDatabaseSays) {
    const TCityData city = CityFromRow(BuiltInRow(LoadBuiltInCities(), "New York, New York"));
    ASSERT_TRUE(city.Zone.IsValid());
    const std::pair<std::time_t, const char*> cases[] = {
        {1793511000, "01:30:00 Sunday, 1 November 2026"},  // 05:30 UTC, daylight time
        {1793514600, "01:30:00 Sunday, 1 November 2026"},  // 06:30 UTC, standard time again
        {1772953199, "01:59:59 Sunday, 8 March 2026"},
        {1772953200, "03:00:00 Sunday, 8 March 2026"},
    };
    for (const auto& [t, text] : cases) {
        const TDateTime local = CityLocalTime(city, FromUnixSeconds(static_cast<double>(t)));
        EXPECT_EQ(FormatLongTime(local) + ' ' + FormatLongDate(local), text) << t;
    }
}

// Cities whose rows hold a law that came in during 2025 to 2027: they are held
// against the database from then on.
struct LawChange {
    std::string_view label;
    std::time_t since;  // Unix seconds
};
constexpr LawChange kLawChanges[] = {
    {"Vancouver, Canada", 1793523600},  // 2026-11-01 09:00 UTC: UTC-7 all year
    {"Winnipeg, Canada", 1793516400},   // 2026-11-01 07:00 UTC: UTC-5 all year
};

std::time_t HeldSince(std::string_view label, std::time_t from) {
    for (const LawChange& change : kLawChanges)
        if (change.label == label) return change.since;
    return from;
}

// The zone files of Debian's tzdata 2026f, kept in the tree.
std::string FixedZoneFile(const char* zone) {
    return std::string(ZN_TEST_ZONEINFO_DIR) + "/" + zone;
}

// A row without its zone falls back to its offset and rule code. Every
// built-in row so cut is held against a fixed copy of the database for every
// hour of 2025 to 2027. The rule codes switch at 02:00 local standard time and
// the laws at their own hours, so the two may differ only within three hours
// of a switch.
TEST(CityLocalTime, RuleCodesAgreeWithAFixedDatabaseAwayFromSwitches) {
    const CityTable table = LoadBuiltInCities();
    constexpr int kSlack = 3;
    int differing = 0;
    for (const auto& [label, zone] : testdata::kCityZones) {
        SCOPED_TRACE(std::string(label) + " = " + zone);
        const std::string file = FixedZoneFile(zone);
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        const TCityData city = CityFromRow(BuiltInRow(table, label).left(57));
        ASSERT_FALSE(city.Zone.IsValid());

        std::vector<long> zoneMinutes(kHours2025To2027), ourMinutes(kHours2025To2027);
        {
            ScopedTimeZone tz((":" + file).c_str());
            for (int h = 0; h < kHours2025To2027; ++h) {
                const std::time_t t = kFrom2025 + std::time_t{3600} * h;
                zoneMinutes[h] = OracleAt(t).offsetSeconds / 60;
                const TDateTime utc = FromUnixSeconds(static_cast<double>(t));
                ourMinutes[h] = std::lround((CityLocalTime(city, utc) - utc) * kMinutesPerDay);
            }
        }
        std::vector<int> switches;  // hour indices at which either side changed offset
        for (int h = 1; h < kHours2025To2027; ++h)
            if (zoneMinutes[h] != zoneMinutes[h - 1] || ourMinutes[h] != ourMinutes[h - 1])
                switches.push_back(h);
        const std::time_t heldSince = HeldSince(label, kFrom2025);
        for (int h = 0; h < kHours2025To2027; ++h) {
            if (kFrom2025 + std::time_t{3600} * h < heldSince) continue;
            if (zoneMinutes[h] == ourMinutes[h]) continue;
            ++differing;
            const bool nearSwitch = std::any_of(switches.begin(), switches.end(),
                                                [h](int s) { return std::abs(h - s) <= kSlack; });
            EXPECT_TRUE(nearSwitch) << "hour " << h << " after 2025-01-01 00:00 UTC: zone "
                                    << zoneMinutes[h] << " min, ours " << ourMinutes[h] << " min";
            if (!nearSwitch) break;  // one report per city is enough
        }
    }
    RecordProperty("DifferingCityHours", differing);
}

TEST(CityLocalTime, TheFixedDatabaseHoldsTheLawsOf2026) {
    // British Columbia on UTC-7 all year from November 2026: the copy is the
    // one the rows were brought up to, and the C library reads it.
    ScopedTimeZone tz((":" + FixedZoneFile("America/Vancouver")).c_str());
    EXPECT_EQ(OracleAt(1800000000).offsetSeconds, -7 * 3600);  // January 2027
    EXPECT_EQ(OracleAt(1780000000).offsetSeconds, -7 * 3600);  // May 2026, daylight time
}

// A zone column the database lacks, or that is no zone name at all, leaves the
// row on its offset and rule code.
TEST(CityLocalTime, BadZoneNamesFallBackToTheRuleCode) {
    const QString head =
        QStringLiteral("Paris, France                     +1.0    2     48      1 ");
    const QString cases[] = {
        "../../etc/passwd",
        "/etc/passwd",
        "Europe/../../../etc/passwd",
        "Europe/./Paris",
        "Europe//Paris",
        "Europe/Paris/",
        QString(500, u'A').replace(250, 1, u'/'),
        QString("Europe/Par").append(QChar(1)).append("is"),
        QString("Europe/Pa").append(QChar(0x7f)).append("ris"),
        QString::fromUtf8("Europe/Pärïs"),
        "Nowhere/Land",
        "right/Europe/Paris",  // a file of the zone folder that is not one of its zones
        "posixrules",
        "Europe/paris",
    };
    const TCityData ruleCity = CityFromRow(head.left(57));
    for (const QString& zone : cases) {
        SCOPED_TRACE(zone.toStdString());
        const TCityData city = CityFromRow(head + zone);
        EXPECT_EQ(city.Name, "Paris");
        EXPECT_FALSE(city.Zone.IsValid());
        for (const TDateTime utc : {EncodeDate(2026, 1, 15), EncodeDate(2026, 7, 15) + 0.5})
            EXPECT_EQ(CityLocalTime(city, utc), CityLocalTime(ruleCity, utc));
    }
}

// A zone keeps a city right however broken its other columns are; instants a
// clock never shows stay finite on both paths.
TEST(CityLocalTime, ZoneWinsOverABrokenOffsetAndExtremeInstantsStayFinite) {
    const TCityData city = CityFromRow(QStringLiteral("%1%2 %3    %4     %5 Asia/Kolkata")
                                           .arg("Broken, Row", -33)
                                           .arg("+x.y", 5)
                                           .arg("2", 4)
                                           .arg("48", 3)
                                           .arg("zz", 2));
    ASSERT_TRUE(city.Zone.IsValid());
    EXPECT_EQ(city.UtcOffset, 0.0);
    const TDateTime utc = EncodeDate(2026, 7, 15);
    EXPECT_DOUBLE_EQ(CityLocalTime(city, utc), utc + 5.5 / 24);
    for (const TDateTime t : {-1e8, 1e8, 1e12, -1e300, std::numeric_limits<double>::infinity()}) {
        const TDateTime local = CityLocalTime(city, t);
        EXPECT_TRUE(std::isfinite(local) || !std::isfinite(t)) << t;
    }
    EXPECT_TRUE(std::isnan(CityLocalTime(city, std::nan(""))));
}

}  // namespace
}  // namespace zn
