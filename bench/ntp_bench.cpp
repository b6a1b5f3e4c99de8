// The NTP client against chrony's chronyd on 127.0.0.1 port 11123 (./dev.sh
// test and ./dev.sh bench start it), which serves this machine's own clock:
// - accuracy: over 50 clock updates through a recording driver, the instant
//   each asks to set against this machine's clock read the moment the driver
//   is called; the median and worst |error| (goal: under 1 ms and 5 ms);
// - time to a result: a reachable server on loopback (goal: within 50 ms), a
//   silent one (ends with the bounded wait, 4 s), with the processor time it
//   costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/timesync/fakentpserver.h"
#include "tests/timesync/fakeserver.h"
#include "timesync/clockupdate.h"
#include "timesync/ntpclient.h"
#include "timesync/systemclock.h"

namespace {

using namespace zn;

constexpr const char* kChronyd = "ntp:127.0.0.1:11123";

bool ChronydAnswers() {
    return ExchangeWithNtpServer("127.0.0.1", "11123", test::RealNowNs() / 1000000000).status ==
           NtpStatus::Accepted;
}

// Records how far each instant asked for lies from this machine's clock at
// that moment.
class ErrorRecordingClock final : public SystemClock {
public:
    std::error_code SetTime(const timespec& utc) override {
        const std::int64_t now = test::RealNowNs();
        errorsNs.push_back(std::llabs(std::int64_t{utc.tv_sec} * 1000000000 + utc.tv_nsec - now));
        return {};
    }
    std::vector<std::int64_t> errorsNs;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_NtpAccuracyAgainstChronyd(benchmark::State& state) {
    if (!ChronydAnswers()) {
        state.SkipWithError("no chronyd on 127.0.0.1:11123 (./dev.sh bench starts it)");
        return;
    }
    ErrorRecordingClock clock;
    TDateTime tick = 1.0;
    ClockUpdateSeams seams;
    seams.currentTime = [&tick] { return tick; };
    seams.systemClock = &clock;
    ClockUpdater updater(seams);
    for (auto _ : state) {
        tick += 1.0 / 86400;  // one attempt per tick
        updater.UpdateClock(kChronyd, false);
    }
    std::vector<double> us;
    for (const std::int64_t e : clock.errorsNs) us.push_back(static_cast<double>(e) / 1000);
    if (us.size() != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("an update did not set the clock");
        return;
    }
    state.counters["median_abs_error_us"] = Median(us);
    state.counters["worst_abs_error_us"] = *std::max_element(us.begin(), us.end());
}
BENCHMARK(BM_NtpAccuracyAgainstChronyd)->Unit(benchmark::kMillisecond)->Iterations(50);

void TimeToResult(benchmark::State& state, const std::string& server) {
    std::vector<double> ms;
    double cpuMs = 0, wallMs = 0;
    for (auto _ : state) {
        const double cpu0 = test::ProcessCpuSeconds();
        const test::Stopwatch watch;
        benchmark::DoNotOptimize(GetServerTime(server));
        ms.push_back(watch.Ms());
        wallMs += ms.back();
        cpuMs += (test::ProcessCpuSeconds() - cpu0) * 1000;
    }
    state.counters["median_ms"] = Median(ms);
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["cpu_percent"] = 100 * cpuMs / wallMs;
}

void BM_NtpTimeToResultChronyd(benchmark::State& state) {
    if (!ChronydAnswers()) {
        state.SkipWithError("no chronyd on 127.0.0.1:11123 (./dev.sh bench starts it)");
        return;
    }
    TimeToResult(state, kChronyd);
}
BENCHMARK(BM_NtpTimeToResultChronyd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// A server that takes the request and never answers.
void BM_NtpTimeToResultSilentServer(benchmark::State& state) {
    test::FakeNtpServer server("127.0.0.1",
                               [](const test::NtpRequest&, const std::atomic<bool>&) {});
    TimeToResult(state, server.Server());
}
BENCHMARK(BM_NtpTimeToResultSilentServer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
