// The main window's hot paths: the tick within an unchanged second, and the
// window shape built from the built-in skin.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/zn_main.h"

namespace {

using namespace zn;

struct Window {
    QTemporaryDir dir;
    TznMain main{MakeProcessValues(dir.path().toStdString())};
    Window() {
        main.SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 250), 0};
        });
        main.FormCreate();
        main.TimerTick();
    }
};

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
