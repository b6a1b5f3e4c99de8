// The tray icon's tool tip: the PC's time and date on its first line, then
// one line per city of the display list, in its order, with the city's local
// time and its difference to the PC ("Tokyo 22:00 +9 h"). Nothing here reads
// the clock.
#pragma once

#include <QString>
#include <cstdint>

#include "cities/citydata.h"
#include "cities/cityglance.h"

namespace zn {

// At most this many cities get a line; a last line counts the rest.
inline constexpr int kTrayHintCities = 12;
// A city's name is cut to this many characters: the label's 32 columns of a
// row of cities.dat, so that no name from a file can stretch the tip.
inline constexpr int kTrayHintNameLength = 32;

// The lines after the first, each begun with a line break: the cities of
// `citySlots` up to the first without a name, at `moment`.
QString TrayHintCityLines(const TCitySlots& citySlots, const Moment& moment);
// firstLine followed by the city lines.
QString TrayHintText(const QString& firstLine, const TCitySlots& citySlots, const Moment& moment);

// The tip at each tick, whose first line changes every second and the city
// lines only with the displayed minute: those are built again only when the
// minute or the PC's offset from UTC changes, or after Forget (the display
// list changed).
class TrayHintCache {
public:
    QString Text(const QString& firstLine, const TCitySlots& citySlots, const Moment& moment);
    void Forget() { built_ = false; }

private:
    bool built_ = false;
    std::int64_t minute_ = 0;         // the PC's local minute, counted from the epoch
    std::int32_t offsetMinutes_ = 0;  // the PC's offset: UTC minus local time
    QString cityLines_;
};

}  // namespace zn
