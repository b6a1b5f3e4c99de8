#include "map/maphint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdlib>

#include "core/localefmt.h"
#include "map/sunevents.h"

namespace zn {

namespace {
constexpr int kHitDistance = 8;  // a hit lies closer than this in both directions

// The texts' translations are found under "MapHint".
struct Hint {
    Q_DECLARE_TR_FUNCTIONS(MapHint)
};
}  // namespace

const TCityData* MapCityAt(const TCitySlots& citySlots, int x, int y) {
    for (const TCityData& city : citySlots) {
        if (city.MapY <= 0) break;
        if (std::abs(x - city.MapX) < kHitDistance && std::abs(y - city.MapY) < kHitDistance)
            return &city;
    }
    return nullptr;
}

QString MapHintText(const TCitySlots& citySlots, int x, int y) {
    const TCityData* city = MapCityAt(citySlots, x, y);
    // Some languages set the colon apart.
    return city ? Hint::tr("%1: %2").arg(city->Name, city->TimeText) : QString();
}

QString MapHint(const TCitySlots& citySlots, int x, int y, const Moment& moment) {
    const TCityData* city = MapCityAt(citySlots, x, y);
    return city ? CityHint(*city, moment) : QString();
}

QString CityHint(const TCityData& city, const Moment& moment) {
    return Hint::tr("%1: %2").arg(city.Name, city.TimeText) + QLatin1Char('\n') +
           CityDetails(city, moment);
}

QString CityDetails(const TCityData& city, const Moment& moment) {
    const CityGlance glance = GlanceAt(city, moment);
    QStringList parts{DifferenceText(glance.differenceSeconds)};
    if (const QString day = DayDifferenceText(glance.dayDifference); !day.isEmpty()) parts << day;
    parts << ZoneText(glance) << SunText(city, glance);
    return parts.join(Hint::tr(", ", "between the parts of a city's hint"));
}

QString SunText(const TCityData& city, const CityGlance& glance) {
    const UtcOffsetAt offset = [&city](std::int64_t utcMSecs) {
        return CityOffsetSecondsAt(city, utcMSecs);
    };
    const SunDay day =
        SunEventsOn(DecodeDate(glance.local), DotLatitude(city), DotLongitude(city), offset);
    const auto localTime = [&offset](std::int64_t utcMSecs) {
        return FormatShortTime(FromUnixMSecs(utcMSecs + offset(utcMSecs) * std::int64_t{1000}));
    };
    if (day.Kind == SunDayKind::UpAllDay) return Hint::tr("the Sun does not set today");
    if (day.Kind == SunDayKind::DownAllDay) return Hint::tr("the Sun does not rise today");
    if (day.SunriseUtcMSecs && day.SunsetUtcMSecs)
        return Hint::tr("sunrise %1, sunset %2")
            .arg(localTime(*day.SunriseUtcMSecs), localTime(*day.SunsetUtcMSecs));
    if (day.SunriseUtcMSecs)
        return Hint::tr("sunrise %1, no sunset today").arg(localTime(*day.SunriseUtcMSecs));
    return Hint::tr("sunset %1, no sunrise today").arg(localTime(*day.SunsetUtcMSecs));
}

bool IsNightAt(const TCityData& city, TDateTime utc) {
    constexpr double kNightAltitude = -6.0;  // degrees: civil twilight's end
    return SunAltitude(ToUnixMSecs(utc), DotLatitude(city), DotLongitude(city)) < kNightAltitude;
}

QString SpokenCityName(const TCityData& city, const Moment& moment) {
    const CityGlance glance = GlanceAt(city, moment);
    const QString weekday = QLocale().dayName(ToQDateTime(glance.local).date().dayOfWeek());
    return Hint::tr("%1, %2, %3, %4, %5",
                    "a city on the map: name, local time, weekday, difference, day or night")
        .arg(city.Name, FormatShortTime(glance.local), weekday,
             SpokenDifference(glance.differenceSeconds),
             IsNightAt(city, moment.utc) ? Hint::tr("night") : Hint::tr("day"));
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
