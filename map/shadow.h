// The Sun's shadow: where the Sun stands overhead, the three-colour day and
// night mask drawn through the map's projection, and the shading of the base
// picture through that mask.
#pragma once

#include <QImage>
#include <QPoint>

#include "map/angles.h"
#include "map/projection.h"

namespace zn {

// Mask colours, compared exactly: day keeps the base pixel, the twilight band
// halves it, night divides it by 8.
inline constexpr QRgb kMaskDay = 0xFFFFFFFF;       // (255, 255, 255)
inline constexpr QRgb kMaskTwilight = 0xFF7F7F80;  // (127, 127, 128)
inline constexpr QRgb kMaskNight = 0xFF1F1F20;     // (31, 31, 32)

// Radii of the rings and of the seed circle, in radians.
inline constexpr double kDayRingRadiusWorld = 10 * kPi / 21;    // 85.71 degrees
inline constexpr double kDayRingRadiusRegional = 5 * kPi / 11;  // 81.82 degrees
inline constexpr double kTerminatorRadius = kPi / 2;
inline constexpr double kSeedRadius = 5 * kPi / 11;
inline constexpr int kRingPointCount = 158;  // bearings 0, 0.04, ... 6.28
inline constexpr double kRingStep = 0.04;

// Where the Sun stands overhead, from the month m (1 to 12) and day d of the
// PC's local date and the fraction f of the current UTC day.
struct SunPlace {
    double Declination = 0.0;  // delta: the Sun point's latitude, radians
    double Ls = 0.0;           // the Sun point's west longitude, radians
    QPoint Map;                // (sx, sy): the Sun point on the map
};
SunPlace SunPosition(int m, int d, double f, const MapProjection& projection);

// Width in pixels of the mask's ring lines: the regional views are magnified
// three times, so their lines are three times as wide.
int MaskLineWidth(const MapProjection& projection) noexcept;

// Overwrites work (made W x H, Format_RGB32, when it is not) with the mask:
// night everywhere, a white ring inside a twilight ring along the line
// between day and night, and the day side filled white from seeds around the
// Sun. Returns the Sun's map position.
QPoint DrawNightMask(int m, int d, double f, const MapProjection& projection, QImage& work);

// Replaces every mask pixel of work by the shaded pixel of base: unchanged
// under white, halved under twilight, divided by 8 elsewhere, per channel,
// dropping remainders. Covers the pixels the two pictures share.
void ApplyNightMask(const QImage& base, QImage& work);

}  // namespace zn
