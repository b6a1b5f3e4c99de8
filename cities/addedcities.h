// The cities the user adds from the world atlas. Each becomes a row of the
// city table's fixed columns (cities/citytable.h), appended to
// "added-cities.dat" beside the settings file; the resolver reads those rows
// after the table (the built-in rows or "cities.dat"), which is never changed.
// A row written here: its label in columns 1-31, unique among all rows; the
// zone's standard offset in 34-38, so that a system without the zone still
// shows a sensible time; longitude and latitude in whole degrees; rule 0; the
// zone from column 59; then the exact latitude and longitude, which place the
// map's dot:
//   "Auckland, New Zealand            +12.0  175    -37      0 Pacific/Auckland -36.8485 174.7633"
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <string>

#include "cities/atlas.h"
#include "cities/citytable.h"

namespace zn {

inline constexpr const char* kAddedCitiesFileName = "added-cities.dat";

// Longest label written: the settings dialog offers a row's label as its
// first 31 characters, so a longer one could never be chosen.
inline constexpr int kMaxAddedLabelLength = 31;

// "added-cities.dat" in the folder of `settingsFile`; "" without one.
std::string AddedCitiesFile(const std::string& settingsFile);

// Appends the lines of the file at `path` to the table's rows, as a city
// file's lines are read; the table keeps its encoding. False, leaving the
// table as it was, when the file cannot be read (a missing one included) or
// is not a regular file of at most kMaxCityFileBytes; `problem`, when given,
// then says why ("" for a missing file).
bool AppendCityFile(CityTable& table, const QString& path, std::string* problem = nullptr);

// What a written row holds.
struct CityRowFields {
    QString label;  // at most 31 characters, no control characters
    double offsetHours = 0;
    double latitude = 0;   // north positive
    double longitude = 0;  // east positive
    QString zoneId;        // "" for none
};

// The row for `fields` in the fixed columns above. Coordinates are rounded
// to whole degrees for their columns (an exact half to even) and written with
// four decimals after the zone.
QString FormatCityRow(const CityRowFields& fields);

// The offset column's text: one decimal, or two where one would be wrong
// ("+5.75"); at most five characters.
QString FormatOffsetHours(double hours);

// A label for `city` that no row of `table` has (letter case ignored), at
// most 31 characters: "Name, Country", then with the region, then with the
// country's code where the names are too long, then numbered.
QString UniqueCityLabel(const AtlasCity& city, const CityTable& table);

// The row of `table` that already is `city`: the same name (letter case
// ignored), no other zone, and the same place (within 0.01 degrees by a row's
// exact position, within a degree by its whole degrees). -1 when none is.
int FindSameCityRow(const CityTable& table, const AtlasCity& city);

// Appends `row` as a line of the file at `file`, keeping every other line byte
// for byte (a last line without an ending gets the file's own ending first)
// and replacing the file as a settings write does, so that a failure leaves it
// as it was. False when it could not be written, or when the file is one that
// AppendCityFile would not read: it is never replaced by one row alone.
bool AppendRowToFile(const std::string& file, const QString& row);

// The result of adding an atlas city.
struct AddedCity {
    QString label;         // the display-list entry; "" when it could not be added
    bool written = false;  // a new row went to the file and the table
};

// The label of `city` in `table`: the row that already is it, or a new row
// appended to `file` and then to `table`. The zone's standard offset is taken
// at `utcMSecs`. Nothing is added to the table when the file cannot be
// written.
AddedCity AddAtlasCity(CityTable& table, const AtlasCity& city, const std::string& file,
                       qint64 utcMSecs);

}  // namespace zn
