// The city file against hostile bytes: its splitting into rows, then every
// field of every row as the display list and the map read them. Each field
// stays within what its columns can hold, and a row's city agrees with its
// fields.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>

#include "cities/citytable.h"
#include "core/datetime.h"
#include "fuzz_support.h"

namespace {

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

void CheckRow(const QString& row) {
    ZN_FUZZ_CHECK(!row.contains(u'\r') && !row.contains(u'\n'));

    const QStringView label = zn::RowLabel(row);
    ZN_FUZZ_CHECK(label.size() <= 32);
    ZN_FUZZ_CHECK(label == zn::TrimControls(label));

    const QString name = zn::RowName(row);
    ZN_FUZZ_CHECK(!name.contains(u','));
    ZN_FUZZ_CHECK(name.isEmpty() || (row.startsWith(name) && row[name.size()] == u','));

    // Five columns hold at most "99999" or "-9999"; four, three and two
    // columns likewise.
    const double offset = zn::RowOffsetHours(row);
    ZN_FUZZ_CHECK(std::isfinite(offset) && std::fabs(offset) <= 99999);
    const int longitude = zn::RowLongitudeEast(row);
    ZN_FUZZ_CHECK(InRange(longitude, -999, 9999));
    const int latitude = zn::RowLatitude(row);
    ZN_FUZZ_CHECK(InRange(latitude, -99, 999));
    const int rule = zn::RowDstRule(row);
    ZN_FUZZ_CHECK(InRange(rule, -9, 99));

    // A city row, the kind a city file must hold one of to be taken, has a
    // name and an offset within the world's zones.
    if (zn::IsCityRow(row)) {
        ZN_FUZZ_CHECK(!zn::TrimControls(name).isEmpty());
        ZN_FUZZ_CHECK(std::fabs(offset) <= 14);
    }

    const zn::TCityData city = zn::CityFromRow(row);
    ZN_FUZZ_CHECK(city.Name == name);
    ZN_FUZZ_CHECK(city.Latitude == latitude);
    ZN_FUZZ_CHECK(city.Longitude == -longitude);
    ZN_FUZZ_CHECK(city.UtcOffset == offset / zn::kHoursPerDay);
    ZN_FUZZ_CHECK(city.DstRule == rule);
    ZN_FUZZ_CHECK(city.MapX == 0 && city.MapY == 0 && city.TimeText.isEmpty());

    // The number readers on text of any length.
    ZN_FUZZ_CHECK(std::isfinite(zn::ParseDecimalOrZero(row)));
    zn::ParseIntOrZero(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList rows = zn::SplitCityFileLines(bytes);
    // No more rows than line ends and a last unended line.
    ZN_FUZZ_CHECK(rows.size() <= bytes.count('\r') + bytes.count('\n') + 1);
    for (const QString& row : rows) CheckRow(row);
    return 0;
}
