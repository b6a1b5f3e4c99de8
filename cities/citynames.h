// The names the user reads for the city table's cities. A built-in row names
// its city and country in English, some without their accents ("Asuncion");
// its twin in the world atlas has them in the user's language. The built-in
// rows' twins are known beforehand (BuiltInTwins), so naming a displayed city
// costs a lookup in a catalogue or two and never a read of the atlas. Other
// rows (a city file's own, the cities added from the atlas, named as they
// were added) keep their names. Nothing written changes: the display lists
// and files hold the rows' labels as ever.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>
#include <utility>

#include "cities/atlasnames.h"

namespace zn {

struct BuiltInTwin {
    const char16_t* label;  // the built-in row's label (columns 1-32, trimmed)
    int latitude;           // the row's whole degrees, north positive
    int longitudeEast;      // the row's whole degrees, east positive
    quint32 id;             // the atlas's number for the city
    const char* partKey;    // catalogue key of what the label names after its comma:
                            // a country ("RU") or a region ("US.IL")
};

// Sorted by label.
std::span<const BuiltInTwin> BuiltInTwins() noexcept;

// The twin of `row`: that of the built-in row with its label and whole
// degrees, so that a city file's row of another place under a built-in label
// has none. Null for none.
const BuiltInTwin* TwinOfRow(QStringView row) noexcept;
// The twin of the built-in row labelled `label`, wherever that row is; null
// for none. A label without one never shows otherwise.
const BuiltInTwin* TwinOfLabel(QStringView label) noexcept;

class CityNames {
public:
    CityNames() = default;  // the rows' own names
    explicit CityNames(AtlasNames names) : names_(std::move(names)) {}

    // The city's name as the map, its hint, the tray and the planner show it:
    // its twin's in the user's language ("Moskau"), else the row's (RowName).
    QString ShownName(QStringView row) const;
    // The row as the lists show it: its twin's name and the country or region
    // in the user's language ("Moskau, Russland"), each where the catalogues
    // have it and else as `listed` says it; `listed` itself (the label the
    // list keeps for the row) without a twin.
    QString ShownLabel(QStringView row, const QString& listed) const;

private:
    AtlasNames names_;
};

}  // namespace zn
