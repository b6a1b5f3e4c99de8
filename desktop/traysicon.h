// The tray icon: an icon in the desktop's notification area with a tool tip,
// a left click, a menu, and the moves of the main window into the tray and
// back. While no notification area runs the window is never hidden: with no
// icon nothing could call it back, so it is minimised to the taskbar instead.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace zn {

// What the tray icon needs from the desktop: the notification area that holds
// the icon, and the taskbar's button of a window. The real one sits over
// QSystemTrayIcon and the X window properties; tests put a fake in its place.
class TrayHost {
public:
    enum class Activation { Click, DoubleClick };

    virtual ~TrayHost() = default;

    // Whether a notification area runs now to hold the icon.
    virtual bool Available() = 0;
    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The menu opens at the pointer on a right click.
    virtual void SetMenu(QMenu* menu) = 0;
    // Whether the window has a button on the taskbar.
    virtual void SetTaskbarButton(QWidget* window, bool shown) = 0;

    void SetActivationHandler(std::function<void(Activation)> handler) {
        onActivated_ = std::move(handler);
    }

protected:
    void Activate(Activation how) {
        if (onActivated_) onActivated_(how);
    }

private:
    std::function<void(Activation)> onActivated_;
};

std::unique_ptr<TrayHost> MakeSystemTrayHost();

class TCoolTrayIcon : public QObject {
    Q_OBJECT
public:
    // The tool tip shows at most this many characters: fourteen lines of 80,
    // room for the PC's time and date, twelve cities and the count of the
    // rest. The city names come from the user's files: the hint cuts each
    // (clockface/trayhint.h), and this bounds whatever else reaches the tip.
    static constexpr int kMaxHintLength = 14 * 80;

    // mainForm is the window the tray shows and hides; it must outlive this.
    explicit TCoolTrayIcon(QWidget* mainForm,
                           std::unique_ptr<TrayHost> host = MakeSystemTrayHost());
    ~TCoolTrayIcon() override;

    void SetHost(std::unique_ptr<TrayHost> host);
    bool HostAvailable() { return host_->Available(); }

    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool visible);

    // With it on, the system's minimising of the main window sends it to the
    // tray instead of the taskbar.
    bool MinimizeToTray() const { return minimizeToTray_; }
    void SetMinimizeToTray(bool on) { minimizeToTray_ = on; }

    const QString& Hint() const { return hint_; }
    // Passes the text on only when the shown part changes; a tool tip open
    // at the time shows the new text.
    void SetHint(const QString& text);

    void SetIcon(const QIcon& icon);
    QMenu* PopupMenu() const { return menu_; }
    // Its default item runs on a double click.
    void SetPopupMenu(QMenu* menu);

    // Events. OnClick comes once the double-click time has passed with no
    // second click: a double click runs the menu's default item alone, and the
    // click that began it does nothing.
    std::function<void()> OnClick;
    std::function<void(bool& ShowMainForm)> OnStartup;
    // Raised when the system's minimising has sent the main window to the tray.
    std::function<void()> OnMinimizeToTray;

    // Raises OnStartup, once; returns its ShowMainForm flag (true unless the
    // handler cleared it).
    bool Startup();

    // Restores the main window if minimised, shows it and brings it forward.
    void ShowMainForm();
    // Hides the main window and its taskbar button, but only when the icon
    // stands in a running notification area to call it back; false otherwise,
    // and nothing is hidden.
    bool HideMainForm();
    // Hides the main window's taskbar button if it is shown. While no
    // notification area runs the button is given back instead, and while the
    // window is minimised to the taskbar, where the button is its way back,
    // nothing changes.
    void HideTaskBarIcon();
    // Gives the main window its taskbar button back.
    void ShowTaskBarIcon();
    bool TaskBarIconHidden() const { return taskbarHidden_; }

    // Whether a click waits to learn if it begins a double click.
    bool ClickPending() const { return clickTimer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectHost();
    void OnActivated(TrayHost::Activation how);
    void MainFormMinimized();

    QWidget* mainForm_;
    std::unique_ptr<TrayHost> host_;
    bool iconVisible_ = false;
    bool minimizeToTray_ = false;
    QString hint_;
    QIcon icon_;
    QMenu* menu_ = nullptr;
    bool taskbarHidden_ = false;
    bool startupRaised_ = false;
    QTimer clickTimer_;
};

}  // namespace zn
