#include "cities/addedcities.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <cmath>

#include "cities/cityzone.h"
#include "core/filestore.h"
#include "core/localefmt.h"

namespace zn {

namespace {

constexpr int kMaxNumberedLabels = 10000;

// Outside text as one plain line: control characters become blanks, runs of
// white space one blank, none at either end.
QString OneLine(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) c = u' ';
    return out.simplified();
}

// A city's name for its label: the text before a label's first comma is the
// name, so a name keeps none of its own.
QString LabelName(const AtlasCity& city) {
    QString name = OneLine(city.name);
    name.replace(u',', u' ');
    name = name.simplified();
    if (name.isEmpty()) name = OneLine(city.englishName).replace(u',', u' ').simplified();
    return name;
}

// `text` cut to at most `length` characters, never inside a surrogate pair,
// without blanks or commas left at its end.
QString CutTo(const QString& text, int length) {
    if (text.size() <= length) return text;
    QString cut = LeftWhole(text, length);
    while (!cut.isEmpty() && (cut.back() == u' ' || cut.back() == u',')) cut.chop(1);
    return cut;
}

// The parts joined as a label of at most `limit` characters: the country's
// code in place of a long country name, then a shortened or dropped region,
// then a shortened name. The label always keeps its comma, since the text
// before it is the city's name on the map.
QString FitLabel(QString name, QString region, QString country, const QString& code, int limit) {
    constexpr int kShortestTail = 5;  // a country cut for a long name keeps this much
    if (country.isEmpty()) country = code.isEmpty() ? QStringLiteral("World") : code;
    const auto join = [&] {
        QStringList parts{name};
        if (!region.isEmpty()) parts << region;
        parts << country;
        return parts.join(QStringLiteral(", "));
    };
    if (join().size() > limit && !code.isEmpty()) country = code;
    if (join().size() > limit && !region.isEmpty()) {
        const qsizetype room = limit - (join().size() - region.size());
        region = room >= 3 ? CutTo(region, int(room)) : QString();
    }
    if (join().size() > limit) {
        const int room = limit - int(name.size()) - 2;
        if (country.size() > kShortestTail)
            country = CutTo(country, std::max(room, kShortestTail - 1));
        name = CutTo(name, limit - int(country.size()) - 2);
    }
    return join();
}

// The zone's name as the database knows it, for comparing two of them.
QString CanonicalZone(QStringView id) {
    const CityZone zone = CityZone::Find(id);
    return zone.IsValid() ? QString::fromLatin1(zone.Id()) : id.toString();
}

}  // namespace

std::string AddedCitiesFile(const std::string& settingsFile) {
    const std::size_t slash = settingsFile.rfind('/');
    if (settingsFile.empty() || slash == std::string::npos) return {};
    return settingsFile.substr(0, slash + 1) + kAddedCitiesFileName;
}

bool AppendCityFile(CityTable& table, const QString& path, std::string* problem) {
    const std::optional<QByteArray> bytes = ReadCityFileBytes(path, problem);
    if (!bytes) return false;
    QStringList rows = table.Rows();
    rows += SplitCityFileLines(*bytes);
    table.ReplaceRows(std::move(rows), table.Encoding());
    return true;
}

