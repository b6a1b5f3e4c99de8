#include "map/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zn {
namespace {

TEST(Angles, DegreesAndRadians) {
    EXPECT_EQ(DegToRad(0.0), 1e-8);  // exactly zero is kept off zero
    EXPECT_EQ(DegToRad(-0.0), 1e-8);
    EXPECT_EQ(DegToRad(180.0), 0.017453292519943295 * 180.0);
    EXPECT_DOUBLE_EQ(DegToRad(-90.0), -kPi / 2);
    EXPECT_DOUBLE_EQ(RadToDeg(kPi), 180.0);
    EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(23.44)), 23.44);
}

// Initial bearing from p to q (radians from north, turning east, [0, 2 pi)),
// with west-positive longitudes; an independent formula to check against.
double Bearing(SpherePoint p, SpherePoint q) {
    const double dEast = p.Lambda - q.Lambda;
    const double b = std::atan2(
        std::sin(dEast) * std::cos(q.Phi),
        std::cos(p.Phi) * std::sin(q.Phi) - std::sin(p.Phi) * std::cos(q.Phi) * std::cos(dEast));
    return b < 0 ? b + 2 * kPi : b;
}

double AngleDiff(double a, double b) {
    return std::abs(std::remainder(a - b, 2 * kPi));
}

TEST(DestinationPoint, KnownPoints) {
    // A quarter circle east from (0, 0) is 90 degrees east: west longitude -pi/2.
    SpherePoint p = DestinationPoint(kPi / 2, kPi / 2, 0, 0);
    EXPECT_NEAR(p.Phi, 0, 1e-6);
    EXPECT_NEAR(p.Lambda, -kPi / 2, 1e-6);
    // Due north from the equator by 30 degrees.
    p = DestinationPoint(kPi / 6, 1e-8, 0, DegToRad(10));
    EXPECT_NEAR(RadToDeg(p.Phi), 30, 1e-4);
    EXPECT_NEAR(RadToDeg(p.Lambda), 10, 1e-4);
    // West across the date line wraps into [-pi, pi].
    p = DestinationPoint(DegToRad(20), 3 * kPi / 2, 0, DegToRad(170));
    EXPECT_NEAR(RadToDeg(p.Lambda), -170, 1e-4);
}

// Going out and measuring back: the distance is r (or 2 pi - r beyond pi)
// and the bearing from the centre is a (or a + pi beyond pi).
TEST(DestinationPoint, RoundTrips) {
    const SpherePoint centres[] = {
        {0.0, 0.0}, {0.409, DegToRad(-0.127)}, {-0.409, DegToRad(90)}, {0.3, DegToRad(179)}};
    const double radii[] = {0.1, 5 * kPi / 11, 10 * kPi / 21, kPi / 2, 2.5, 4.0};
    for (const SpherePoint& c : centres) {
        for (const double r : radii) {
            for (double a = 0.02; a < 2 * kPi; a += 0.37) {
                const SpherePoint p = DestinationPoint(r, a, c.Phi, c.Lambda);
                ASSERT_LE(std::abs(p.Lambda), kPi);
                const bool beyond = r > kPi;
                EXPECT_NEAR(AngularDistance(c, p), beyond ? 2 * kPi - r : r, 1e-5)
                    << c.Phi << " " << c.Lambda << " r " << r << " a " << a;
                EXPECT_LT(AngleDiff(Bearing(c, p), beyond ? a + kPi : a), 1e-4)
                    << c.Phi << " " << c.Lambda << " r " << r << " a " << a;
            }
        }
    }
}

// Bearings whose arccosine argument rounds a hair past 1 must not yield NaN.
TEST(DestinationPoint, StaysFiniteAtTheArcLimits) {
    for (double a = 0; a <= 2 * kPi; a += 0.04) {
        for (const double r : {1e-9, kPi / 2, kPi - 1e-9}) {
            const SpherePoint p = DestinationPoint(r, a, 0.409, 0.0);
            EXPECT_TRUE(std::isfinite(p.Phi) && std::isfinite(p.Lambda)) << r << " " << a;
        }
    }
}

TEST(AngularDistance, QuarterAndHalfCircles) {
    EXPECT_NEAR(AngularDistance({0, 0}, {kPi / 2, 1.0}), kPi / 2, 1e-12);
    EXPECT_NEAR(AngularDistance({0, 0}, {0, kPi}), kPi, 1e-12);
    EXPECT_NEAR(AngularDistance({0.5, -3.0}, {0.5, -3.0}), 0, 1e-12);
}

}  // namespace
}  // namespace zn
