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

DestinationCircle::DestinationCircle(double r, double phiC, double lambdaC) noexcept
    : folded_(r > kPi), lambdaC_(lambdaC) {
    if (folded_) r = 2 * kPi - r;
    sinPhiC_ = std::sin(phiC);
    cosPhiC_ = std::cos(phiC);
    sinR_ = std::sin(r);
    cosR_ = std::cos(r);
}

SpherePoint DestinationCircle::At(double a) const noexcept {
    if (folded_) {
        a += kPi;
        if (a > 2 * kPi) a -= 2 * kPi;
    }
    const double s = sinPhiC_ * cosR_ + cosPhiC_ * sinR_ * std::cos(a);
    const double phi = GuardedArcSin(s);
    const double c = (cosR_ - sinPhiC_ * std::sin(phi)) / (cosPhiC_ * std::cos(phi));
    double d = kPi / 2 - GuardedArcSin(c);  // the arccosine of c
    if (a < kPi) d = -d;                    // east of the centre: west longitude falls
    double lambda = lambdaC_ + d;
    if (lambda > kPi) {
        lambda -= 2 * kPi;
    } else if (lambda < -kPi) {
        lambda += 2 * kPi;
    }
    return {phi, lambda};
}

SpherePoint DestinationPoint(double r, double a, double phiC, double lambdaC) noexcept {
    return DestinationCircle(r, phiC, lambdaC).At(a);
}

double AngularDistance(SpherePoint p, SpherePoint q) noexcept {
    // Haversine form: well conditioned for small and large distances alike.
    const double sphi = std::sin((q.Phi - p.Phi) / 2);
    const double slam = std::sin((q.Lambda - p.Lambda) / 2);
    const double h = sphi * sphi + std::cos(p.Phi) * std::cos(q.Phi) * slam * slam;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

}  // namespace zn
