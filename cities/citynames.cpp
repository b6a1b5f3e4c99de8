/*
 * Chooses the name a row is shown under by finding its twin by label, confirming it by position
 * and asking the catalogues for it, with the row's or list's own text as the fallback.
 */
#include "cities/citynames.h"

#include <algorithm>

#include "cities/citytable.h"

namespace zn {

const BuiltInTwin* TwinOfLabel(QStringView label) noexcept {
    const std::span<const BuiltInTwin> twins = BuiltInTwins();
    // The search relies on the twins being sorted by this same comparison. It stops at the first
    // label not less than the wanted one, so equality is still checked below.
    const auto found = std::lower_bound(
        twins.begin(), twins.end(), label,
        [](const BuiltInTwin& twin, QStringView l) { return QStringView(twin.label) < l; });
    if (found == twins.end() || QStringView(found->label) != label) return nullptr;
    return &*found;
}

const BuiltInTwin* TwinOfRow(QStringView row) noexcept {
    const BuiltInTwin* twin = TwinOfLabel(RowLabel(row));
    if (!twin || RowLatitude(row) != twin->latitude || RowLongitudeEast(row) != twin->longitudeEast)
        return nullptr;
    return twin;
}

QString CityNames::ShownName(QStringView row) const {
    if (const BuiltInTwin* twin = names_.IsEmpty() ? nullptr : TwinOfRow(row))
        if (QString name = names_.City(twin->id); !name.isEmpty()) return name;
    return RowName(row);
}

QString CityNames::ShownLabel(QStringView row, const QString& listed) const {
    const BuiltInTwin* twin = names_.IsEmpty() ? nullptr : TwinOfRow(row);
    if (!twin) return listed;
    QString name = names_.City(twin->id);
    if (name.isEmpty()) name = RowName(row).trimmed();
    QString part = names_.InUserLanguage(twin->partKey);
    // Keeps all that follows the first comma, later commas included.
    if (part.isEmpty()) part = listed.section(u',', 1).trimmed();
    return part.isEmpty() ? name : name + QStringLiteral(", ") + part;
}

}  // namespace zn
