// The settings dialog: opening it (built, filled, shown and painted) with the
// built-in city table and with a city file of 5,000 rows, the Cities page's
// search with the world atlas, and the apply step of a dialog in which every
// setting changed, redraw included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/zn_main.h"
#include "bench/started_window.h"
#include "dialogs/model/atlasloader.h"
#include "dialogs/settings.h"

using namespace zn;

namespace {

using Window = bench::StartedWindow;

CityTable TableOf(int rows) {
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines << QStringLiteral("City %1, Region %2")
                         .arg(i * 7919 % rows)
                         .arg(i % 97)
                         .leftJustified(32) +
                     QStringLiteral("  +1.0    5     52      1");
    return CityTable(lines);
}

void BM_OpenSettings(benchmark::State& state) {
    Window w;
    if (state.range(0) > 0) w.main.Model().CityData = TableOf(int(state.range(0)));
    SettingsContext context;
    context.settingsFile = w.main.Values().SettingsFile;
    context.skinsFolder = w.main.Values().SkinsFolder;
    context.cityData = &w.main.Model().CityData;
    context.cityNames = &w.main.Model().Names();
    SettingsValues values;
    for (auto _ : state) {
        TznSettings dialog(&w.main, context);
        dialog.CopySettingsIn(values);
        dialog.show();
        QCoreApplication::processEvents();  // the expose and the first paint
        dialog.repaint();
        benchmark::DoNotOptimize(dialog.lbAllCities->count());
    }
    state.counters["rows"] = double(w.main.Model().CityData.Count());
}
// 0: the 134 built-in rows.
BENCHMARK(BM_OpenSettings)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

AtlasLoader SystemAtlas() {
    return AtlasLoader([](std::stop_token stop) { return Atlas::LoadSystem(std::move(stop)); });
}

// What the Cities page's search needs: the window's settings, table and
// city names, and the atlas loader.
SettingsContext SearchContext(Window& w, AtlasLoader& atlas) {
    SettingsContext context;
    context.settingsFile = w.main.Values().SettingsFile;
    context.cityData = &w.main.Model().CityData;
    context.cityNames = &w.main.Model().Names();
    context.atlasLoader = &atlas;
    return context;
}

// Typing in the Cities page's search with the system's world atlas, which is
// loaded as the dialog opens: the first keystroke at once lists the table's
// finds (the atlas's join when it is in); a later one, with the atlas in,
// searches both and lists.
void BM_CitySearchFirstKeystroke(benchmark::State& state) {
    Window w;
    AtlasLoader atlas = SystemAtlas();
    const SettingsContext context = SearchContext(w, atlas);
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<TznSettings>(&w.main, context);
        dialog->CopySettingsIn({});
        state.ResumeTiming();
        dialog->edCitySearch->setText(QStringLiteral("s"));
        benchmark::DoNotOptimize(dialog->lbAllCities->count());
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CitySearchFirstKeystroke)->Unit(benchmark::kMillisecond);

// Whether the list shows a city of the atlas: the search's atlas half is in.
bool ListsAtlasCities(const TznSettings& dialog) {
    for (int i = 0; i < dialog.lbAllCities->count(); ++i)
        if (dialog.lbAllCities->item(i)->data(Qt::UserRole).isValid()) return true;
    return false;
}

// Runs the event loop, one round after the other, until `done` or 10 s; the
// longest round in milliseconds.
template <typename Done>
double LongestRoundUntil(const Done& done) {
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (!done() && total.elapsed() < 10000) {
        QElapsedTimer round;
        round.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, round.nsecsElapsed() / 1e6);
    }
    return longest;
}

std::unique_ptr<TznSettings> OpenOnCitiesPage(Window& w, const SettingsContext& context) {
    auto dialog = std::make_unique<TznSettings>(&w.main, context);
    dialog->CopySettingsIn({});
    dialog->PageControl->setCurrentWidget(dialog->Display_settings);
    dialog->show();
    QCoreApplication::processEvents();  // the expose and the first paint
    return dialog;
}

