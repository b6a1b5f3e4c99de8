// The calendar's whole-year drawing, and the one-second tick in and out of
// tray mode, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/zn_main.h"
#include "bench/idle_tray_host.h"
#include "dialogs/uCalendar.h"

using namespace zn;

namespace {

void BM_DrawYear(benchmark::State& state) {
    QWidget owner;
    TznCalendar calendar(&owner, [] { return EncodeDate(2026, 12, 16); });
    QImage canvas(calendar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::lightGray);
        QPainter painter(&canvas);
        calendar.DrawYear(painter);
    }
}
BENCHMARK(BM_DrawYear)->Unit(benchmark::kMillisecond);

// Ticks of a running main window: each a new second (title, and in tray
// mode the hint, change), or all within one second (nothing to show).
void Tick(benchmark::State& state, bool trayMode, bool newSecond) {
    QTemporaryDir dir;
    TznMain w(MakeProcessValues(dir.path().toStdString()));
    w.SysTrayIcon->SetHost(std::make_unique<bench::IdleTrayHost>());
    TDateTime now = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 1, 0);
    w.Model().SetClock([&] { return ZonedTime{now, 0}; });
    w.FormCreate();
    w.TickTimer.reset();  // the benchmark drives the tick
    w.SetTrayMode(trayMode);
    w.TimerTick();
    for (auto _ : state) {
        if (newSecond) now += kOneSecond;
        w.TimerTick();
    }
}

void BM_TickNewSecond_Normal(benchmark::State& s) {
    Tick(s, false, true);
}
void BM_TickNewSecond_TrayMode(benchmark::State& s) {
    Tick(s, true, true);
}
void BM_TickSameSecond_Normal(benchmark::State& s) {
    Tick(s, false, false);
}
void BM_TickSameSecond_TrayMode(benchmark::State& s) {
    Tick(s, true, false);
}
BENCHMARK(BM_TickNewSecond_Normal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNewSecond_TrayMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickSameSecond_Normal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickSameSecond_TrayMode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
