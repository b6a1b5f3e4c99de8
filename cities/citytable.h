// The city table: one fixed-column text row per city, and the reading of a
// row's fields. Columns are counted in characters (UTF-16 code units) from 1:
//   1-32 label, 34-38 standard offset in hours, 40-43 longitude (east
//   positive), 48-50 latitude (north positive), 56-57 daylight-saving rule,
//   then optionally, after a blank in column 58, a time-zone name (an IANA
//   Area/Location such as "Europe/Paris") from column 59 up to the next blank,
//   and free text after it; a city added from the world atlas has its exact
//   latitude and longitude there (cities/addedcities.h).
// A row without a zone reads its local time from its offset and rule. Rows that
// restate their rule in words leave column 59 blank (the words start at column
// 60 or later), and words never have the form of a zone name there, so no such
// row is read as naming a zone.
// The table starts as the built-in rows; a city file replaces them all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "cities/citydata.h"

namespace zn {

// How the bytes of a city file were turned into text.
enum class CityTextEncoding { Utf8, Latin1 };

// An indexed list of rows (the string holder of the main window), and the
// encoding its text was read in, so that labels kept as bytes elsewhere (the
// display lists of the settings file) are read the same way.
class CityTable {
public:
    CityTable() = default;
    explicit CityTable(QStringList rows, CityTextEncoding encoding = CityTextEncoding::Utf8)
        : rows_(std::move(rows)), encoding_(encoding) {}

    int Count() const noexcept { return static_cast<int>(rows_.size()); }
    // index in [0, Count())
    const QString& Row(int index) const { return rows_.at(index); }
    const QStringList& Rows() const noexcept { return rows_; }
    CityTextEncoding Encoding() const noexcept { return encoding_; }
    void ReplaceRows(QStringList rows, CityTextEncoding encoding = CityTextEncoding::Utf8) {
        rows_ = std::move(rows);
        encoding_ = encoding;
    }

private:
    QStringList rows_;
    CityTextEncoding encoding_ = CityTextEncoding::Utf8;
};

// The largest city file read, "cities.dat" or "added-cities.dat": some
// 40,000 rows, where the built-in table has 134.
inline constexpr std::size_t kMaxCityFileBytes = std::size_t(4) << 20;

// The built-in rows, from the program's resources.
CityTable LoadBuiltInCities();

// Replaces every row of `table` by the lines of the file at `path`, in file
// order, well-formed rows or not. Returns false, leaving `table` as it was,
// when the file is not a regular file of at most kMaxCityFileBytes, cannot be
// read, or holds no city row (IsCityRow) at all, as an empty file or one of
// binary bytes: such a file is no table. `problem`, when given, then says
// why in a few words ("" for a missing file).
bool LoadCityFile(CityTable& table, const QString& path, std::string* problem = nullptr);

// The bytes of a city file when it is a regular file of at most
// kMaxCityFileBytes; nothing otherwise, with `problem`, when given, saying why
// ("" for a missing file).
std::optional<QByteArray> ReadCityFileBytes(const QString& path, std::string* problem = nullptr);

// Whether a row describes a city: a label without control characters whose
// name (before its comma) is not blank, and an offset of at most 14 hours
// either way that reads as a number.
bool IsCityRow(QStringView row) noexcept;

// The lines of a city file's bytes. The text is UTF-8 (a leading byte-order
// mark is dropped); a file that is not valid UTF-8 is read as Latin-1, one
// character per byte. Lines end in CR LF, CR or LF; a last line without an
// ending counts, an empty file has no lines. NUL bytes are kept as characters.
QStringList SplitCityFileLines(const QByteArray& bytes);

// Label bytes (such as a display-list entry) decoded as `encoding`.
QString DecodeCityText(const QByteArray& bytes, CityTextEncoding encoding);

// `text` without the characters of code blank or lower at either end.
QStringView TrimControls(QStringView text) noexcept;

// Columns first to last (counted from 1, inclusive) of a row, cut at its end.
QStringView RowColumns(QStringView row, int first, int last) noexcept;

// The fields of a row. Views point into `row`, which must outlive them.
QStringView RowLabel(QStringView row) noexcept;   // columns 1-32, trimmed
QString RowName(QStringView row);                 // columns 1-32 before the first comma;
                                                  // "" without a comma there
double RowOffsetHours(QStringView row) noexcept;  // columns 34-38; 0 if not a number
int RowLongitudeEast(QStringView row) noexcept;   // columns 40-43; 0 if not an integer
int RowLatitude(QStringView row) noexcept;        // columns 48-50; 0 if not an integer
int RowDstRule(QStringView row) noexcept;         // columns 56-57; 0 if not an integer
QStringView RowZoneId(QStringView row) noexcept;  // from column 59, after a blank; ""
                                                  // unless it has the form of a zone name

// The exact latitude and longitude (north and east positive, in degrees) that
// a row may hold after its zone name: two decimal numbers after one blank
// ("Pacific/Auckland -36.8485 174.7633"), within -90 to 90 and -180 to 180.
// Nothing for a row without them, words there included.
std::optional<std::pair<double, double>> RowExactPosition(QStringView row) noexcept;

// A slot's city from a row: offset in days, longitude west positive, the zone
// looked up in the system's database, the exact position where the row has
// one; MapX, MapY and TimeText left empty for the map drawing.
TCityData CityFromRow(QStringView row);

// A trimmed signed decimal integer ("+5", "-149", " 52 "); 0 when the text is
// anything else or out of range.
int ParseIntOrZero(QStringView text) noexcept;

// A trimmed signed decimal number with "." as the decimal point whatever the
// locale ("+5.5", "-10.0", "3"); 0 when the text is anything else, so that a
// row with a broken offset still shows, at UTC.
double ParseDecimalOrZero(QStringView text) noexcept;

}  // namespace zn