// The first keystroke once the dialog has been open half a second, to the
// list filled with the atlas's cities too.
void BM_CitySearchFirstKeystrokeAfterOpen(benchmark::State& state) {
    Window w;
    AtlasLoader atlas = SystemAtlas();
    const SettingsContext context = SearchContext(w, atlas);
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = OpenOnCitiesPage(w, context);
        QEventLoop open;
        QTimer::singleShot(500, &open, &QEventLoop::quit);
        open.exec();
        state.ResumeTiming();
        dialog->edCitySearch->setText(QStringLiteral("s"));
        LongestRoundUntil([&] { return ListsAtlasCities(*dialog); });
        state.PauseTiming();
        if (!ListsAtlasCities(*dialog)) state.SkipWithError("no atlas city listed");
        dialog.reset();
        state.ResumeTiming();
    }
}
// A fixed count: each iteration waits half a second untimed.
BENCHMARK(BM_CitySearchFirstKeystrokeAfterOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

// Typing "san" as soon as the dialog has been painted, a key each round of
// the event loop, until the atlas's cities are listed: the time to them, and
// the longest round (a frame the dialog could not paint) in longest_frame_ms,
// over every iteration.
void BM_CitySearchTypingAtOnce(benchmark::State& state) {
    Window w;
    AtlasLoader atlas = SystemAtlas();
    const SettingsContext context = SearchContext(w, atlas);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = OpenOnCitiesPage(w, context);
        state.ResumeTiming();
        for (const char* text : {"s", "sa", "san"}) {
            QElapsedTimer key;
            key.start();
            dialog->edCitySearch->setText(QString::fromLatin1(text));
            QCoreApplication::processEvents();
            longest = std::max(longest, key.nsecsElapsed() / 1e6);
        }
        longest = std::max(longest, LongestRoundUntil([&] { return ListsAtlasCities(*dialog); }));
        state.PauseTiming();
        if (!ListsAtlasCities(*dialog)) state.SkipWithError("no atlas city listed");
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_CitySearchTypingAtOnce)->Unit(benchmark::kMillisecond);

void BM_CitySearchNextKeystroke(benchmark::State& state) {
    Window w;
    AtlasLoader atlas = SystemAtlas();
    const SettingsContext context = SearchContext(w, atlas);
    TznSettings dialog(&w.main, context);
    dialog.CopySettingsIn({});
    LongestRoundUntil([&] { return dialog.AtlasReady(); });
    dialog.edCitySearch->setText(QStringLiteral("s"));
    const QString texts[2] = {QStringLiteral("sa"), QStringLiteral("san")};
    int i = 0;
    for (auto _ : state) {
        dialog.edCitySearch->setText(texts[i++ % 2]);
        benchmark::DoNotOptimize(dialog.lbAllCities->count());
    }
    state.counters["listed"] = dialog.lbAllCities->count();
}
BENCHMARK(BM_CitySearchNextKeystroke)->Unit(benchmark::kMillisecond);

void BM_ApplyEverythingChanged(benchmark::State& state) {
    Window w;
    const SettingsChoice choices[2] = {
        {true,
         2,
         12,
         4,
         "DejaVu Sans",
         9,
         {true, true, true},
         false,
         false,
         "time-a-b.nist.gov",
         {{"USA Cities", {"Chicago, Illinois", "Minneapolis, Minnesota", "New York, New York"}}},
         {}},
        {false,
         1,
         6,
         0,
         "Small Fonts",
         7,
         {},
         true,
         true,
         "time-a-g.nist.gov",
         {{"World Cities", {"London, England", "Tokyo, Japan"}}},
         {}},
    };
    int k = 0;
    for (auto _ : state) {
        const int mapView = w.main.Model().Settings.MapView;
        const bool trayMode = w.main.Model().Settings.TrayMode;
        w.main.Model().ApplySettingsDialog(choices[k], mapView, trayMode);
        k ^= 1;
    }
}
BENCHMARK(BM_ApplyEverythingChanged)->Unit(benchmark::kMillisecond);

}  // namespace
