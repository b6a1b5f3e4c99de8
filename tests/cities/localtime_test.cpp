#include "cities/localtime.h"
#include "tests/support/scoped_tz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "cities/citylist.h"
#include "tests/cities/city_fixtures.h"

namespace zn {
namespace {

using ScopedTimeZone = test::ScopedTz;

TEST(PcUtcOffset, FollowsTheZoneInForceAtTheCall) {
    struct Case {
        const char* tz;
        double minutes;
    };
    const Case cases[] = {
        {"UTC0", 0},
        {"EST5", 300},                            // five hours behind, no daylight time
        {"EST5EDT,0/0,J365/25", 240},             // daylight time in force all year
        {"<+0530>-5:30", -330},                   // east of Greenwich
        {"<-0330>3:30<-0230>,0/0,J365/25", 150},  // half hours, daylight time in force
        {"Asia/Kolkata", -330},
    };
    for (const Case& c : cases) {
        ScopedTimeZone tz(c.tz);
        EXPECT_DOUBLE_EQ(PcUtcOffset(), c.minutes / kMinutesPerDay) << c.tz;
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

// Every built-in city against its zone in the system's time-zone database, for
// every hour of 2025 to 2027. Switches fall at 02:00 local standard time by our
// rules and at the local law's hour by the database, so the two may differ only
// within three hours of a switch.
TEST(CityLocalTime, BuiltInCitiesAgreeWithTheTimeZoneDatabase) {
    const CityTable table = LoadBuiltInCities();
    const std::time_t from = 1735689600;  // 2025-01-01 00:00 UTC
    const int hours = (365 + 365 + 365) * 24;
    constexpr int kSlack = 3;
    int differing = 0;
    for (const auto& [label, zone] : testdata::kCityZones) {
        const QString qlabel =
            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        SCOPED_TRACE(qlabel.toStdString() + " = " + zone);
        ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone));
        const int row = FindCityRow(table, qlabel);
        ASSERT_GE(row, 0);
        const TCityData city = CityFromRow(table.Row(row));

        std::vector<long> zoneMinutes(hours), ourMinutes(hours);
        {
            ScopedTimeZone tz(zone);
            for (int h = 0; h < hours; ++h) {
                const std::time_t t = from + std::time_t{3600} * h;
                std::tm local{};
                localtime_r(&t, &local);
                zoneMinutes[h] = local.tm_gmtoff / 60;
                const TDateTime utc = FromUnixSeconds(static_cast<double>(t));
                ourMinutes[h] = std::lround((CityLocalTime(city, utc) - utc) * kMinutesPerDay);
            }
        }
        std::vector<int> switches;  // hour indices at which either side changed offset
        for (int h = 1; h < hours; ++h)
            if (zoneMinutes[h] != zoneMinutes[h - 1] || ourMinutes[h] != ourMinutes[h - 1])
                switches.push_back(h);
        const std::time_t heldSince = HeldSince(label, from);
        for (int h = 0; h < hours; ++h) {
            if (from + std::time_t{3600} * h < heldSince) continue;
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

}  // namespace
}  // namespace zn
