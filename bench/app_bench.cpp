// The main window's hot paths: the tick within an unchanged second, and the
// window shape built from the built-in skin.
#include <benchmark/benchmark.h>

#include "app/zn_main.h"
#include "bench/started_window.h"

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

}  // namespace
