#include "map/angles.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kGuard = 1e-12;  // keeps the arc formulas defined at +-1

// atan(v / sqrt(1 - v^2 + guard)): the arcsine of v for |v| <= 1. Rounding
// can push |v| a hair past 1, where the root would turn negative; the root is
// then taken as 0, which yields +-pi/2, the limit the formula tends to.
double GuardedArcSin(double v) noexcept {
    return std::atan(v / std::sqrt(std::max(0.0, 1.0 - v * v + kGuard)));
}

}  // namespace

double DegToRad(double degrees) noexcept {
    const double r = degrees * kRadPerDeg;
    return r == 0.0 ? 1e-8 : r;
}

double RadToDeg(double radians) noexcept {
    return radians * kDegPerRad;
}

SpherePoint DestinationPoint(double r, double a, double phiC, double lambdaC) noexcept {
    if (r > kPi) {
        r = 2 * kPi - r;
        a += kPi;
        if (a > 2 * kPi) a -= 2 * kPi;
    }
    const double s = std::sin(phiC) * std::cos(r) + std::cos(phiC) * std::sin(r) * std::cos(a);
    const double phi = GuardedArcSin(s);
    const double c =
        (std::cos(r) - std::sin(phiC) * std::sin(phi)) / (std::cos(phiC) * std::cos(phi));
    double d = kPi / 2 - GuardedArcSin(c);  // the arccosine of c
    if (a < kPi) d = -d;                    // east of the centre: west longitude falls
    double lambda = lambdaC + d;
    if (lambda > kPi) {
        lambda -= 2 * kPi;
    } else if (lambda < -kPi) {
        lambda += 2 * kPi;
    }
    return {phi, lambda};
}

double AngularDistance(SpherePoint p, SpherePoint q) noexcept {
    // Haversine form: well conditioned for small and large distances alike.
    const double sphi = std::sin((q.Phi - p.Phi) / 2);
    const double slam = std::sin((q.Lambda - p.Lambda) / 2);
    const double h = sphi * sphi + std::cos(p.Phi) * std::cos(q.Phi) * slam * slam;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

}  // namespace zn
