// Cost of a map redraw: the built-in map with the shading and a full display
// list, and large replacement world pictures next to a baseline of three
// plain read-modify-write passes over as many 32-bit pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "map/mapdraw.h"
#include "map/shadow.h"

namespace zn {
namespace {

struct BenchCity {
    const char* name;
    int lat;
    int lonWest;
    double offsetHours;
};

// 31 cities spread over the world, as a full display list would be.
constexpr BenchCity kCities[kMaxDisplayedCities] = {
    {"London", 52, 0, 0},         {"Paris", 49, -2, 1},        {"Berlin", 53, -13, 1},
    {"Moscow", 56, -38, 3},       {"Cairo", 30, -31, 2},       {"Nairobi", -1, -37, 3},
    {"Cape Town", -34, -18, 2},   {"Dubai", 25, -55, 4},       {"Karachi", 25, -67, 5},
    {"Delhi", 29, -77, 5.5},      {"Dhaka", 24, -90, 6},       {"Bangkok", 14, -101, 7},
    {"Singapore", 1, -104, 8},    {"Hong Kong", 22, -114, 8},  {"Beijing", 40, -116, 8},
    {"Tokyo", 36, -140, 9},       {"Seoul", 38, -127, 9},      {"Sydney", -34, -151, 10},
    {"Auckland", -37, -175, 12},  {"Honolulu", 21, 158, -10},  {"Anchorage", 61, 150, -9},
    {"Los Angeles", 34, 118, -8}, {"Denver", 40, 105, -7},     {"Chicago", 42, 88, -6},
    {"New York", 41, 74, -5},     {"Mexico City", 19, 99, -6}, {"Bogota", 5, 74, -5},
    {"Lima", -12, 77, -5},        {"Sao Paulo", -24, 47, -3},  {"Buenos Aires", -35, 58, -3},
    {"Reykjavik", 64, 22, 0},
};

struct BenchMap {
    QImage base;
    QImage work;
    TCitySlots citySlots{};
    LabelInkCache labels;
    MapInputs in;

    explicit BenchMap(QSize size) {
        QImage world(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(world.scanLine(y));
            for (int x = 0; x < size.width(); ++x) row[x] = qRgb(x * 7, y * 5, (x ^ y) & 0xFF);
        }
        in.Projection.SetMapSize(size.width(), size.height());
        PrepareBaseMap(0, world, world, world, base, in.Projection);
        // The main window creates its work picture once, at start-up.
        work = QImage(size, QImage::Format_RGB32);
        work.fill(Qt::black);
        in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(12, 0, 0, 0);
        in.LabelFont = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
        in.CityLocalTime = [](const TCityData& c, TDateTime utc) { return utc + c.UtcOffset; };
        for (int i = 0; i < kMaxDisplayedCities; ++i) {
            citySlots[i].Name = QString::fromLatin1(kCities[i].name);
            citySlots[i].Latitude = kCities[i].lat;
            citySlots[i].Longitude = kCities[i].lonWest;
            citySlots[i].UtcOffset = kCities[i].offsetHours / 24;
        }
    }
};

void BM_RedrawMap(benchmark::State& state) {
    BenchMap map(QSize(int(state.range(0)), int(state.range(0)) / 2));
    map.in.ShowShadow = state.range(1) != 0;
    // The main window keeps the label cache from one redraw to the next.
    LabelInkCache* labels = state.range(2) != 0 ? &map.labels : nullptr;
    for (auto _ : state) {
        // Each redraw a minute later, as the tick makes them.
        map.in.CurrentTime += kOneMinute;
        benchmark::DoNotOptimize(RedrawMap(map.in, map.base, map.work, map.citySlots, labels));
    }
    state.SetItemsProcessed(state.iterations() * map.base.width() * map.base.height());
}
BENCHMARK(BM_RedrawMap)
    ->ArgNames({"width", "shadow", "kept_labels"})
    ->Args({316, 1, 1})
    ->Args({316, 1, 0})
    ->Args({316, 0, 1})
    ->Args({1024, 1, 1})
    ->Args({2048, 1, 1})
    ->Args({4096, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The first redraw after the display list changed, with a hostile city name
// of a million characters in slot 1 and the rest as usual: the label is cut
// to its widest, so the redraw costs about what a normal one does.
void BM_FirstRedrawWithHugeName(benchmark::State& state) {
    BenchMap map(QSize(316, 158));
    map.citySlots[0].Name = QString(int(state.range(0)), QLatin1Char('W'));
    for (auto _ : state) {
        LabelInkCache labels;  // nothing rendered yet, as after a new list
        map.in.CurrentTime += kOneMinute;
        benchmark::DoNotOptimize(RedrawMap(map.in, map.base, map.work, map.citySlots, &labels));
    }
}
BENCHMARK(BM_FirstRedrawWithHugeName)
    ->ArgName("name_length")
    ->Arg(12)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The yardstick: three plain read-modify-write passes over the same number
// of 32-bit pixels.
void BM_ThreePlainPasses(benchmark::State& state) {
    QImage image(int(state.range(0)), int(state.range(0)) / 2, QImage::Format_RGB32);
    image.fill(0xFF204060);
    const qsizetype n = image.sizeInBytes() / qsizetype(sizeof(quint32));
    auto* pixels = reinterpret_cast<quint32*>(image.bits());
    for (auto _ : state) {
        for (int pass = 0; pass < 3; ++pass) {
            for (qsizetype i = 0; i < n; ++i) pixels[i] = (pixels[i] >> 1) ^ 0xFF000001u;
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ThreePlainPasses)
    ->ArgName("width")
    ->Arg(316)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond);

// The two steps of the shading on their own, for where the time goes.
void BM_DrawNightMask(benchmark::State& state) {
    BenchMap map(QSize(int(state.range(0)), int(state.range(0)) / 2));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawNightMask(6, 21, 0.5, map.in.Projection, map.work));
}
BENCHMARK(BM_DrawNightMask)->ArgName("width")->Arg(316)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_ApplyNightMask(benchmark::State& state) {
    BenchMap map(QSize(int(state.range(0)), int(state.range(0)) / 2));
    DrawNightMask(6, 21, 0.5, map.in.Projection, map.work);
    const QImage mask = map.work;
    for (auto _ : state) {
        state.PauseTiming();
        map.work = mask.copy();
        state.ResumeTiming();
        ApplyNightMask(map.base, map.work);
    }
}
BENCHMARK(BM_ApplyNightMask)->ArgName("width")->Arg(316)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zn

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
