// Cost of a map redraw: the built-in map with the shading and a full display
// list, and large replacement world pictures next to a baseline of three
// plain read-modify-write passes over as many 32-bit pixels.
#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QTime>
#include <random>
#include <vector>

#include "cities/citylist.h"
#include "cities/citytable.h"
#include "core/localefmt.h"
#include "dialogs/model/starterlists.h"
#include "map/labelplace.h"
#include "map/mapdraw.h"
#include "map/maphint.h"
#include "map/shadow.h"
#include "map/sunevents.h"
#include "map/widesttime.h"
#include "settings/displaylist.h"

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
    map.in.LabelsApart = state.range(3) != 0;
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
    ->ArgNames({"width", "shadow", "kept_labels", "apart"})
    ->Args({316, 1, 1, 0})
    ->Args({316, 1, 1, 1})
    ->Args({316, 1, 0, 1})
    ->Args({316, 0, 1, 1})
    ->Args({1024, 1, 1, 1})
    ->Args({2048, 1, 1, 1})
    ->Args({4096, 1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The minute's redraw as a running program meets it: a minute of idling
// has let other work take the caches, so code and pictures come from
// memory. Between redraws 64 MB are written over, outside the timing.
void BM_RedrawMapCold(benchmark::State& state) {
    BenchMap map(QSize(316, 158));
    map.in.ShowShadow = true;
    map.in.LabelsApart = true;
    std::vector<char> other(64 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < other.size(); i += 64) other[i] = char(i);
        benchmark::ClobberMemory();
        state.ResumeTiming();
        map.in.CurrentTime += kOneMinute;
        benchmark::DoNotOptimize(RedrawMap(map.in, map.base, map.work, map.citySlots, &map.labels));
    }
}
BENCHMARK(BM_RedrawMapCold)->Unit(benchmark::kMicrosecond);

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

// The first redraw after start-up or a change of the label font, in the
// user's locale (run with LC_ALL=ar_EG.UTF-8 for Arabic): nothing rendered
// or measured yet, labels kept apart, so the widest time text is found too.
void BM_FirstRedraw(benchmark::State& state) {
    BenchMap map(QSize(316, 158));
    for (auto _ : state) {
        LabelInkCache labels;
        map.in.CurrentTime += kOneMinute;
        benchmark::DoNotOptimize(RedrawMap(map.in, map.base, map.work, map.citySlots, &labels));
    }
    state.SetLabel(QLocale::system().name().toStdString());
}
BENCHMARK(BM_FirstRedraw)->Unit(benchmark::kMillisecond);

// The widest time text of a day in the label font, as a redraw first needs
// it, in English and in Arabic (Arabic-Indic digits and day-period words):
// from the few texts WidestTimeText measures, and, as it was found before,
// from every minute's text formatted and measured.
void BM_WidestTime(benchmark::State& state) {
    const QLocale locale = state.range(0) != 0 ? QLocale(QLocale::Arabic, QLocale::Egypt)
                                               : QLocale(QLocale::English, QLocale::UnitedStates);
    const QString format = ShortTimeFormat(locale);
    const DayTimeText text = [&](int minute) {
        return locale.toString(QTime(minute / 60, minute % 60), format);
    };
    const bool everyMinute = state.range(1) != 0;
    const QFont font = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
    for (auto _ : state) {
        const QFontMetrics metrics(font);
        int widest = 0;
        if (everyMinute) {
            for (int minute = 0; minute < 24 * 60; ++minute)
                widest = std::max(widest, metrics.horizontalAdvance(text(minute)));
        } else {
            widest = metrics.horizontalAdvance(WidestTimeText(font, text));
        }
        benchmark::DoNotOptimize(widest);
    }
    state.SetLabel(locale.name().toStdString());
}
BENCHMARK(BM_WidestTime)
    ->ArgNames({"arabic", "every_minute"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The display lists the label figures are taken over: every view's starter
// list, and random lists of 31 cities of the built-in table that lie on the
// view's map, the same lists on every run.
constexpr int kRandomLists = 20;

std::vector<TCitySlots> LabelTestLists(int view, bool random, const MapProjection& proj) {
    static const CityTable table = LoadBuiltInCities();
    std::vector<TCitySlots> lists;
    if (!random) {
        TCitySlots cities{};
        const std::vector<std::string>& list = StarterList(CityListSection(view));
        for (std::size_t i = 0; i < list.size(); ++i)
            cities[i] = CityFromRow(table.Row(FindCityRow(table, QString::fromStdString(list[i]))));
        lists.push_back(cities);
        return lists;
    }
    std::vector<TCityData> onMap;
    for (const QString& row : table.Rows()) {
        const TCityData c = CityFromRow(row);
        const QPoint at(proj.LonToX(c.Longitude), proj.LatToY(c.Latitude));
        if (!c.Name.isEmpty() && QRect(0, 0, proj.W, proj.H).contains(at)) onMap.push_back(c);
    }
    std::mt19937 random_(std::uint32_t(1000 + view));
    for (int n = 0; n < kRandomLists; ++n) {
        std::shuffle(onMap.begin(), onMap.end(), random_);
        TCitySlots cities{};
        for (int i = 0; i < kMaxDisplayedCities && i < int(onMap.size()); ++i) cities[i] = onMap[i];
        lists.push_back(cities);
    }
    return lists;
}

// A view's map with the built-in pictures and the label figures' lists.
struct LabelMaps {
    QImage base;
    QImage work;
    MapInputs in;
    std::vector<TCitySlots> lists;

    LabelMaps(int view, bool random, bool apart) {
        const QImage world(":/zonaria/map_world.bmp"), eu(":/zonaria/map_eu.bmp"),
            na(":/zonaria/map_na.bmp");
        in.Projection.SetMapSize(world.width(), world.height());
        PrepareBaseMap(view, world, eu, na, base, in.Projection);
        work = QImage(base.size(), QImage::Format_RGB32);
        in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(12, 0, 0, 0);
        in.LabelFont = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
        in.CityLocalTime = [](const TCityData& c, TDateTime utc) { return utc + c.UtcOffset; };
        in.LabelsApart = apart;
        lists = LabelTestLists(view, random, in.Projection);
    }
};

// Label clashes per map: pairs of overlapping labels, labels on another
// city's mark, labels cut by the map's edge, and maps with any of them; the
// time is that of one redraw.
void BM_LabelClashes(benchmark::State& state) {
    LabelMaps maps(int(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    LabelInkCache labels;
    double pairs = 0, onMarks = 0, cut = 0, clashing = 0;
    for (TCitySlots& cities : maps.lists) {
        const MapRedrawResult r = RedrawMap(maps.in, maps.base, maps.work, cities, &labels);
        std::vector<QRect> boxes;
        std::vector<QPoint> marks;
        for (std::size_t i = 0; i < r.Labels.size(); ++i) {
            boxes.push_back(r.Labels[i].Box);
            marks.emplace_back(cities[i].MapX, cities[i].MapY);
        }
        const LabelClashes c = CountLabelClashes(boxes, marks, maps.work.rect());
        pairs += c.OverlappingPairs;
        onMarks += c.OnOtherMarks;
        cut += c.Cut;
        clashing += c.OverlappingPairs + c.OnOtherMarks + c.Cut > 0;
    }
    std::size_t n = 0;
    for (auto _ : state) {
        TCitySlots& cities = maps.lists[n++ % maps.lists.size()];
        maps.in.CurrentTime += kOneMinute;
        benchmark::DoNotOptimize(RedrawMap(maps.in, maps.base, maps.work, cities, &labels));
    }
    const double count = double(maps.lists.size());
    state.counters["pairs_per_map"] = pairs / count;
    state.counters["on_marks_per_map"] = onMarks / count;
    state.counters["cut_per_map"] = cut / count;
    state.counters["maps_with_clashes"] = clashing;
    state.counters["maps"] = count;
}
BENCHMARK(BM_LabelClashes)
    ->ArgNames({"view", "random", "apart"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The placement alone, as a redraw asks for it: 31 labels at 316 x 158 from
// the random lists of view 0, and 31 labels on one spot, which try every
// place in every order.
void BM_PlaceLabels(benchmark::State& state) {
    LabelMaps maps(0, true, true);
    const QFontMetrics metrics(maps.in.LabelFont);
    int widestTime = 0;
    for (int minute = 0; minute < 24 * 60; ++minute)
        widestTime =
            std::max(widestTime, metrics.horizontalAdvance(FormatShortTime(minute / 1440.0)));
    std::vector<std::vector<LabelRequest>> lists;
    for (const TCitySlots& cities : maps.lists) {
        std::vector<LabelRequest> requests;
        for (const TCityData& c : cities) {
            if (c.Name.isEmpty()) break;
            QPoint at(maps.in.Projection.LonToX(c.Longitude),
                      maps.in.Projection.LatToY(c.Latitude));
            if (state.range(0) != 0) at = QPoint(158, 79);
            requests.push_back({at, CityLabelBox(at.x(), at.y(), metrics.horizontalAdvance(c.Name),
                                                 widestTime, metrics.height())});
        }
        lists.push_back(std::move(requests));
    }
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceLabels(lists[n++ % lists.size()], maps.work.rect()));
}
BENCHMARK(BM_PlaceLabels)->ArgName("one_spot")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// Sunrise and sunset of one city on one day, as the map's hint asks for the
// city under the pointer: Berlin on the day its clocks go back.
void BM_SunEventsOn(benchmark::State& state) {
    const std::int64_t change = (DaysFromCivil(2026, 10, 25) * 24 + 1) * 3600000LL;
    const UtcOffsetAt offset = [change](std::int64_t utc) { return utc < change ? 7200 : 3600; };
    for (auto _ : state)
        benchmark::DoNotOptimize(SunEventsOn({2026, 10, 25}, 52.52, -13.405, offset));
}
BENCHMARK(BM_SunEventsOn)->Unit(benchmark::kMicrosecond);

// The whole hover hint over one city, composed as the pointer reaches it:
// its time, difference, day, zone, and the day's sunrise and sunset.
void BM_MapHint(benchmark::State& state) {
    TCitySlots cities{};
    cities[0].Name = QStringLiteral("Tokyo");
    cities[0].Zone = CityZone::Find(u"Asia/Tokyo");
    cities[0].Latitude = 36;
    cities[0].Longitude = -140;
    cities[0].MapX = 100;
    cities[0].MapY = 50;
    cities[0].TimeText = QStringLiteral("22:00 Friday");
    const TDateTime utc = EncodeDate(2026, 12, 31) + EncodeTime(13, 0, 0, 0);
    const Moment moment{utc, utc + kOneHour};
    for (auto _ : state) benchmark::DoNotOptimize(MapHint(cities, 101, 51, moment));
}
BENCHMARK(BM_MapHint)->Unit(benchmark::kMicrosecond);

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
