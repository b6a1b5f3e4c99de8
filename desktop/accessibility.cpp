#include "desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QWindow>
#include <map>

#include "desktop/accessiblenames.h"

namespace zn {

namespace {

// The key that presses a caption's mnemonic ("Alt+N"), or nothing.
QString MnemonicKey(const QString& caption) {
    return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
}

QWindow* WindowOf(const QWidget* widget) {
    return widget ? widget->window()->windowHandle() : nullptr;
}

// The menu `action` is an item of, or null.
QMenu* MenuOf(const QAction* action) {
    if (!action) return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
    return nullptr;
}

// An interface without children of its own.
class Leaf : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// ---------------------------------------------------------------------------
// Tabs

class TabItem : public Leaf {
public:
    TabItem(QTabBar* bar, int index) : bar_(bar), index_(index) {}
    int Index() const { return index_; }

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return WindowOf(bar_); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (const QAccessibleInterface* bar = parent()) s = bar->state();
        // Qt reports the current tab focused wherever the keyboard is; the
        // current tab is the selected one, and has the keyboard only with
        // its tab bar.
        const bool current = index_ == bar_->currentIndex();
        s.focused = current && bar_->hasFocus();
        s.selectable = true;
        s.selected = current;
        s.disabled = s.disabled || !bar_->isTabEnabled(index_);
        s.invisible = s.invisible || !bar_->isTabVisible(index_);
        return s;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QString text(QAccessible::Text which) const override {
        if (!isValid()) return {};
        switch (which) {
            case QAccessible::Name: {
                const QString given = bar_->accessibleTabName(index_);
                return given.isEmpty() ? WithoutMnemonic(bar_->tabText(index_)) : given;
            }
            case QAccessible::Accelerator:
                return MnemonicKey(bar_->tabText(index_));
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            case QAccessible::Help:
                return bar_->tabWhatsThis(index_);
            default:
                return {};
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) bar_->setCurrentIndex(index_);
    }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The tabs first, then the tab bar's own child widgets (its scroll buttons),
// as Qt lists them.
class TabBarInterface : public QAccessibleWidget {
public:
    explicit TabBarInterface(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarInterface() override {
        for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override {
        const int tabs = Bar()->count();
        if (index < 0) return nullptr;
        if (index >= tabs) return QAccessibleWidget::child(index - tabs);
        if (const auto found = tabs_.find(index); found != tabs_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* tab = new TabItem(Bar(), index);
        tabs_[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const TabItem*>(child)->Index();
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : Bar()->count() + widget;
    }

    QAccessibleInterface* focusChild() const override {
        return Bar()->hasFocus() && Bar()->currentIndex() >= 0 ? child(Bar()->currentIndex())
                                                               : nullptr;
    }

    // The current tab's, as Qt names a tab bar.
    QString text(QAccessible::Text which) const override {
        const int current = Bar()->currentIndex();
        if (current >= 0 && (which == QAccessible::Name || which == QAccessible::Accelerator))
            return child(current)->text(which);
        return QAccessibleWidget::text(which);
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }

    mutable std::map<int, QAccessible::Id> tabs_;
};

// ---------------------------------------------------------------------------
// Menu items

class MenuItem : public Leaf {
public:
    explicit MenuItem(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && Menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return WindowOf(Menu()); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Menu());
    }
    // A submenu is the item's one child.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && SubMenu() ? QAccessible::queryAccessibleInterface(SubMenu()) : nullptr;
    }
    int childCount() const override { return SubMenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && SubMenu() && child->object() == SubMenu() ? 0 : -1;
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const QMenu* menu = Menu();
        if (!action_ || !menu) {
            s.invalid = true;
            return s;
        }
        s.invisible = !menu->isVisible() || !action_->isVisible();
        s.focusable = true;
        s.focused = menu->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = SubMenu() != nullptr;
        return s;
    }

    QRect rect() const override {
        const QMenu* menu = Menu();
        if (!action_ || !menu) return {};
        const QRect item = menu->actionGeometry(action_);
        return {menu->mapToGlobal(item.topLeft()), item.size()};
    }

    QString text(QAccessible::Text which) const override {
        if (!action_) return {};
        switch (which) {
            case QAccessible::Name:
                return WithoutMnemonic(action_->text());
            case QAccessible::Accelerator:
                return action_->shortcut().isEmpty()
                           ? MnemonicKey(action_->text())
                           : action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }

    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
        return {SubMenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid() || !action_->isEnabled()) return;
        if (name == pressAction())
            action_->trigger();
        else if (name == showMenuAction())
            Menu()->setActiveAction(action_);
    }

private:
    QMenu* Menu() const { return MenuOf(action_); }
    QMenu* SubMenu() const { return action_ ? action_->menu<QMenu*>() : nullptr; }

    QPointer<QAction> action_;
};

QAccessibleInterface* OurInterface(const QString& /*className*/, QObject* object) {
    if (auto* bar = qobject_cast<QTabBar*>(object)) return new TabBarInterface(bar);
    if (auto* action = qobject_cast<QAction*>(object); MenuOf(action)) return new MenuItem(action);
    return nullptr;
}

// Names each widget as it is polished (before it first shows), and again as
// it shows or takes the focus, when its caption may have changed.
class CaptionNamer : public QObject {
public:
    explicit CaptionNamer(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("zn_caption_namer"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Polish:
            case QEvent::Show:
            case QEvent::FocusIn:
                if (watched->isWidgetType()) NameByCaption(static_cast<QWidget*>(watched));
                break;
            default:
                break;
        }
        return false;
    }
};

}  // namespace

void InstallAccessibility() {
    // Asked before Qt's own factory, which came with the application.
    QAccessible::installFactory(&OurInterface);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app ||
        app->findChild<QObject*>(QStringLiteral("zn_caption_namer"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new CaptionNamer(app));
}

}  // namespace zn
