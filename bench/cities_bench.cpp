// The local times of a redraw and the resolution of a display list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cities/citylist.h"
#include "cities/localtime.h"

namespace {

// One city's local time: a redraw computes this for each of up to 31 cities.
void BM_CityLocalTime(benchmark::State& state) {
    zn::TCityData sydney;
    sydney.UtcOffset = 10.0 / 24;
    sydney.DstRule = 9;
    zn::TDateTime utc = zn::EncodeDate(2026, 4, 5) + 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zn::CityLocalTime(sydney, utc));
        utc += 1.0 / 1440;  // a new minute each time, as at every redraw
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CityLocalTime);

// A display list of 31 entries resolved against the 134 built-in rows, the
// settings file read afresh for each of its 32 keys.
void BM_ResolveCityList(benchmark::State& state) {
    const zn::CityTable table = zn::LoadBuiltInCities();
    const auto dir =
        std::filesystem::temp_directory_path() / ("zn_cities_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string settings = (dir / "zonaria.ini").string();
    {
        std::ofstream out(settings, std::ios::binary);
        out << "[MainWin]\r\nLeft=100\r\nTop=100\r\n[Display]\r\nMapView=0\r\n[World Cities]\r\n";
        // Every fourth row from the end, so that matches lie all over the table.
        for (int n = 1; n <= 31; ++n)
            out << zn::CityListKey(n) << "="
                << zn::RowLabel(table.Row(table.Count() - 4 * n)).toString().toStdString()
                << "\r\n";
        out << "City 32=\r\n[EU Cities]\r\nCity 1=Paris, France\r\n";
    }
    zn::TCitySlots citySlots;
    for (auto _ : state) {
        zn::ResolveCityList(table, settings, "World Cities", citySlots);
        benchmark::DoNotOptimize(citySlots);
    }
    if (citySlots[30].Name.isEmpty()) state.SkipWithError("list not resolved");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ResolveCityList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
