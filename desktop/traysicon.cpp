#include "desktop/traysicon.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/localefmt.h"
#include "core/tickcount.h"

namespace zn {

namespace {

// The taskbar button of an X11 window. A window without a button carries
// _NET_WM_STATE_SKIP_TASKBAR in its _NET_WM_STATE (EWMH). This keeps the
// window's type and flags as they are, so hiding the button every second is a
// flag test, with no re-creation of the window as a change of Qt::Tool would
// need, and the window manager treats the window as before in every other way.
namespace x11 {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
    xcb_atom_t netWmState, skipTaskbar, supportingWmCheck;
};

const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms{InternAtom(c, "_NET_WM_STATE"),
                             InternAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                             InternAtom(c, "_NET_SUPPORTING_WM_CHECK")};
    return atoms;
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                 xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr),
        std::free);
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t w) {
    const Reply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool WindowManagerRuns(xcb_connection_t* c, xcb_window_t root, const Atoms& a) {
    return !AtomList(c, root, a.supportingWmCheck, XCB_ATOM_WINDOW).empty();
}

void SetSkipTaskbar(QWidget* window, bool skip) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    const Atoms& a = AtomsOf(c);
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(c, w);
    if (root == XCB_WINDOW_NONE) return;
    if (window->isVisible() && WindowManagerRuns(c, root, a)) {
        // A managed window's state belongs to the window manager: ask it.
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = a.netWmState;
        ev.data.data32[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
        ev.data.data32[1] = a.skipTaskbar;
        ev.data.data32[3] = 1;  // the request comes from an application
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ev));
    } else {
        // A withdrawn window, or no window manager: the property is the state.
        // Qt merges it into the state it sets when the window is next mapped.
        std::vector<xcb_atom_t> state = AtomList(c, w, a.netWmState, XCB_ATOM_ATOM);
        std::erase(state, a.skipTaskbar);
        if (skip) state.push_back(a.skipTaskbar);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.netWmState, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(state.size()), state.data());
    }
    xcb_flush(c);
}

}  // namespace x11

class SystemTrayHost : public TrayHost {
public:
    bool Available() override {
        // The answer may cost a round trip to the display or the session bus,
        // so it is kept for a few seconds.
        constexpr std::uint32_t kKeepMs = 3000;
        const std::uint32_t now = GetTickCount();
        if (!known_ || TicksElapsed(askedAt_, now) >= kKeepMs) {
            available_ = QSystemTrayIcon::isSystemTrayAvailable();
            askedAt_ = now;
            known_ = true;
        }
        return available_;
    }
    void SetIcon(const QIcon& icon) override {
        picture_ = icon;
        if (icon_) icon_->setIcon(icon);
    }
    void SetToolTip(const QString& text) override {
        tip_ = text;
        if (!icon_) return;
        const bool open = OwnTipOpen();
        icon_->setToolTip(text);
        if (open)
            ShowInOpenTip(text);
        else
            tipOpen_.invalidate();
    }
    void SetVisible(bool visible) override {
        if (visible && !icon_) CreateIcon();
        if (icon_) icon_->setVisible(visible);
    }
    void SetMenu(QMenu* menu) override {
        menu_ = menu;
        if (icon_) icon_->setContextMenu(menu);
    }
    void SetTaskbarButton(QWidget* window, bool shown) override {
        x11::SetSkipTaskbar(window, !shown);
    }

private:
    // In an XEmbed tray Qt shows the icon's tool tip as a QToolTip of its own
    // when the pointer rests on the icon, and a tip so shown keeps the text
    // it opened with. (A StatusNotifierItem host is told of each change and
    // reads the tip again.) A tip of this icon is open when it shows the
    // icon's text with the pointer on the icon: one left behind as the
    // pointer goes is closing.
    bool OwnTipOpen() const {
        return QToolTip::isVisible() && !icon_->toolTip().isEmpty() &&
               QToolTip::text() == icon_->toolTip() && icon_->geometry().contains(QCursor::pos());
    }
    // The open tip takes the text in place. Qt would keep it open anew from
    // then on, and so for as long as the text changes every second: it is
    // given the time it had left, by Qt's rule for a tip of that text (10 s,
    // and 40 ms for each character past 100), counted from when the first
    // change found it open. One still open after that time is taken for a
    // tip opened again, and counted anew from the next change.
    void ShowInOpenTip(const QString& text) {
        if (!tipOpen_.isValid()) tipOpen_.start();
        const qint64 shownMs = 10'000 + 40 * std::max<qint64>(0, text.size() - 100);
        const qint64 leftMs = shownMs - tipOpen_.elapsed();
        if (leftMs <= 0) {
            tipOpen_.invalidate();
            return;
        }
        QToolTip::showText(QCursor::pos(), text, nullptr, {}, static_cast<int>(leftMs));
    }

