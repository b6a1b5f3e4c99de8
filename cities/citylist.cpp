#include "cities/citylist.h"

#include <QStringDecoder>

namespace zn {

int FindCityRow(const CityTable& table, QStringView label) noexcept {
    for (int i = table.Count() - 1; i >= 0; --i) {
        if (RowLabel(table.Row(i)) == label) return i;
    }
    return -1;
}

QString DecodeListEntry(const CityTable& table, const std::string& entry) {
    const QByteArray bytes = QByteArray::fromStdString(entry);
    QString text = DecodeCityText(bytes, table.Encoding());
    if (table.Encoding() != CityTextEncoding::Latin1 || FindCityRow(table, text) >= 0) return text;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString asUtf8 = utf8(bytes);
    return utf8.hasError() ? text : asUtf8;
}

int FindListEntryRow(const CityTable& table, const std::string& entry) {
    return FindCityRow(table, DecodeListEntry(table, entry));
}

void ResolveCityList(const CityTable& table, const CityListReader& readEntry, TCitySlots& citySlots,
                     const CityNames* names) {
    citySlots.fill(TCityData{});
    std::size_t slot = 0;
    for (int n = 1; n <= kMaxDisplayedCities; ++n) {
        const std::string value = readEntry(n);
        if (value.empty()) break;
        const int row = FindListEntryRow(table, value);
        if (row < 0) continue;
        TCityData& city = citySlots[slot++];
        city = CityFromRow(table.Row(row));
        if (names) city.Name = names->ShownName(table.Row(row));
    }
}

}  // namespace zn
