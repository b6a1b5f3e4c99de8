// A main window as the benchmarks take it: in a folder of its own, at a fixed
// moment, started and ticked once, its tray icon on an idle notification area.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/zn_main.h"
#include "bench/idle_tray_host.h"

namespace zn::bench {

struct StartedWindow {
    QTemporaryDir dir;
    TznMain main{MakeProcessValues(dir.path().toStdString())};
    StartedWindow() {
        main.Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 250), 0};
        });
        main.SysTrayIcon->SetHost(std::make_unique<IdleTrayHost>());
        main.FormCreate();
        main.TimerTick();
    }
};

}  // namespace zn::bench
