// The main window's hot paths: the tick within an unchanged second, the
// window shape built from the built-in skin, a step of the map's moment (the
// wheel's, redrawn; target under 2 ms), and the tray icon's tool tip.
#include <benchmark/benchmark.h>

#include "app/zn_main.h"
#include "bench/started_window.h"
#include "cities/citytable.h"
#include "clockface/trayhint.h"

namespace {

using namespace zn;

using Window = bench::StartedWindow;

void BM_TickSameSecond(benchmark::State& state) {
    Window w;
    for (auto _ : state) w.main.TimerTick();
}
BENCHMARK(BM_TickSameSecond);

void BM_BuildWindowShape(benchmark::State& state) {
    Window w;
    for (auto _ : state) w.main.BuildWindowShape();
}
BENCHMARK(BM_BuildWindowShape)->Unit(benchmark::kMicrosecond);

// A quarter of an hour on and back, each step redrawing the starter cities.
void BM_MapMomentStep(benchmark::State& state) {
    Window w;
    int step = 15;
    for (auto _ : state) {
        w.main.Model().ShiftMap(step);
        step = -step;
    }
}
BENCHMARK(BM_MapMomentStep)->Unit(benchmark::kMicrosecond);

// Every slot of a display list filled, 31 built-in cities that read their
// zones (every fourth row from the end of the table), the PC on UTC+1.
struct FullList {
    TCitySlots citySlots{};
    Moment moment{EncodeDate(2026, 10, 31) + 0.5, EncodeDate(2026, 10, 31) + 0.5 + kOneHour};
    FullList() {
        const CityTable table = LoadBuiltInCities();
        for (int n = 0; n < kMaxDisplayedCities; ++n)
            citySlots[n] = CityFromRow(table.Row(table.Count() - 4 * (n + 1)));
    }
};

// The tool tip of a full list built whole, a minute later each time, as the
// tick builds it once a minute.
void BM_TrayHintFullList(benchmark::State& state) {
    FullList list;
    const QString first = QStringLiteral("12:00:00  Saturday, 31 October 2026");
    for (auto _ : state) {
        list.moment.utc += kOneMinute;
        list.moment.pcLocal += kOneMinute;
        benchmark::DoNotOptimize(TrayHintText(first, list.citySlots, list.moment));
    }
    if (!list.citySlots[30].Zone.IsValid()) state.SkipWithError("zones not in the database");
}
BENCHMARK(BM_TrayHintFullList)->Unit(benchmark::kMicrosecond);

// The same at the ticks within a minute: the first line, which changes every
// second, before the city lines kept.
void BM_TrayHintSameMinute(benchmark::State& state) {
    FullList list;
    TrayHintCache cache;
    const QString first = QStringLiteral("12:00:00  Saturday, 31 October 2026");
    for (auto _ : state) benchmark::DoNotOptimize(cache.Text(first, list.citySlots, list.moment));
}
BENCHMARK(BM_TrayHintSameMinute);

}  // namespace
