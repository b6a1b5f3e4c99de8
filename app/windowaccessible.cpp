#include "app/windowaccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace zn {

namespace {

constexpr const char* kFrameProperty = "zn_accessible_frame";

// The program, with its open menus after its windows.
class ApplicationInterface : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = OpenMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (const int i = QAccessibleApplication::indexOfChild(child); i >= 0) return i;
        const int at = static_cast<int>(OpenMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + at;
    }

private:
    // The shown menus whose parent, to a screen reader, is the program: not
    // a submenu, whose parent is its menu.
    QList<QMenu*> OpenMenus() const {
        QList<QMenu*> menus;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible()) continue;
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
                iface && iface->parent() && iface->parent()->object() == qApp)
                menus << menu;
        }
        return menus;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object) return nullptr;
    if (object == qApp) return new ApplicationInterface;
    // Asked once for each class of the object's, the most derived first.
    if (object->isWidgetType() && object->property(kFrameProperty).toBool() &&
        className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface Qt made before, a plain one, is dropped: the next reader
    // gets this one.
    if (QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        app && !dynamic_cast<ApplicationInterface*>(app))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
}

// Tells screen readers that the menu came or went among the program's
// children, as the windows of other toolkits do.
class MenuWatch : public QObject {
public:
    explicit MenuWatch(QMenu* menu) : QObject(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            QAccessibleEvent change(watched, event->type() == QEvent::Show
                                                 ? QAccessible::ObjectCreated
                                                 : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&change);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void MakeFrameAccessible(QWidget* window) {
    InstallFactory();
    window->setProperty(kFrameProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(window);
        made && made->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ExposePopupMenu(QMenu* menu) {
    InstallFactory();
    new MenuWatch(menu);
}

}  // namespace zn
