// The globe emblem shared by the skin's badge and the program icon.
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/artpieces.h"
#include "tools/raster.h"

namespace zn::tools {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLandCols = 72, kLandRows = 36;  // 5-degree cells, from 180 W and 90 N

// Land cells of each 5-degree row, as inclusive column ranges. Coarse on
// purpose: the globe is at most a few dozen pixels across.
constexpr std::array<const char*, kLandRows> kLand{
    "",
    "18-23 24-30",
    "12-21 22-32 39-39 46-46 56-57",
    "11-20 25-31 47-47 50-63",
    "3-8 8-19 21-23 25-31 32-32 39-42 42-71",
    "3-8 8-17 20-23 26-27 37-42 42-63 66-71",
    "4-5 9-16 20-23 35-35 37-39 40-63 67-67",
    "10-24 34-35 36-43 44-63 64-64 67-67",
    "11-23 35-41 44-44 47-62 64-64",
    "11-22 34-36 38-41 43-45 47-60 61-61 64-64",
    "11-20 34-35 41-44 45-47 48-60 61-61 63-64",
    "12-19 34-42 43-48 48-59 62-62",
    "13-16 19-19 33-43 43-47 47-49 49-59 60-60",
    "14-16 19-20 33-43 43-47 49-53 54-59",
    "15-18 21-21 33-43 44-46 50-52 55-57 60-60",
    "18-19 21-23 33-46 51-51 55-57 60-60",
    "20-24 33-45 52-52 56-56 61-61",
    "20-25 37-44 55-56 57-59",
    "20-26 37-44 56-59 60-60 62-65",
    "20-28 38-43 57-58 64-65",
    "20-28 38-43 62-64",
    "21-28 38-43 44-45 60-65",
    "22-27 38-43 44-44 58-65",
    "21-26 39-42 58-66",
    "21-25 39-41 59-60 63-66",
    "21-24 64-65 71-71",
    "21-23 65-65 70-70",
    "21-22",
    "21-21",
    "",
    "",
    "",
    "0-71",
    "0-71",
    "0-71",
    "0-71",
};

using LandGrid = std::array<std::array<bool, kLandCols>, kLandRows>;

LandGrid ParseLand() {
    LandGrid grid{};
    for (int row = 0; row < kLandRows; ++row) {
        const char* p = kLand[size_t(row)];
        while (*p) {
            char* end = nullptr;
            const long from = std::strtol(p, &end, 10);
            const long to = std::strtol(end + 1, &end, 10);
            for (long c = from; c <= to; ++c) grid[size_t(row)][size_t(c)] = true;
            p = *end ? end + 1 : end;
        }
    }
    return grid;
}

const LandGrid& Land() {
    static const LandGrid grid = ParseLand();
    return grid;
}

// Smoothly sampled land cover at a latitude and east longitude, in degrees.
double LandAt(double lat, double lon) {
    const double fx = (lon + 180.0) / 5.0 - 0.5, fy = (90.0 - lat) / 5.0 - 0.5;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto cell = [](int x, int y) {
        x = ((x % kLandCols) + kLandCols) % kLandCols;
        y = std::clamp(y, 0, kLandRows - 1);
        return Land()[size_t(y)][size_t(x)] ? 1.0 : 0.0;
    };
    return (cell(x0, y0) * (1 - tx) + cell(x0 + 1, y0) * tx) * (1 - ty) +
           (cell(x0, y0 + 1) * (1 - tx) + cell(x0 + 1, y0 + 1) * tx) * ty;
}

int Clamp255(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

struct Rgbd {
    double r, g, b;
};

Rgbd Lerp(Rgbd a, Rgbd b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The colour of the globe's surface seen at (u, v), u right and v up, both
// within the unit disc.
Rgbd SurfaceColour(double u, double v, double centreLon, double pixelAngle) {
    const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    // Tilt the globe's north pole toward the viewer a little.
    constexpr double kTilt = 22.0 * kPi / 180.0;
    const double y = v * std::cos(kTilt) + z * std::sin(kTilt);
    const double zz = -v * std::sin(kTilt) + z * std::cos(kTilt);
    const double lat = std::asin(std::clamp(y, -1.0, 1.0)) * 180.0 / kPi;
    const double lon = std::atan2(u, zz) * 180.0 / kPi + centreLon;

    const Rgbd ocean = Lerp({22, 78, 168}, {12, 40, 104}, std::clamp(-v * 0.5 + 0.5, 0.0, 1.0));
    const Rgbd land = lat < -62 ? Rgbd{226, 236, 244} : Rgbd{78, 170, 84};
    const double l = std::clamp((LandAt(lat, lon) - 0.5) * 4.0 + 0.5, 0.0, 1.0);
    Rgbd c = Lerp(ocean, land, l);

    // Faint graticule every 30 degrees; pixelAngle is how many degrees one
    // pixel spans at the centre, so the lines stay about one pixel wide.
    auto lineNear = [pixelAngle](double deg) {
        const double off = std::abs(std::remainder(deg, 30.0));
        return std::clamp(1.0 - off / (pixelAngle * 0.6), 0.0, 1.0);
    };
    const double grid = std::max(lineNear(lat) * (std::abs(lat) < 80 ? 1 : 0),
                                 lineNear(lon) * std::sqrt(std::max(0.0, 1.0 - y * y)));
    c = Lerp(c, {150, 215, 255}, grid * 0.35);

    // Light from the top left and in front; a soft highlight and an
    // atmosphere at the rim.
    const double nl = std::max(0.0, (-0.48 * u + 0.55 * v + 0.68 * z));
    const double shade = 0.38 + 0.72 * nl;
    c = {c.r * shade, c.g * shade, c.b * shade};
    const double hx = -0.35, hy = 0.45, hz = std::sqrt(1 - hx * hx - hy * hy);
    const double specular = std::pow(std::max(0.0, u * hx + v * hy + z * hz), 24.0) * 0.55;
    c = Lerp(c, {255, 255, 255}, specular);
    const double rim = std::pow(1.0 - z, 2.5);
    c = Lerp(c, {110, 200, 255}, rim * 0.55);
    return c;
}

}  // namespace

void DrawGlobe(QImage& img, QPointF centre, double radius, double centreLon) {
    constexpr int kSamples = 4;
    const int x0 = int(std::floor(centre.x() - radius)), x1 = int(std::ceil(centre.x() + radius));
    const int y0 = int(std::floor(centre.y() - radius)), y1 = int(std::ceil(centre.y() + radius));
    const double pixelAngle = 180.0 / kPi / radius;
    for (int py = std::max(0, y0); py <= std::min(img.height() - 1, y1); ++py) {
        for (int px = std::max(0, x0); px <= std::min(img.width() - 1, x1); ++px) {
            Rgbd sum{0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double u = (px + (sx + 0.5) / kSamples - centre.x()) / radius;
                    const double v = -(py + (sy + 0.5) / kSamples - centre.y()) / radius;
                    if (u * u + v * v > 1.0) continue;
                    const Rgbd c = SurfaceColour(u, v, centreLon, pixelAngle);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++inside;
                }
            if (inside == 0) continue;
            const QRgb c =
                qRgb(Clamp255(sum.r / inside), Clamp255(sum.g / inside), Clamp255(sum.b / inside));
            img.setPixel(px, py, Mix(img.pixel(px, py), c, inside * 255 / (kSamples * kSamples)));
        }
    }
}

void DrawClockHands(QImage& img, QPointF centre, double radius) {
    auto hand = [&](double clockDegrees, double length) {
        const double a = clockDegrees * kPi / 180.0;
        QPainterPath p;
        p.moveTo(centre - QPointF(std::sin(a), -std::cos(a)) * radius * 0.12);
        p.lineTo(centre + QPointF(std::sin(a), -std::cos(a)) * length);
        return p;
    };
    const QPainterPath hour = hand(305.0, radius * 0.50);
    const QPainterPath minute = hand(60.0, radius * 0.78);
    const double hourWidth = std::max(1.6, radius * 0.13);
    const double minuteWidth = std::max(1.2, radius * 0.09);
    QPainterPath cap;
    cap.addEllipse(centre, hourWidth * 0.85, hourWidth * 0.85);

    const int w = img.width(), h = img.height();
    Mask ink = Union(CoverStroke(hour, hourWidth, w, h), CoverStroke(minute, minuteWidth, w, h));
    ink = Union(ink, Cover(cap, w, h));
    const int drop = std::max(1, int(std::lround(radius / 16.0)));
    Fill(img, Scaled(Blurred(Shifted(ink, drop, drop), 1), 70), qRgb(4, 12, 30));
    // centre and radius are in the image's own pixels; Fill gives the 1x
    // picture's, which this turns back into the image's row.
    const int s = ScaleOf(img);
    Fill(img, ink, [&](double, double y) {
        return Ramp(qRgb(255, 248, 222), qRgb(236, 200, 120), y * s + (s - 1) / 2.0,
                    centre.y() - radius * 0.7, centre.y() + radius * 0.3);
    });
}

}  // namespace zn::tools
