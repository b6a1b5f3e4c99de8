#include "map/sunevents.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kDegPerRad = 57.29577951308232;

constexpr double kJulianDayOfUnixEpoch = 2440587.5;
constexpr double kJulianDayOfJ2000 = 2451545.0;  // 2000-01-01 12:00 TT, the formulas' epoch
constexpr double kDaysPerJulianCentury = 36525.0;

constexpr std::int64_t kMSecsPerHour = 3600000;
// The Sun's hour angle turns 360 degrees in a mean solar day.
constexpr double kMSecsPerHourAngleDegree = kMSecsPerDay / 360.0;  // 240 000

// No zone's offset reaches 15 hours; larger ones are taken as 15. Looking this
// far either side of a local time sees every offset that can lead to it.
constexpr int kMaxOffsetSeconds = 15 * 3600;
constexpr std::int64_t kOffsetReach = 16 * kMSecsPerHour;

struct SunPlace {
    double SinDeclination;
    double CosDeclination;
    double EquationOfTimeMinutes;  // apparent minus mean solar time, [-15, 17]
};

// The Sun's declination and the equation of time at an instant, by the NOAA
// solar calculator's formulas (UT taken for TT: the 69 s between them move
// the Sun by less than 3 arc seconds).
SunPlace SunAt(std::int64_t utcMSecs) noexcept {
    const double jd = double(utcMSecs) / double(kMSecsPerDay) + kJulianDayOfUnixEpoch;
    const double t = (jd - kJulianDayOfJ2000) / kDaysPerJulianCentury;  // Julian centuries

    const double meanLong = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = (357.52911 + t * (35999.05029 - 0.0001537 * t)) * kRadPerDeg;
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * meanAnomaly) * (0.019993 - 0.000101 * t) +
                          std::sin(3 * meanAnomaly) * 0.000289;
    const double omega = (125.04 - 1934.136 * t) * kRadPerDeg;  // the Moon's node: nutation
    const double apparentLong =
        (meanLong + centre - 0.00569 - 0.00478 * std::sin(omega)) * kRadPerDeg;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = (meanObliquity + 0.00256 * std::cos(omega)) * kRadPerDeg;

    const double sinDecl = std::sin(obliquity) * std::sin(apparentLong);
    const double y = std::tan(obliquity / 2) * std::tan(obliquity / 2);
    const double l0 = meanLong * kRadPerDeg;
    const double e = eccentricity;
    const double eot = y * std::sin(2 * l0) - 2 * e * std::sin(meanAnomaly) +
                       4 * e * y * std::sin(meanAnomaly) * std::cos(2 * l0) -
                       0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * meanAnomaly);
    return {sinDecl, std::sqrt(1 - sinDecl * sinDecl), 4 * eot * kDegPerRad};
}

// The Sun's local hour angle in degrees, 0 at the upper culmination and
// growing westward; not reduced, only its value modulo 360 means anything.
double HourAngle(std::int64_t utcMSecs, double eotMinutes, double longitudeWest) noexcept {
    const std::int64_t ofDay = (utcMSecs % kMSecsPerDay + kMSecsPerDay) % kMSecsPerDay;
    return (double(ofDay) / 60000.0 + eotMinutes) / 4.0 - 180.0 - longitudeWest;
}

struct Observer {
    double SinLat;
    double CosLat;
    double LongitudeWest;

    Observer(double latitudeNorth, double longitudeWest) noexcept
        : SinLat(std::sin(latitudeNorth * kRadPerDeg)),
          CosLat(std::cos(latitudeNorth * kRadPerDeg)),
          LongitudeWest(longitudeWest) {}

    double SinAltitude(std::int64_t utcMSecs) const noexcept {
        const SunPlace sun = SunAt(utcMSecs);
        const double h = HourAngle(utcMSecs, sun.EquationOfTimeMinutes, LongitudeWest);
        return SinLat * sun.SinDeclination + CosLat * sun.CosDeclination * std::cos(h * kRadPerDeg);
    }
};

// The instant near guess at which the Sun's hour angle is target (0 for the
// upper culmination, 180 for the lower). Each step is off by the change of the
// equation of time over the last one, at most 30 s a day: two steps from half
// a day away end within 3 ms, closer than the walk between culminations needs.
std::int64_t Culmination(std::int64_t guess, double target, double longitudeWest) noexcept {
    for (int i = 0; i < 2; ++i) {
        const double h = HourAngle(guess, SunAt(guess).EquationOfTimeMinutes, longitudeWest);
        guess -= std::llround(std::remainder(h - target, 360.0) * kMSecsPerHourAngleDegree);
    }
    return guess;
}

