// What a screen reader finds on the map: the map itself, and each city it
// shows as a child of its own, named with the city's time, day and difference. The map
// is a painted picture; without this a reader sees one unnamed element.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace zn {

struct AccessibleCity {
    QString name;         // "London, 13:00, Sunday, 1 hour ahead, day"
    QString description;  // the rest of the map's hint: zone, sunrise and sunset
    QRect rect;           // around the city's mark, in the map's own coordinates
};

using AccessibleCitySource = std::function<std::vector<AccessibleCity>()>;

// Gives `map` an accessible interface whose children are the cities that
// `cities` lists at the time of asking (of the last MapCitiesChanged).
void MakeMapAccessible(QWidget* map, AccessibleCitySource cities);

// Tells screen readers that the map was redrawn: names that changed, cities
// that came or went.
void MapCitiesChanged(QWidget* map);

}  // namespace zn
