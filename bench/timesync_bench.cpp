// Wall and CPU time of a clock fetch from a loopback Time Protocol server:
// the fetch is mostly waiting (the close's second and the stop's two 100 ms
// waits), and the waiting must cost next to no processor time. Binds
// 127.0.0.40 and 127.0.0.41 port 37, so it runs as root.
#include <benchmark/benchmark.h>

#include "tests/timesync/fakeserver.h"
#include "timesync/nettime.h"

namespace {

using namespace zn;

void Fetch(benchmark::State& state, const char* host, const test::Behaviour& behaviour) {
    double wallMs = 0, cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::FakeServer server(host, 37, behaviour);
        const double cpu0 = test::ProcessCpuSeconds();
        const test::Stopwatch watch;
        state.ResumeTiming();
        benchmark::DoNotOptimize(GetServerTime(host));
        state.PauseTiming();
        wallMs += watch.Ms();
        cpuMs += (test::ProcessCpuSeconds() - cpu0) * 1000;
        state.ResumeTiming();
    }
    state.counters["cpu_percent"] = 100 * cpuMs / wallMs;
}

void BM_GetServerTimeLoopback(benchmark::State& state) {
    Fetch(state, "127.0.0.40", test::SendThenClose(test::kNewYear2027));
}
BENCHMARK(BM_GetServerTimeLoopback)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);

// A server that accepts and stays silent: the 4 s time-out plus the close.
void BM_GetServerTimeSilentServer(benchmark::State& state) {
    Fetch(state, "127.0.0.41", test::SendThenHold({}));
}
BENCHMARK(BM_GetServerTimeSilentServer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(2);

}  // namespace
