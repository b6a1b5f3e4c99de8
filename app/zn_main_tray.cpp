// The main window's tray icon and menu, and the calls that move the window
// between the screen, the taskbar and the tray as its model decides.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/windowaccessible.h"
#include "app/zn_main.h"

namespace zn {

// Tray icon and window states. The window's own state is minimised only while
// it sits in the tray; minimising to the taskbar leaves it normal.

void TznMain::CreateTrayIcon() {
    PopupMenu = new QMenu(this);
    // Open, it is among the program's children for a screen reader.
    ExposePopupMenu(PopupMenu);
    miRestore = PopupMenu->addAction(QString());
    SetRestoreCaption(false);
    PopupMenu->setDefaultAction(miRestore);  // shown in bold, run by a double click
    N1 = PopupMenu->addSeparator();
    miSync = PopupMenu->addAction(tr("&Sync Clock"));
    miCal = PopupMenu->addAction(tr("Show &Calendar"));
    miPlanner = PopupMenu->addAction(tr("&Plan a meeting…"));
    N2 = PopupMenu->addSeparator();
    miClose = PopupMenu->addAction(tr("&Unload"));
    connect(miRestore, &QAction::triggered, this, &TznMain::miRestoreClick);
    // Queued, so that the menu has closed before a message box or the modal
    // calendar runs.
    connect(miSync, &QAction::triggered, this, &TznMain::miSyncClick, Qt::QueuedConnection);
    connect(miCal, &QAction::triggered, this, &TznMain::ibShowCalClick, Qt::QueuedConnection);
    connect(miPlanner, &QAction::triggered, this, &TznMain::miPlannerClick, Qt::QueuedConnection);
    connect(miClose, &QAction::triggered, this, &TznMain::btnCloseClick);

    SysTrayIcon = new TCoolTrayIcon(this);
    SysTrayIcon->SetHint(QStringLiteral("Zonaria"));
    SysTrayIcon->SetPopupMenu(PopupMenu);
    SysTrayIcon->OnClick = [this] { SysTrayIconClick(); };
    SysTrayIcon->OnStartup = [this](bool& show) { SysTrayIconStartup(show); };
    SysTrayIcon->OnMinimizeToTray = [this] {
        model_.EnteredTray();
        SetRestoreCaption(true);
    };
}

void TznMain::SetRestoreCaption(bool minimised) {
    miRestore->setText(minimised ? tr("&Restore") : tr("&Minimize"));
}

void TznMain::SysTrayIconStartup(bool& ShowMainForm) {
    if (!model_.StartsInTray([this] { return SysTrayIcon->HostAvailable(); })) return;
    ShowMainForm = false;
    SetRestoreCaption(true);
}

void TznMain::UseProgramIcon() {
    // Decoded once for the windows and the tray.
    QApplication::setWindowIcon(ProgramIcon(pictures_.get()));
    SysTrayIcon->SetIcon(QApplication::windowIcon());
}

void TznMain::SetUpTrayMode() {
    if (model_.Settings.TrayMode) SetTrayMode(true);
}

void TznMain::SetTrayMode(bool on) {
    const bool comeBack = model_.SwitchTrayMode(on);
    SysTrayIcon->SetMinimizeToTray(on);
    SysTrayIcon->SetIconVisible(on);
    if (on) return;
    if (comeBack) miRestoreClick();
    // The taskbar holds the program again.
    SysTrayIcon->ShowTaskBarIcon();
}

void TznMain::btnMinimizeClick() {
    if (model_.Minimize([this] { return SysTrayIcon->HideMainForm(); }) == WindowMove::ToTaskbar)
        showMinimized();
    SetRestoreCaption(true);
}

void TznMain::miRestoreClick() {
    switch (model_.ToggleRestore([this] { return SysTrayIcon->HideMainForm(); })) {
        case WindowMove::Restored:
            KeepOnScreen();
            SysTrayIcon->ShowMainForm();
            if (model_.Settings.TrayMode) SysTrayIcon->HideTaskBarIcon();
            SetRestoreCaption(false);
            FocusTheClock();
            return;
        case WindowMove::ToTaskbar:
            showMinimized();
            break;
        case WindowMove::ToTray:
            break;
    }
    SetRestoreCaption(true);
}

void TznMain::FocusTheClock() {
    // The window would give the focus back to the control that had it, the
    // close button say, where Space ends the program; the clock is safe, and
    // a screen reader reads its time. Marked: the keyboard may have asked.
    ClockPanel->MarkFocus();
    ClockPanel->setFocus(Qt::OtherFocusReason);
}

void TznMain::SysTrayIconClick() {
    miRestoreClick();
}

void TznMain::BringForward() {
    if (model_.InTray())
        miRestoreClick();
    else
        SysTrayIcon->ShowMainForm();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void TznMain::KeepTrayState() {
    SysTrayIcon->HideTaskBarIcon();
    if (model_.TrayLost([this] { return SysTrayIcon->HostAvailable(); })) miRestoreClick();
}

}  // namespace zn
