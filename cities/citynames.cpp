#include "cities/citynames.h"

#include <algorithm>

#include "cities/citytable.h"

namespace zn {

const BuiltInTwin* TwinOfRow(QStringView row) noexcept {
    const std::span<const BuiltInTwin> twins = BuiltInTwins();
    const QStringView label = RowLabel(row);
    const auto found = std::lower_bound(
        twins.begin(), twins.end(), label,
        [](const BuiltInTwin& twin, QStringView l) { return QStringView(twin.label) < l; });
    if (found == twins.end() || QStringView(found->label) != label) return nullptr;
    if (RowLatitude(row) != found->latitude || RowLongitudeEast(row) != found->longitudeEast)
        return nullptr;
    return &*found;
}

QString CityNames::ShownName(QStringView row) const {
    if (const BuiltInTwin* twin = names_.IsEmpty() ? nullptr : TwinOfRow(row))
        if (QString name = names_.City(twin->id); !name.isEmpty()) return name;
    return RowName(row);
}

QString CityNames::ShownLabel(QStringView row, QStringView listed) const {
    const BuiltInTwin* twin = names_.IsEmpty() ? nullptr : TwinOfRow(row);
    if (!twin) return listed.toString();
    QString name = names_.City(twin->id);
    if (name.isEmpty()) name = RowName(row).trimmed();
    QString part = names_.InUserLanguage(twin->partKey);
    if (part.isEmpty()) part = listed.toString().section(u',', 1).trimmed();
    return part.isEmpty() ? name : name + QStringLiteral(", ") + part;
}

}  // namespace zn
