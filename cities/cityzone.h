// A city's time zone from the system's time-zone database (the IANA zones
// under /usr/share/zoneinfo, read through QTimeZone). A zone is looked up once,
// when a display list is resolved; its offset at an instant is then cheap,
// because the current period between two transitions is kept.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QTimeZone>
#include <cstdint>
#include <limits>

namespace zn {

// Longest zone name taken; the longest in the database has about 30 characters.
inline constexpr int kMaxZoneIdLength = 64;

// Whether `id` has the form of an IANA zone name, Area/Location: ASCII letters,
// digits, '_', '-' and '+' in components of at least one character separated
// by '/', at least two components, the first starting with a letter, at most
// kMaxZoneIdLength characters. No such name can leave the zone folder.
bool IsZoneIdForm(QStringView id) noexcept;

class CityZone {
public:
    // No zone: the city's offset and rule code apply.
    CityZone() = default;

    // The zone named `id` when it has the form of a zone name and the system's
    // database holds it, or the zone it links to when it is an old name kept as
    // a link (such as "Europe/Kiev" for "Europe/Kyiv"); no zone otherwise.
    static CityZone Find(QStringView id);

    bool IsValid() const noexcept { return zone_.isValid(); }
    QByteArray Id() const { return zone_.id(); }

    // The zone's offset from UTC in seconds at the instant utcMSecs (milliseconds
    // since 1970-01-01 UTC). The zone must be valid. Keeps the period around the
    // instant, so calls within one period read no zone data; not for use by two
    // threads at once.
    int OffsetSecondsAt(std::int64_t utcMSecs) const;
    // The zone's abbreviation at the instant utcMSecs as the database writes
    // it: "JST", "CEST", or only the offset ("+04") where it has no name.
    QString AbbreviationAt(std::int64_t utcMSecs) const;

private:
    explicit CityZone(QTimeZone zone) : zone_(std::move(zone)) {}

    // An offset in force from fromMSecs (inclusive) to untilMSecs (exclusive).
    struct Period {
        std::int64_t fromMSecs = 0;
        std::int64_t untilMSecs = 0;  // empty until the first look-up
        int offsetSeconds = 0;
    };
    void LoadPeriod(std::int64_t utcMSecs) const;

    QTimeZone zone_;
    mutable Period period_;
};

}  // namespace zn
