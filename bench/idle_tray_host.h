// A notification area for benchmarks of the main window: always there, and
// doing nothing, so that no real tray work enters a figure.
#pragma once

#include "desktop/traysicon.h"

namespace zn::bench {

class IdleTrayHost : public TrayHost {
public:
    bool Available() override { return true; }
    void SetIcon(const QIcon&) override {}
    void SetToolTip(const QString&) override {}
    void SetVisible(bool) override {}
    void SetMenu(QMenu*) override {}
    void SetTaskbarButton(QWidget*, bool) override {}
};

}  // namespace zn::bench
