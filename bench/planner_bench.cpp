// The meeting planner with a full display list of 31 cities: one day's table
// worked out, and the window opened until it is drawn, on the offscreen
// platform. Targets: a day under 5 ms, the window under 50 ms.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "cities/meetingday.h"
#include "dialogs/planner.h"

using namespace zn;

namespace {

// Zones east and west, with half and quarter hours and both hemispheres' switches.
constexpr const char* kZones[kMaxDisplayedCities] = {
    "America/New_York",    "Asia/Tokyo",         "Asia/Kolkata",      "Asia/Kathmandu",
    "Pacific/Chatham",     "Pacific/Kiritimati", "Pacific/Pago_Pago", "Europe/Berlin",
    "Europe/Paris",        "Europe/Moscow",      "Africa/Cairo",      "Africa/Johannesburg",
    "America/Los_Angeles", "America/Chicago",    "America/Denver",    "America/Sao_Paulo",
    "America/St_Johns",    "America/Santiago",   "Australia/Sydney",  "Australia/Adelaide",
    "Australia/Perth",     "Pacific/Auckland",   "Pacific/Honolulu",  "Asia/Shanghai",
    "Asia/Singapore",      "Asia/Tehran",        "Asia/Dubai",        "Asia/Karachi",
    "Atlantic/Reykjavik",  "America/Anchorage",  "Asia/Vladivostok",
};

TCitySlots FullList() {
    TCitySlots cities{};
    for (int i = 0; i < kMaxDisplayedCities; ++i) {
        const QString zone = QString::fromLatin1(kZones[i]);
        cities[i].Name = zone.section(u'/', -1);
        cities[i].Zone = CityZone::Find(zone);
    }
    return cities;
}

PcOffsetFn London() {
    const CityZone zone = CityZone::Find(u"Europe/London");
    return [zone](std::int64_t utcMSecs) { return zone.OffsetSecondsAt(utcMSecs); };
}

// A day after day, as the planner's Page Down steps them, through switches.
void BM_PlanMeetingDay31(benchmark::State& state) {
    const TCitySlots cities = FullList();
    const PcOffsetFn pc = London();
    std::int64_t day = DaysFromCivil(2026, 3, 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlanMeetingDay(CivilFromDays(day), pc, cities, {}));
        if (++day > DaysFromCivil(2026, 11, 10)) day = DaysFromCivil(2026, 3, 20);
    }
}
BENCHMARK(BM_PlanMeetingDay31)->Unit(benchmark::kMillisecond);

// From the constructor to the window's first picture.
void BM_OpenPlanner31(benchmark::State& state) {
    const TCitySlots cities = FullList();
    for (auto _ : state) {
        PlannerContext context;
        context.cities = cities;
        context.pcOffset = London();
        context.nowUtc = [] { return EncodeDate(2026, 3, 29) + EncodeTime(15, 20, 0, 0); };
        TznPlanner planner(nullptr, std::move(context));
        benchmark::DoNotOptimize(planner.grab());
    }
}
BENCHMARK(BM_OpenPlanner31)->Unit(benchmark::kMillisecond);

}  // namespace