// The instant in [a, b] at which f = sin(altitude) - sin(kSunriseAltitude)
// changes sign, f(a) = fa and f(b) = fb having opposite signs: regula falsi
// with the Illinois step, which keeps both ends moving.
std::int64_t Crossing(const Observer& obs, std::int64_t a, std::int64_t b, double fa, double fb,
                      double sinH0) noexcept {
    int lastMoved = 0;  // -1: a moved last, +1: b moved last
    while (b - a > 1) {
        const double x = double(b - a) * fa / (fa - fb);
        const std::int64_t r = std::clamp<std::int64_t>(a + std::llround(x), a + 1, b - 1);
        const double fr = obs.SinAltitude(r) - sinH0;
        if ((fr >= 0) == (fb >= 0)) {
            b = r;
            fb = fr;
            if (lastMoved == 1) fa /= 2;
            lastMoved = 1;
        } else {
            a = r;
            fa = fr;
            if (lastMoved == -1) fb /= 2;
            lastMoved = -1;
        }
        if (std::abs(fr) < 1e-12) return r;
    }
    return fb >= 0 ? b : a;
}

int ClampedOffset(const UtcOffsetAt& offsetAt, std::int64_t utcMSecs) {
    return std::clamp(offsetAt(utcMSecs), -kMaxOffsetSeconds, kMaxOffsetSeconds);
}

// The first instant whose local time is local or later (both in milliseconds
// since 1970-01-01), taking the offset to change at most once within 16 hours
// of it. Where local time is passed twice, the earlier instant.
std::int64_t FirstInstantAt(std::int64_t local, const UtcOffsetAt& offsetAt) {
    const std::int64_t early = local - ClampedOffset(offsetAt, local - kOffsetReach) * 1000LL;
    const std::int64_t late = local - ClampedOffset(offsetAt, local + kOffsetReach) * 1000LL;
    std::int64_t best = INT64_MAX;
    for (const std::int64_t t : {early, late}) {
        if (t + ClampedOffset(offsetAt, t) * 1000LL == local) best = std::min(best, t);
    }
    if (best != INT64_MAX) return best;
    // Local time is skipped: the day starts with the clock change, which lies
    // between the two candidates, the later offset in force at the earlier.
    std::int64_t lo = std::min(early, late);  // local time there is before `local`
    std::int64_t hi = std::max(early, late);  // and there after it
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (mid + ClampedOffset(offsetAt, mid) * 1000LL >= local ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

double SunAltitude(std::int64_t utcMSecs, double latitudeNorth, double longitudeWest) noexcept {
    const double s = Observer(latitudeNorth, longitudeWest).SinAltitude(utcMSecs);
    return std::asin(std::clamp(s, -1.0, 1.0)) * kDegPerRad;
}

SunDay SunEventsOn(CivilDate localDate, double latitudeNorth, double longitudeWest,
                   const UtcOffsetAt& offsetSecondsAt) {
    const std::int64_t midnight =
        DaysFromCivil(localDate.year, localDate.month, localDate.day) * kMSecsPerDay;
    const std::int64_t start = FirstInstantAt(midnight, offsetSecondsAt);
    const std::int64_t end =
        std::max(start, FirstInstantAt(midnight + kMSecsPerDay, offsetSecondsAt));

    const Observer obs(latitudeNorth, longitudeWest);
    const double sinH0 = std::sin(kSunriseAltitude * kRadPerDeg);
    const auto f = [&](std::int64_t t) { return obs.SinAltitude(t) - sinH0; };

    // Between two culminations the altitude only rises or only falls, so what
    // of that stretch lies within the day holds one crossing of the horizon
    // when its ends lie on either side, and none otherwise. The culminations
    // are walked from one at least 7 hours before the day to the first after.
    const std::int64_t last = end - 1;
    const double fStart = f(start);
    const double fLast = f(last);
    SunDay day;
    std::int64_t a = start - 13 * kMSecsPerHour;
    double target = std::remainder(
        std::round(HourAngle(a, SunAt(a).EquationOfTimeMinutes, longitudeWest) / 180.0) * 180.0,
        360.0);
    a = Culmination(a, target, longitudeWest);
    double fa = f(a);
    while (a < end) {
        target = target == 0.0 ? 180.0 : 0.0;
        const std::int64_t b = Culmination(a + 12 * kMSecsPerHour, target, longitudeWest);
        const double fb = f(b);
        const std::int64_t lo = std::max(a, start);
        const std::int64_t hi = std::min(b, last);
        const double flo = lo == a ? fa : fStart;
        const double fhi = hi == b ? fb : fLast;
        if (lo < hi && (flo >= 0) != (fhi >= 0)) {
            const std::int64_t t = Crossing(obs, lo, hi, flo, fhi, sinH0);
            if (fhi < 0) {
                day.SunsetUtcMSecs = t;
            } else if (!day.SunriseUtcMSecs) {
                day.SunriseUtcMSecs = t;
            }
        }
        a = b;
        fa = fb;
    }
    if (!day.SunriseUtcMSecs && !day.SunsetUtcMSecs) {
        day.Kind = fStart >= 0 ? SunDayKind::UpAllDay : SunDayKind::DownAllDay;
    }
    return day;
}

}  // namespace zn
