#include "clockface/trayhint.h"

#include <QCoreApplication>
#include <cmath>

#include "core/localefmt.h"

namespace zn {

namespace {

// The texts' translations are found under "TrayHint".
struct Hint {
    Q_DECLARE_TR_FUNCTIONS(TrayHint)
};

constexpr std::int64_t kMSecsPerMinute = 60'000;

// A name as its line shows it: on one line, and cut with an ellipsis past
// kTrayHintNameLength characters, never between the halves of a surrogate
// pair.
QString ShownName(const QString& name) {
    QString shown = LeftWhole(name, kTrayHintNameLength);
    if (shown.size() < name.size()) shown += QChar(0x2026);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return shown;
}

}  // namespace

QString TrayHintCityLines(const TCitySlots& citySlots, const Moment& moment) {
    QString lines;
    int count = 0;
    for (const TCityData& city : citySlots) {
        if (city.Name.isEmpty()) break;
        if (++count > kTrayHintCities) continue;
        const CityGlance glance = GlanceAt(city, moment);
        // One pass over the pattern: a name holding "%2" stays as it is.
        lines += QLatin1Char('\n') +
                 Hint::tr("%1 %2 %3",
                          "a city's line in the tray icon's tool tip: its name, its local "
                          "time and its difference to the PC's time")
                     .arg(ShownName(city.Name), FormatShortTime(glance.local),
                          DifferenceText(glance.differenceSeconds));
    }
    if (const int rest = count - kTrayHintCities; rest > 0)
        lines += QLatin1Char('\n') +
                 EnglishPlural(Hint::tr("and %n more",
                                        "the tray icon's tool tip: the displayed cities "
                                        "beyond its last city line",
                                        rest),
                               rest);
    return lines;
}

QString TrayHintText(const QString& firstLine, const TCitySlots& citySlots, const Moment& moment) {
    return firstLine + TrayHintCityLines(citySlots, moment);
}

QString TrayHintCache::Text(const QString& firstLine, const TCitySlots& citySlots,
                            const Moment& moment) {
    const std::int64_t minute = ShownMinute(moment.pcLocal);
    const auto offsetMinutes =
        static_cast<std::int32_t>(std::lround((moment.utc - moment.pcLocal) * kMinutesPerDay));
    if (!built_ || minute != minute_ || offsetMinutes != offsetMinutes_) {
        built_ = true;
        minute_ = minute;
        offsetMinutes_ = offsetMinutes;
        // The lines hold for the whole minute: they are read at its middle,
        // where no rounding of the tick's time can fall into the next or the
        // last one. Offsets and their switches fall on whole minutes.
        const TDateTime middle =
            static_cast<double>(minute * kMSecsPerMinute + kMSecsPerMinute / 2) / kMSecsPerDay;
        cityLines_ = TrayHintCityLines(citySlots, {middle + offsetMinutes * kOneMinute, middle});
    }
    return firstLine + cityLines_;
}

}  // namespace zn
