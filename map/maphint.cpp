#include "map/maphint.h"

#include <QCoreApplication>
#include <cstdlib>

namespace zn {

namespace {
constexpr int kHitDistance = 8;  // a hit lies closer than this in both directions
}

QString MapHintText(const TCitySlots& citySlots, int x, int y) {
    for (const TCityData& city : citySlots) {
        if (city.MapY <= 0) break;
        if (std::abs(x - city.MapX) < kHitDistance && std::abs(y - city.MapY) < kHitDistance) {
            // Some languages set the colon apart.
            return QCoreApplication::translate("MapHint", "%1: %2").arg(city.Name, city.TimeText);
        }
    }
    return {};
}

QString MapHintToolTip(const QString& hint) {
    if (hint.isEmpty()) return {};
    return QStringLiteral("<p style='white-space:pre'>") + hint.toHtmlEscaped() +
           QStringLiteral("</p>");
}

std::optional<MapHintState::Change> MapHintState::Update(const QString& hint) {
    if (hint == last_) return std::nullopt;
    last_ = hint;
    return Change{hint, !hint.isEmpty()};
}

}  // namespace zn
