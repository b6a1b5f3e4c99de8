// What a screen reader finds on the map: the map itself, a list, and each
// city it shows as an item of its own, named with the city's time, day and
// difference. The map is a painted picture; without this a reader sees one
// unnamed element. The keyboard's city is the list's focused and selected
// item, and each item's one action shows the city's hint.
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
// A screen reader's press on the city of that index.
using AccessibleCityPress = std::function<void(int index)>;

// Gives `map` an accessible interface whose children are the cities that
// `cities` lists at the time of asking (of the last MapCitiesChanged); a
// press on one calls `press`.
void MakeMapAccessible(QWidget* map, AccessibleCitySource cities, AccessibleCityPress press);

// The city the keyboard stands on, by its index, or -1 for none. While the
// map has the focus, a screen reader follows it there.
void MapCityFocused(QWidget* map, int index);

// Tells screen readers that the map was redrawn: names that changed, cities
// that came or went.
void MapCitiesChanged(QWidget* map);

}  // namespace zn
