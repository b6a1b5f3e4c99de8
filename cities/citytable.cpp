#include "cities/citytable.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/boundedfile.h"
#include "core/datetime.h"
#include "core/numbers.h"

namespace zn {

namespace {

constexpr char kBuiltInCities[] = ":/zonaria/cities.txt";

// Room for the longest number text the parsers take; longer text is no number.
using NumberBuffer = std::array<char, 64>;

// The text as ASCII bytes in `buffer`, for the number parsers; empty when it
// holds anything else (no number does) or does not fit.
std::string_view ToAsciiNumberText(QStringView text, NumberBuffer& buffer) noexcept {
    if (text.size() > static_cast<qsizetype>(buffer.size())) return {};
    std::size_t n = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0x7e) return {};
        buffer[n++] = static_cast<char>(c.unicode());
    }
    return {buffer.data(), n};
}

// The text of a city file: UTF-8, or Latin-1 when it is not valid UTF-8.
QString DecodeCityFile(const QByteArray& bytes, CityTextEncoding& encoding) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    encoding = CityTextEncoding::Utf8;
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
        encoding = CityTextEncoding::Latin1;
    }
    return text;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(begin, i - begin));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        begin = i + 1;
    }
    if (begin < size) lines.append(text.mid(begin));
    return lines;
}

}  // namespace

CityTable LoadBuiltInCities() {
    QFile file(QString::fromLatin1(kBuiltInCities));
    if (!file.open(QIODevice::ReadOnly)) return {};
    CityTextEncoding encoding;
    QStringList rows = SplitLines(DecodeCityFile(file.readAll(), encoding));
    return CityTable(std::move(rows), encoding);
}

bool LoadCityFile(CityTable& table, const QString& path, std::string* problem) {
    std::optional<QByteArray> bytes = ReadCityFileBytes(path, problem);
    if (!bytes) return false;
    CityTextEncoding encoding;
    QStringList rows = SplitLines(DecodeCityFile(*bytes, encoding));
    if (std::none_of(rows.cbegin(), rows.cend(),
                     [](const QString& row) { return IsCityRow(row); })) {
        if (problem) *problem = "holds no city rows";
        return false;
    }
    table.ReplaceRows(std::move(rows), encoding);
    return true;
}

std::optional<QByteArray> ReadCityFileBytes(const QString& path, std::string* problem) {
    return ReadBoundedBytes(path, kMaxCityFileBytes, problem);
}

bool IsCityRow(QStringView row) noexcept {
    constexpr double kMaxOffsetHours = 14;  // the farthest zones, UTC-12 to UTC+14
    const QStringView label = RowColumns(row, 1, 32);
    if (std::any_of(label.begin(), label.end(),
                    [](QChar c) { return c.unicode() < u' ' || c.unicode() == 0x7f; }))
        return false;
    const qsizetype comma = label.indexOf(u',');
    if (comma < 0 || TrimControls(label.first(comma)).isEmpty()) return false;
    NumberBuffer buffer;
    const std::optional<double> offset = ParseDecimal(
        ToAsciiNumberText(TrimControls(RowColumns(row, 34, 38)), buffer), DecimalForm::Fixed);
    return offset && std::abs(*offset) <= kMaxOffsetHours;
}

QStringList SplitCityFileLines(const QByteArray& bytes) {
    CityTextEncoding encoding;
    return SplitLines(DecodeCityFile(bytes, encoding));
}

QString DecodeCityText(const QByteArray& bytes, CityTextEncoding encoding) {
    if (encoding == CityTextEncoding::Latin1) return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);  // drops a leading byte-order mark
    return utf8(bytes);
}

QStringView TrimControls(QStringView text) noexcept {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= u' ') ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ') --end;
    return text.sliced(begin, end - begin);
}

QStringView RowColumns(QStringView row, int first, int last) noexcept {
    const qsizetype begin = first - 1;
    if (begin >= row.size()) return {};
    const qsizetype end = std::min<qsizetype>(last, row.size());
    return row.sliced(begin, end - begin);
}

QStringView RowLabel(QStringView row) noexcept {
    return TrimControls(RowColumns(row, 1, 32));
}

QString RowName(QStringView row) {
    // Within the label only, so that a row's name is never longer than it.
    const QStringView label = RowColumns(row, 1, 32);
    const qsizetype comma = label.indexOf(u',');
    return comma < 0 ? QString() : label.first(comma).toString();
}

double RowOffsetHours(QStringView row) noexcept {
    return ParseDecimalOrZero(RowColumns(row, 34, 38));
}
int RowLongitudeEast(QStringView row) noexcept {
    return ParseIntOrZero(RowColumns(row, 40, 43));
}
int RowLatitude(QStringView row) noexcept {
    return ParseIntOrZero(RowColumns(row, 48, 50));
}
int RowDstRule(QStringView row) noexcept {
    return ParseIntOrZero(RowColumns(row, 56, 57));
}

QStringView RowZoneId(QStringView row) noexcept {
    constexpr int kZoneColumn = 59;
    if (row.size() < kZoneColumn || row[kZoneColumn - 2] != u' ') return {};
    QStringView id = row.sliced(kZoneColumn - 1);
    for (qsizetype i = 0; i < id.size(); ++i) {
        if (id[i].unicode() <= u' ') {
            id.truncate(i);
            break;
        }
    }
    return IsZoneIdForm(id) ? id : QStringView();
}

std::optional<std::pair<double, double>> RowExactPosition(QStringView row) noexcept {
    const QStringView zone = RowZoneId(row);
    if (zone.isEmpty()) return std::nullopt;
    QStringView rest = row.sliced(zone.data() - row.data() + zone.size());
    // One blank, a number, one blank, a number, then the end or a blank.
    const auto number = [&rest]() -> std::optional<double> {
        if (rest.isEmpty() || rest.front() != u' ') return std::nullopt;
        rest = rest.sliced(1);
        qsizetype end = 0;
        while (end < rest.size() && rest[end].unicode() > u' ') ++end;
        const QStringView text = rest.first(end);
        rest = rest.sliced(end);
        NumberBuffer buffer;
        const std::string_view ascii = ToAsciiNumberText(text, buffer);
        if (ascii.empty()) return std::nullopt;
        return ParseDecimal(ascii, DecimalForm::Fixed);
    };
    const std::optional<double> latitude = number();
    const std::optional<double> longitude = latitude ? number() : std::nullopt;
    if (!longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return std::pair(*latitude, *longitude);
}

TCityData CityFromRow(QStringView row) {
    TCityData city;
    city.Name = RowName(row);
    city.Latitude = RowLatitude(row);
    city.Longitude = -RowLongitudeEast(row);
    city.UtcOffset = RowOffsetHours(row) / kHoursPerDay;
    city.DstRule = RowDstRule(row);
    city.Zone = CityZone::Find(RowZoneId(row));
    if (const auto exact = RowExactPosition(row)) {
        city.HasExactPosition = true;
        city.ExactLatitude = exact->first;
        city.ExactLongitude = -exact->second;
    }
    return city;
}

int ParseIntOrZero(QStringView text) noexcept {
    NumberBuffer buffer;
    return ParseInteger(ToAsciiNumberText(TrimControls(text), buffer)).value_or(0);
}

double ParseDecimalOrZero(QStringView text) noexcept {
    NumberBuffer buffer;
    return ParseDecimal(ToAsciiNumberText(TrimControls(text), buffer), DecimalForm::Fixed)
        .value_or(0.0);
}

}  // namespace zn
