#include "app/mapaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace zn {

namespace {

// The cities of one map as a screen reader last saw them, and the ids of the
// child interfaces made for them. Lives as a child of the map widget, so the
// children go with the map.
// Found by its object name: it has no meta-object of its own.
class CityModel : public QObject {
public:
    CityModel(QWidget* map, AccessibleCitySource source, AccessibleCityPress press)
        : QObject(map),
          map_(map),
          source_(std::move(source)),
          press_(std::move(press)),
          stale_(true) {
        setObjectName(QStringLiteral("zn_map_accessible_cities"));
    }
    ~CityModel() override {
        for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QWidget* Map() const { return map_; }
    int Count() const { return static_cast<int>(Cities().size()); }
    const AccessibleCity* City(int i) const {
        return i >= 0 && i < Count() ? &Cities()[static_cast<size_t>(i)] : nullptr;
    }
    QAccessibleInterface* Child(int i);
    int IndexOf(const QAccessibleInterface* child) const {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        return -1;
    }
    void Refresh();

    int Current() const { return current_ < Count() ? current_ : -1; }
    void SetCurrent(int index);
    void Press(int index) const {
        if (press_ && City(index)) press_(index);
    }

private:
    QWidget* map_;
    AccessibleCitySource source_;
    AccessibleCityPress press_;
    int current_ = -1;
    // The cities as of the last redraw; with no reader listening, taken only
    // when one asks.
    const std::vector<AccessibleCity>& Cities() const {
        if (stale_) {
            cities_ = source_();
            stale_ = false;
        }
        return cities_;
    }

    mutable std::vector<AccessibleCity> cities_;
    mutable bool stale_ = false;
    std::vector<QAccessible::Id> ids_;  // the children made so far, by index
};

CityModel* ModelOf(const QObject* map) {
    return map ? map->findChild<CityModel*>(QStringLiteral("zn_map_accessible_cities"),
                                            Qt::FindDirectChildrenOnly)
               : nullptr;
}

// One city: a list item with the city's name, time, day and difference, and
// a press that shows its hint.
class CityItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CityItem(CityModel* model, int index) : model_(model), index_(index) {}

    bool isValid() const override { return model_ && model_->City(index_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return model_ ? model_->Map()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return model_ ? QAccessible::queryAccessibleInterface(model_->Map()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const AccessibleCity* city = model_ ? model_->City(index_) : nullptr;
        if (!city) return {};
        if (t == QAccessible::Name) return city->name;
        if (t == QAccessible::Description) return city->description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const AccessibleCity* city = model_ ? model_->City(index_) : nullptr;
        if (!city) return {};
        const QWidget* map = model_->Map();
        return city->rect.intersected(map->rect()).translated(map->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !model_ || !model_->Map()->isVisible();
        s.focusable = s.selectable = !s.invisible;
        s.selected = model_ && model_->Current() == index_;
        s.focused = s.selected && model_->Map()->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // The one action.
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& action) const override {
        return action == pressAction() ? QCoreApplication::translate("zn::TznMain", "Show hint")
                                       : QAccessibleActionInterface::localizedActionName(action);
    }
    QString localizedActionDescription(const QString& action) const override {
        return action == pressAction()
                   ? QCoreApplication::translate("zn::TznMain", "Shows the city's hint on the map")
                   : QAccessibleActionInterface::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && model_) model_->Press(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CityModel> model_;
    int index_;
};

QAccessibleInterface* CityModel::Child(int i) {
    if (!City(i)) return nullptr;
    while (static_cast<int>(ids_.size()) <= i) {
        // Registered at once: the cache owns it, and its id stays one city's.
        auto* item = new CityItem(this, static_cast<int>(ids_.size()));
        ids_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(ids_[static_cast<size_t>(i)]);
}

void CityModel::SetCurrent(int index) {
    current_ = City(index) ? index : -1;
    if (current_ < 0 || !map_->hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent focus(Child(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void CityModel::Refresh() {
    if (!QAccessible::isActive()) {
        stale_ = true;
        return;
    }
    const std::vector<AccessibleCity> old = Cities();
    cities_ = source_();
    // Cities that went: their items leave the tree.
    while (static_cast<int>(ids_.size()) > Count()) {
        const QAccessible::Id id = ids_.back();
        ids_.pop_back();
        QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(id);
    }
    for (int i = 0; i < Count(); ++i) {
        const bool known = i < static_cast<int>(ids_.size());
        QAccessibleInterface* item = Child(i);
        if (!known) {
            QAccessibleEvent came(item, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&came);
            continue;
        }
        const AccessibleCity* before =
            i < static_cast<int>(old.size()) ? &old[static_cast<size_t>(i)] : nullptr;
        const AccessibleCity& now = cities_[static_cast<size_t>(i)];
        if (!before || before->name != now.name) {
            QAccessibleEvent renamed(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        if (!before || before->description != now.description) {
            QAccessibleEvent described(item, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    }
}

// The map: a list of its cities.
class MapInterface : public QAccessibleWidget {
public:
    explicit MapInterface(QWidget* map) : QAccessibleWidget(map, QAccessible::List) {}

    int childCount() const override {
        const CityModel* model = ModelOf(widget());
        return model ? model->Count() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        CityModel* model = ModelOf(widget());
        return model ? model->Child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const CityModel* model = ModelOf(widget());
        return model ? model->IndexOf(child) : -1;
    }
    QAccessibleInterface* focusChild() const override {
        CityModel* model = ModelOf(widget());
        return model && widget()->hasFocus() && model->Current() >= 0
                   ? model->Child(model->Current())
                   : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
};

QAccessibleInterface* MapFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !ModelOf(object)) return nullptr;
    return new MapInterface(static_cast<QWidget*>(object));
}

}  // namespace

void MakeMapAccessible(QWidget* map, AccessibleCitySource cities, AccessibleCityPress press) {
    static const bool installed = [] {
        QAccessible::installFactory(MapFactory);
        return true;
    }();
    Q_UNUSED(installed);
    delete ModelOf(map);
    new CityModel(map, std::move(cities), std::move(press));
    // An interface made for the map before (a name set on it makes one) is
    // a plain widget's: dropped, so the next reader gets the list.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(map);
        made && !dynamic_cast<MapInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MapCitiesChanged(QWidget* map) {
    if (CityModel* model = ModelOf(map)) model->Refresh();
}

void MapCityFocused(QWidget* map, int index) {
    if (CityModel* model = ModelOf(map)) model->SetCurrent(index);
}

}  // namespace zn