QString FormatOffsetHours(double hours) {
    const long minutes = std::lround(hours * 60);
    const bool tenths = minutes % 6 == 0;
    QString text = QString::number(std::abs(minutes) / 60.0, 'f', tenths ? 1 : 2);
    text.prepend(minutes < 0 ? u'-' : u'+');
    if (text.size() > 5)
        text = (minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
               QString::number(std::abs(minutes) / 60.0, 'f', 1);
    return text;
}

QString FormatCityRow(const CityRowFields& f) {
    const auto whole = [](double degrees) {
        return QString::number(static_cast<long>(std::nearbyint(degrees)));
    };
    QString row = CutTo(f.label, kMaxAddedLabelLength).leftJustified(33, u' ');  // 1-33
    row += FormatOffsetHours(f.offsetHours).rightJustified(5, u' ');             // 34-38
    row += u' ' + whole(f.longitude).rightJustified(4, u' ');                    // 40-43
    row += QStringLiteral("    ") + whole(f.latitude).rightJustified(3, u' ');   // 48-50
    row += QStringLiteral("      0");                                            // 56-57
    if (!f.zoneId.isEmpty())
        row += u' ' + f.zoneId + u' ' + QString::number(f.latitude, 'f', 4) + u' ' +
               QString::number(f.longitude, 'f', 4);  // from 59
    return row;
}

QString UniqueCityLabel(const AtlasCity& city, const CityTable& table) {
    QSet<QString> taken;
    for (const QString& row : table.Rows()) {
        taken.insert(RowLabel(row).toString().toCaseFolded());
        // What the dialog offers of a label of 32 characters.
        taken.insert(
            TrimControls(RowColumns(row, 1, kMaxAddedLabelLength)).toString().toCaseFolded());
    }
    const QString name = LabelName(city);
    QString region = OneLine(city.region);
    if (QString::compare(region, name, Qt::CaseInsensitive) == 0) region.clear();
    const QString country = OneLine(city.country);
    const QString code = OneLine(city.countryCode);
    const auto free = [&](const QString& label) {
        return !label.isEmpty() && !taken.contains(label.toCaseFolded());
    };

    QStringList candidates{FitLabel(name, {}, country, code, kMaxAddedLabelLength)};
    if (!region.isEmpty()) {
        candidates << FitLabel(name, region, country, code, kMaxAddedLabelLength);
        if (!code.isEmpty()) candidates << FitLabel(name, region, code, {}, kMaxAddedLabelLength);
    }
    for (const QString& label : candidates)
        if (free(label)) return label;
    for (int n = 2; n < kMaxNumberedLabels; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString label =
            FitLabel(name, region, country, code, kMaxAddedLabelLength - int(suffix.size())) +
            suffix;
        if (free(label)) return label;
    }
    return {};
}

int FindSameCityRow(const CityTable& table, const AtlasCity& city) {
    const QString name = LabelName(city);
    const QString english = OneLine(city.englishName);
    const QString zone = city.zoneId.isEmpty() ? QString() : CanonicalZone(city.zoneId);
    for (int i = table.Count() - 1; i >= 0; --i) {
        const QString& row = table.Row(i);
        const QString rowName = RowName(row).trimmed();
        if (rowName.isEmpty() || RowLabel(row).isEmpty()) continue;
        if (QString::compare(rowName, name, Qt::CaseInsensitive) != 0 &&
            QString::compare(rowName, english, Qt::CaseInsensitive) != 0)
            continue;
        const QStringView rowZone = RowZoneId(row);
        if (!rowZone.isEmpty() && !zone.isEmpty() && CanonicalZone(rowZone) != zone) continue;
        if (const auto exact = RowExactPosition(row)) {
            if (std::abs(exact->first - city.latitude) <= 0.01 &&
                std::abs(exact->second - city.longitude) <= 0.01)
                return i;
        } else if (std::abs(RowLatitude(row) - city.latitude) <= 1 &&
                   std::abs(RowLongitudeEast(row) - city.longitude) <= 1) {
            return i;
        }
    }
    return -1;
}

bool AppendRowToFile(const std::string& file, const QString& row) {
    if (file.empty()) return false;
    const QByteArray line = row.toUtf8();
    return ini::RewriteFile(
        file, kMaxCityFileBytes, [&line](const std::string& old) -> std::optional<std::string> {
            // The file's own line ending, LF for a new one.
            std::string ending = "\n";
            if (const std::size_t eol = old.find_first_of("\r\n"); eol != std::string::npos)
                ending = old.compare(eol, 2, "\r\n") == 0 ? "\r\n" : old.substr(eol, 1);
            std::string out = old;
            if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += ending;
            out.append(line.constData(), std::size_t(line.size())).append(ending);
            return out;
        });
}

AddedCity AddAtlasCity(CityTable& table, const AtlasCity& city, const std::string& file,
                       qint64 utcMSecs) {
    if (const int same = FindSameCityRow(table, city); same >= 0)
        return {RowLabel(table.Row(same)).toString(), false};
    CityRowFields fields;
    fields.label = UniqueCityLabel(city, table);
    if (fields.label.isEmpty()) return {};
    fields.latitude = city.latitude;
    fields.longitude = city.longitude;
    const CityZone zone = CityZone::Find(city.zoneId);
    if (zone.IsValid()) {
        fields.zoneId = QString::fromLatin1(zone.Id());
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC);
        fields.offsetHours = QTimeZone(zone.Id()).standardTimeOffset(at) / 3600.0;
    } else {
        // No zone on this system: the row still shows a time, the sun's.
        if (IsZoneIdForm(city.zoneId)) fields.zoneId = city.zoneId;
        fields.offsetHours = std::nearbyint(city.longitude / 15.0);
    }
    const QString row = FormatCityRow(fields);
    if (!AppendRowToFile(file, row)) return {};
    QStringList rows = table.Rows();
    rows << row;
    table.ReplaceRows(std::move(rows), table.Encoding());
    return {fields.label, true};
}

}  // namespace zn
