// The map's hover hint: which city the pointer rests on, and when the map's
// tool tip must change.
#pragma once

#include <QString>
#include <optional>

#include "cities/citydata.h"
#include "cities/cityglance.h"

namespace zn {

// The hint for the pointer at map position (x, y): "Name: TimeText" of the
// first slot within 7 pixels in both directions, or empty. The walk ends at
// the first slot whose MapY is 0 or less (the empty slots after the list,
// or a city north of a regional view), and after the last slot.
QString MapHintText(const TCitySlots& citySlots, int x, int y);
// The slot MapHintText names, or null.
const TCityData* MapCityAt(const TCitySlots& citySlots, int x, int y);

// The whole hint over a city at the map's moment: MapHintText, and below it
// CityDetails. Empty where MapHintText is.
QString MapHint(const TCitySlots& citySlots, int x, int y, const Moment& moment);
// The same hint for `city` itself, as the keyboard steps to it: another city
// near it may be the pointer's.
QString CityHint(const TCityData& city, const Moment& moment);

// What the hint adds about `city` at `moment`, on one line: its difference to
// the PC, its day where that is not the PC's, its zone, and the day's sunrise
// and sunset in its local time ("+9 h, tomorrow, JST (UTC+9), sunrise 06:50,
// sunset 16:31").
QString CityDetails(const TCityData& city, const Moment& moment);
// The day's sunrise and sunset at the city, in its local time, or what the
// Sun does instead in a polar day or night.
QString SunText(const TCityData& city, const CityGlance& glance);

// Whether it is night at the city: the Sun more than 6 degrees below the
// horizon, where the night shading starts to darken.
bool IsNightAt(const TCityData& city, TDateTime utc);
// A city as a screen reader names it: "Tokyo, 22:00, Friday, 9 hours ahead,
// night".
QString SpokenCityName(const TCityData& city, const Moment& moment);

// The map's tool tip for a hint: the hint shown as plain text on one line.
// A city's name comes from a file, so it is escaped, never read as markup;
// and a tool tip in markup wraps at a width of its own choosing unless told
// not to. Empty for an empty hint.
QString MapHintToolTip(const QString& hint);

// The hint last given to the map (LastMapHint). The map's tool tip is set
// only when the text changes, and shown only while it is not empty.
class MapHintState {
public:
    struct Change {
        QString Hint;
        bool ShowHint;
    };

    // The change to make for a new hint text, or nothing when it equals the
    // last one.
    std::optional<Change> Update(const QString& hint);

    const QString& LastMapHint() const noexcept { return last_; }

private:
    QString last_;
};

}  // namespace zn
