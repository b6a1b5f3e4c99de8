// Angle conversions and the point at a given distance and bearing on the
// sphere. Longitudes are west longitudes, west positive, as everywhere on
// the map.
#pragma once

namespace zn {

inline constexpr double kPi = 3.14159265358979323846;

// Degrees to radians. A product of exactly 0 comes back as 1e-8: callers
// divide by angles derived from it, and a hair off zero keeps them finite.
double DegToRad(double degrees) noexcept;
double RadToDeg(double radians) noexcept;

// A point on the sphere in radians: latitude north positive, longitude west
// positive.
struct SpherePoint {
    double Phi = 0.0;
    double Lambda = 0.0;
};

// The point at angular distance r (radians) from the centre, in the direction
// of bearing a (radians from north, turning east). The longitude comes back
// in [-pi, pi].
SpherePoint DestinationPoint(double r, double a, double phiC, double lambdaC) noexcept;

// The points at one angular distance r from one centre, for any bearing: the
// formula of DestinationPoint with the terms of the distance and the centre
// computed once, for drawing whole circles.
class DestinationCircle {
public:
    DestinationCircle(double r, double phiC, double lambdaC) noexcept;
    SpherePoint At(double a) const noexcept;

private:
    bool folded_;  // r was beyond pi: the circle is walked from the far side
    double lambdaC_;
    double sinPhiC_, cosPhiC_, sinR_, cosR_;
};

// The angular distance between two points, in radians [0, pi].
double AngularDistance(SpherePoint p, SpherePoint q) noexcept;

}  // namespace zn
