// The local times of a redraw, the resolution of a display list (with the
// cities named in the user's language), and a whole redraw of a full list
// of cities that read their zones.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

#include "cities/atlasnames.h"
#include "cities/citylist.h"
#include "cities/citynames.h"
#include "cities/localtime.h"
#include "dialogs/model/starterlists.h"
#include "map/mapdraw.h"
#include "settings/displaylist.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kSydneyRow[] =
    "Sydney, Australia                +10.0  151    -34      9 Australia/Sydney";

// One city's local time by its rule code: a redraw computes this for each of
// up to 31 cities.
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

// The same city reading its zone, a minute later each time: the kept period
// serves nearly every call, a switch every half year reloads it.
void BM_CityLocalTimeZone(benchmark::State& state) {
    const zn::TCityData sydney = zn::CityFromRow(QString::fromLatin1(kSydneyRow));
    if (!sydney.Zone.IsValid()) state.SkipWithError("Australia/Sydney not in the database");
    zn::TDateTime utc = zn::EncodeDate(2026, 4, 4) + 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zn::CityLocalTime(sydney, utc));
        utc += 1.0 / 1440;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CityLocalTimeZone);

// The worst case: every call lands in another period of the zone (instants
// spread over 2000 to 2040), so the zone's data is read each time.
void BM_CityLocalTimeZoneEveryCallElsewhere(benchmark::State& state) {
    const zn::TCityData sydney = zn::CityFromRow(QString::fromLatin1(kSydneyRow));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> day(zn::EncodeDate(2000, 1, 1),
                                               zn::EncodeDate(2040, 1, 1));
    std::vector<zn::TDateTime> instants(4096);
    for (zn::TDateTime& t : instants) t = day(random);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zn::CityLocalTime(sydney, instants[i++ % instants.size()]));
    }
}
BENCHMARK(BM_CityLocalTimeZoneEveryCallElsewhere);

// A settings file whose World list holds 31 built-in labels, every fourth row
// from the end, so that matches lie all over the table.
struct ListFile {
    zn::test::TempFolder dir;
    std::string settings = dir.File("zonaria.ini");

    explicit ListFile(const zn::CityTable& table) {
        std::ofstream out(settings, std::ios::binary);
        out << "[MainWin]\r\nLeft=100\r\nTop=100\r\n[Display]\r\nMapView=0\r\n[World Cities]\r\n";
        for (int n = 1; n <= 31; ++n)
            out << zn::CityListKey(n) << "="
                << zn::RowLabel(table.Row(table.Count() - 4 * n)).toString().toStdString()
                << "\r\n";
        out << "City 32=\r\n[EU Cities]\r\nCity 1=Paris, France\r\n";
    }
};

// A display list of 31 entries resolved against the 134 built-in rows as the
// main window resolves it: the list read from the settings file, and each
// row's zone looked up in the system's database.
void BM_ResolveCityList(benchmark::State& state) {
    const zn::CityTable table = zn::LoadBuiltInCities();
    const ListFile list(table);
    zn::TCitySlots citySlots;
    for (auto _ : state) {
        zn::ResolveCityList(table, zn::DisplayListReader(list.settings, "World Cities"), citySlots);
        benchmark::DoNotOptimize(citySlots);
    }
    if (citySlots[30].Name.isEmpty() || !citySlots[30].Zone.IsValid())
        state.SkipWithError("list not resolved");
}
BENCHMARK(BM_ResolveCityList)->Unit(benchmark::kMicrosecond);

// What naming the cities adds to a start: the system's atlas catalogues of a
// language (and the English one) read, then the 31 cities named in it as
// they are resolved. 0: English, 1: German, 2: Japanese.
void BM_ResolveCityListNamed(benchmark::State& state) {
    const char* const languages[] = {"en", "de", "ja"};
    const QString language = QString::fromLatin1(languages[state.range(0)]);
    const zn::CityTable table = zn::LoadBuiltInCities();
    const ListFile list(table);
    zn::TCitySlots citySlots;
    for (auto _ : state) {
        const zn::CityNames names(zn::AtlasNames(zn::SystemAtlasNameFolder(), {language}));
        zn::ResolveCityList(table, zn::DisplayListReader(list.settings, "World Cities"), citySlots,
                            &names);
        benchmark::DoNotOptimize(citySlots);
    }
    if (citySlots[30].Name.isEmpty() || !citySlots[30].Zone.IsValid())
        state.SkipWithError("list not resolved");
}
BENCHMARK(BM_ResolveCityListNamed)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A whole redraw of the built-in world map with the shading and 31 cities that
// read their zones, a minute later each time, as the tick makes them.
void BM_RedrawMapZoneCities(benchmark::State& state) {
    const zn::CityTable table = zn::LoadBuiltInCities();
    const ListFile list(table);
    zn::TCitySlots citySlots;
    zn::ResolveCityList(table, zn::DisplayListReader(list.settings, "World Cities"), citySlots);
    QImage world(316, 158, QImage::Format_RGB32);
    world.fill(qRgb(40, 90, 160));
    zn::MapInputs in;
    in.Projection.SetMapSize(world.width(), world.height());
    QImage base;
    zn::PrepareBaseMap(0, world, world, world, base, in.Projection);
    QImage work(world.size(), QImage::Format_RGB32);
    in.CurrentTime = zn::EncodeDate(2026, 10, 31) + 0.5;
    in.LabelFont = zn::MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
    in.CityLocalTime = zn::CityLocalTime;
    zn::LabelInkCache labels;
    for (auto _ : state) {
        in.CurrentTime += zn::kOneMinute;
        benchmark::DoNotOptimize(zn::RedrawMap(in, base, work, citySlots, &labels));
    }
}
BENCHMARK(BM_RedrawMapZoneCities)->Unit(benchmark::kMicrosecond);

}  // namespace
