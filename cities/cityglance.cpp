/*
 * Works out how a city's clock stands against the PC's and words the result. GlanceAt takes both
 * local times for one instant and derives the offsets, the day difference and the abbreviation
 * from them. The text functions then work on those plain numbers, except ZoneText, which takes the
 * whole glance. Offsets are rounded to whole minutes before they are subtracted, so the texts can
 * test for exactly zero.
 */
#include "cities/cityglance.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "cities/localtime.h"
#include "core/localefmt.h"

namespace zn {

namespace {

constexpr QChar kMinus(0x2212);

// The texts' translations are found under "CityGlance".
struct Glance {
    Q_DECLARE_TR_FUNCTIONS(CityGlance)
};

int SecondsBetween(TDateTime later, TDateTime earlier) {
    // Rounded, not cut off: a difference that comes out as 3599.9999 must give 3600, not 3599.
    return static_cast<int>(std::lround((later - earlier) * kSecondsPerDay));
}

// The offsets of zones and rules are whole minutes; the date-time values
// that carry them are not exact.
int ToWholeMinutes(int seconds) {
    // Halves round away from zero, so both signs behave alike: 32399 gives 540 minutes and so
    // 32400, and -32399 gives -32400.
    return static_cast<int>(std::lround(seconds / 60.0)) * 60;
}

// A zone's abbreviation, unless the database only writes its offset there
// ("+04", "-03"): a name is letters only.
bool IsZoneName(const QString& abbreviation) {
    // The loop would let an empty string through as a name.
    if (abbreviation.isEmpty()) return false;
    for (const QChar c : abbreviation)
        if (!c.isLetter()) return false;
    return true;
}

}  // namespace

int CityOffsetSecondsAt(const TCityData& city, std::int64_t utcMSecs) {
    const TDateTime utc = FromUnixMSecs(utcMSecs);
    return ToWholeMinutes(SecondsBetween(CityLocalTime(city, utc), utc));
}

CityGlance GlanceAt(const TCityData& city, const Moment& moment) {
    CityGlance glance;
    glance.local = CityLocalTime(city, moment.utc);
    glance.utcOffsetSeconds = ToWholeMinutes(SecondsBetween(glance.local, moment.utc));
    const int pcOffset = ToWholeMinutes(SecondsBetween(moment.pcLocal, moment.utc));
    // Both sides are whole minutes by now. A city at UTC+9 seen from a PC at UTC−5 gives 32400 -
    // (-18000) = 50400, 14 hours ahead.
    glance.differenceSeconds = glance.utcOffsetSeconds - pcOffset;
    // Compares calendar dates, not elapsed time: 00:30 in the city against 23:30 on the PC is one
    // day, though only an hour apart.
    glance.dayDifference = static_cast<int>(std::floor(glance.local) - std::floor(moment.pcLocal));
    if (city.Zone.IsValid()) {
        // Asked for the moment shown, since a zone's abbreviation can change with daylight saving.
        const QString name = city.Zone.AbbreviationAt(ToUnixMSecs(moment.utc));
        if (IsZoneName(name)) glance.abbreviation = name;
    }
    return glance;
}

QString DifferenceText(int differenceSeconds) {
    if (differenceSeconds == 0) return Glance::tr("same time as here");
    // The sign is taken apart first, because / and % on a negative number would give negative
    // parts. For -19800 this is 330 minutes, so 5 h 30 min after a minus sign.
    const int minutes = std::abs(differenceSeconds) / 60;
    const QString sign = differenceSeconds > 0 ? QStringLiteral("+") : QString(kMinus);
    const int h = minutes / 60, m = minutes % 60;
    if (m == 0)
        return Glance::tr("%1%2 h", "a difference in whole hours: sign, hours").arg(sign).arg(h);
    if (h == 0)
        return Glance::tr("%1%2 min", "a difference under an hour: sign, minutes").arg(sign).arg(m);
    return Glance::tr("%1%2 h %3 min", "a difference: sign, hours, minutes")
        .arg(sign)
        .arg(h)
        .arg(m);
}

QString SpokenDifference(int differenceSeconds) {
    if (differenceSeconds == 0) return Glance::tr("same time as here");
    const int minutes = std::abs(differenceSeconds) / 60;
    const int h = minutes / 60, m = minutes % 60;
    const QString hours = EnglishPlural(Glance::tr("%n hour(s)", nullptr, h), h);
    const QString mins = EnglishPlural(Glance::tr("%n minute(s)", nullptr, m), m);
    // A part that is zero is left out: 5400 seconds read "1 hour 30 minutes", 3600 just "1 hour".
    const QString span = h == 0   ? mins
                         : m == 0 ? hours
                                  : Glance::tr("%1 %2", "hours and minutes").arg(hours, mins);
    return differenceSeconds > 0
               ? Glance::tr("%1 ahead", "a city's difference to the PC").arg(span)
               : Glance::tr("%1 behind", "a city's difference to the PC").arg(span);
}

QString DayDifferenceText(int dayDifference) {
    switch (dayDifference) {
        case 0:
            return {};
        case 1:
            return Glance::tr("tomorrow");
        case -1:
            return Glance::tr("yesterday");
        default:
            // The wording carries the direction, so the count is passed as positive: -2 becomes "2
            // days earlier".
            return dayDifference > 0
                       ? EnglishPlural(Glance::tr("%n day(s) later", nullptr, dayDifference),
                                       dayDifference)
                       : EnglishPlural(Glance::tr("%n day(s) earlier", nullptr, -dayDifference),
                                       -dayDifference);
    }
}

QString UtcOffsetText(int utcOffsetSeconds) {
    if (utcOffsetSeconds == 0) return QStringLiteral("UTC");
    const int minutes = std::abs(utcOffsetSeconds) / 60;
    QString text = QStringLiteral("UTC") +
                   (utcOffsetSeconds > 0 ? QStringLiteral("+") : QString(kMinus)) +
                   QString::number(minutes / 60);
    // Minutes are padded to two digits and appear only when there are some: -12600 is 210 minutes,
    // "UTC−3:30".
    if (minutes % 60 != 0) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString ZoneText(const CityGlance& glance) {
    const QString offset = UtcOffsetText(glance.utcOffsetSeconds);
    if (glance.abbreviation.isEmpty()) return offset;
    return Glance::tr("%1 (%2)", "a zone's name and its offset from UTC")
        .arg(glance.abbreviation, offset);
}

}  // namespace zn