    // Made when first shown: making one asks the session bus for a host of
    // tray icons (and starts a bus where none runs), work that a program
    // without its icon in the tray need not do, least of all at its start.
    void CreateIcon() {
        icon_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger) Activate(Activation::Click);
                             if (reason == QSystemTrayIcon::DoubleClick)
                                 Activate(Activation::DoubleClick);
                         });
        icon_->setIcon(picture_);
        icon_->setToolTip(tip_);
        icon_->setContextMenu(menu_);
    }

    std::unique_ptr<QSystemTrayIcon> icon_;
    QIcon picture_;
    QString tip_;
    QPointer<QMenu> menu_;
    QElapsedTimer tipOpen_;
    bool known_ = false;
    bool available_ = false;
    std::uint32_t askedAt_ = 0;
};

}  // namespace

std::unique_ptr<TrayHost> MakeSystemTrayHost() {
    return std::make_unique<SystemTrayHost>();
}

TCoolTrayIcon::TCoolTrayIcon(QWidget* mainForm, std::unique_ptr<TrayHost> host)
    : QObject(mainForm), mainForm_(mainForm), host_(std::move(host)) {
    clickTimer_.setSingleShot(true);
    connect(&clickTimer_, &QTimer::timeout, this, [this] {
        if (OnClick) OnClick();
    });
    ConnectHost();
    mainForm_->installEventFilter(this);
}

TCoolTrayIcon::~TCoolTrayIcon() = default;

void TCoolTrayIcon::SetHost(std::unique_ptr<TrayHost> host) {
    host_ = std::move(host);
    ConnectHost();
}

void TCoolTrayIcon::ConnectHost() {
    host_->SetActivationHandler([this](TrayHost::Activation how) { OnActivated(how); });
    host_->SetIcon(icon_);
    host_->SetToolTip(hint_);
    host_->SetMenu(menu_);
    host_->SetVisible(iconVisible_);
}

void TCoolTrayIcon::SetIconVisible(bool visible) {
    iconVisible_ = visible;
    host_->SetVisible(visible);
}

void TCoolTrayIcon::SetHint(const QString& text) {
    const QString shown = LeftWhole(text, kMaxHintLength);
    if (shown == hint_) return;
    hint_ = shown;
    host_->SetToolTip(hint_);
}

void TCoolTrayIcon::SetIcon(const QIcon& icon) {
    icon_ = icon;
    host_->SetIcon(icon);
}

void TCoolTrayIcon::SetPopupMenu(QMenu* menu) {
    menu_ = menu;
    host_->SetMenu(menu);
}

void TCoolTrayIcon::OnActivated(TrayHost::Activation how) {
    // The desktop reports a double click's first press, and maybe its second,
    // as clicks before the double click itself: a click waits out the
    // double-click time, and a double click cancels it. Otherwise a double
    // click on the icon would hide the window and show it again at once.
    if (how == TrayHost::Activation::Click) {
        clickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return;
    }
    clickTimer_.stop();
    if (menu_ && menu_->defaultAction()) menu_->defaultAction()->trigger();
}

bool TCoolTrayIcon::Startup() {
    bool showMainForm = true;
    if (!startupRaised_ && OnStartup) OnStartup(showMainForm);
    startupRaised_ = true;
    return showMainForm;
}

void TCoolTrayIcon::ShowMainForm() {
    // Window managers may drop the state of a withdrawn window: set it again
    // before the window is mapped.
    if (taskbarHidden_) host_->SetTaskbarButton(mainForm_, false);
    if (mainForm_->isMinimized())
        mainForm_->setWindowState(mainForm_->windowState() & ~Qt::WindowMinimized);
    mainForm_->show();
    mainForm_->raise();
    mainForm_->activateWindow();
}

bool TCoolTrayIcon::HideMainForm() {
    if (!iconVisible_ || !host_->Available()) return false;
    mainForm_->hide();
    HideTaskBarIcon();
    return true;
}

void TCoolTrayIcon::HideTaskBarIcon() {
    if (mainForm_->isMinimized()) return;
    const bool hide = host_->Available();
    if (hide == taskbarHidden_) return;
    host_->SetTaskbarButton(mainForm_, !hide);
    taskbarHidden_ = hide;
}

void TCoolTrayIcon::ShowTaskBarIcon() {
    host_->SetTaskbarButton(mainForm_, true);
    taskbarHidden_ = false;
}

bool TCoolTrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_) {
        if (event->type() == QEvent::WindowStateChange && mainForm_->isMinimized()) {
            // Leave the state change to finish before acting on it.
            QTimer::singleShot(0, this, &TCoolTrayIcon::MainFormMinimized);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TCoolTrayIcon::MainFormMinimized() {
    if (!mainForm_->isMinimized()) return;
    if (minimizeToTray_ && HideMainForm()) {
        if (OnMinimizeToTray) OnMinimizeToTray();
        return;
    }
    // Minimised to the taskbar: its button is the way back.
    if (taskbarHidden_) ShowTaskBarIcon();
}

}  // namespace zn
