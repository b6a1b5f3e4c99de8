// Adding a city found in the world atlas to the cities the program knows:
// the row goes to "added-cities.dat" and then to the city table, with the
// zone's standard offset at the instant the PC's clock gives. The settings
// dialog hands the chosen city over and shows what became of it.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>

#include "cities/addedcities.h"
#include "cities/atlas.h"
#include "cities/citytable.h"

namespace zn {

class AtlasCityAdder {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    using UtcClock = std::function<qint64()>;

    // `table` may be null (nothing can be added); `file` is "" when there is
    // none. Both outlive the adder.
    AtlasCityAdder(CityTable* table, std::string file, UtcClock utcNow)
        : table_(table), file_(std::move(file)), utcNow_(std::move(utcNow)) {}

    // The display-list label of `city`: the row that already is it, or a new
    // row, written to the file first. An empty label when the file cannot be
    // written, the table is missing or no clock was given.
    AddedCity Add(const AtlasCity& city) const;

private:
    CityTable* table_;
    std::string file_;
    UtcClock utcNow_;
};

}  // namespace zn
