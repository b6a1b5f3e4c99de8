#include "cities/cityzone.h"

#include <QDateTime>

namespace zn {

namespace {

constexpr std::int64_t kNoEarlierTransition = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNoLaterTransition = std::numeric_limits<std::int64_t>::max();

bool IsAsciiLetter(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsZoneIdCharacter(char16_t c) noexcept {
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'+';
}

}  // namespace

bool IsZoneIdForm(QStringView id) noexcept {
    if (id.isEmpty() || id.size() > kMaxZoneIdLength || !IsAsciiLetter(id.front().unicode()))
        return false;
    int components = 1;
    qsizetype componentLength = 0;
    for (const QChar c : id) {
        if (c == u'/') {
            if (componentLength == 0) return false;  // "//"
            ++components;
            componentLength = 0;
        } else if (IsZoneIdCharacter(c.unicode())) {
            ++componentLength;
        } else {
            return false;
        }
    }
    return components >= 2 && componentLength > 0;
}

CityZone CityZone::Find(QStringView id) {
    if (!IsZoneIdForm(id)) return {};
    const QByteArray ianaId = id.toLatin1();
    // The availability list holds the database's own zone names only, so no
    // other file of the zone folder is ever opened as a zone.
    if (!QTimeZone::isTimeZoneIdAvailable(ianaId)) return {};
    QTimeZone zone(ianaId);
    if (!zone.isValid()) return {};
    return CityZone(std::move(zone));
}

int CityZone::OffsetSecondsAt(std::int64_t utcMSecs) const {
    if (utcMSecs < period_.fromMSecs || utcMSecs >= period_.untilMSecs) LoadPeriod(utcMSecs);
    return period_.offsetSeconds;
}

void CityZone::LoadPeriod(std::int64_t utcMSecs) const {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC);
    period_.offsetSeconds = zone_.offsetFromUtc(at);
    // The latest transition at or before the instant, and the first after it.
    const QTimeZone::OffsetData previous = zone_.previousTransition(at.addMSecs(1));
    const QTimeZone::OffsetData next = zone_.nextTransition(at);
    period_.fromMSecs =
        previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : kNoEarlierTransition;
    period_.untilMSecs = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : kNoLaterTransition;
    // A period that does not hold the instant (a database without transitions
    // where one was expected) is used for this call only.
    if (period_.fromMSecs > utcMSecs || period_.untilMSecs <= utcMSecs)
        period_.fromMSecs = period_.untilMSecs = utcMSecs;
}

}  // namespace zn
