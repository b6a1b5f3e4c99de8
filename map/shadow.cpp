#include "map/shadow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "map/floodfill.h"
#include "map/wideline.h"

namespace zn {

namespace {

// A colour no mask pixel has: marks the pixels a fill has reached, so that
// fills can run through the white ring as well as the night, and turns white
// once all fills are done.
constexpr QRgb kFillMark = 0xFF010203;

// The day side lies within 90 degrees of the Sun point. 80 degrees is 10
// degrees inside the band's centre line; the band reaches 6.8 degrees either
// side of it on the built-in map and less on larger ones. A probe that lands
// on the band all the same (a tiny map) is ignored by the fill.
constexpr double kSureDayDistance = 80 * kPi / 180;
constexpr int kProbeGrid = 5;  // probes per side of the map for days no seed reaches

using Ring = std::array<QPoint, kRingPointCount>;

// The circle of radius r around the Sun point, projected point by point.
Ring ProjectCircle(double r, const SunPlace& sun, const MapProjection& proj) {
    const DestinationCircle circle(r, sun.Declination, sun.Ls);
    Ring ring;
    for (int k = 0; k < kRingPointCount; ++k) {
        const SpherePoint p = circle.At(k * kRingStep);
        ring[k] = QPoint(proj.LonToX(RadToDeg(p.Lambda)), proj.LatToY(RadToDeg(p.Phi)));
    }
    return ring;
}

// Draws the closed line through the ring's points. A step of more than half
// the map's width is the line leaving the map across one side edge and
// coming back across the other: it is carried out past that edge and resumed
// past the opposite one, so that no line crosses the map.
void DrawRing(QImage& mask, const Ring& ring, const MapProjection& proj, QRgb colour) {
    const int p = MaskLineWidth(proj);
    WidePen pen(mask, p, colour);
    QPoint at = ring[0];
    pen.Cap(at);
    const auto lineTo = [&](QPoint to) {
        pen.Segment(at, to);
        at = to;
    };
    const auto moveTo = [&](QPoint to) {
        at = to;
        pen.Cap(at);
    };
    for (int k = 1; k <= kRingPointCount; ++k) {
        const QPoint pt = ring[k % kRingPointCount];
        if (pt.x() - at.x() > proj.HW) {
            lineTo(QPoint(-p, pt.y()));
            moveTo(QPoint(proj.W + p, pt.y()));
        } else if (at.x() - pt.x() > proj.HW) {
            lineTo(QPoint(proj.W + p, pt.y()));
            moveTo(QPoint(-p, pt.y()));
        }
        lineTo(pt);
    }
}

// Seeds every part of the map the fills from the seed circle cannot reach
// although it lies on the day side: a regional view can lie wholly within
// the seed circle, with no ring and no seed on it. A probe point well within
// 90 degrees of the Sun point is on the day side whatever the mask shows.
void FillFromProbes(QImage& mask, const SunPlace& sun, const MapProjection& proj,
                    std::vector<PixelSpan>& spans) {
    const SpherePoint sunPoint{sun.Declination, sun.Ls};
    for (int gy = 0; gy < kProbeGrid; ++gy) {
        for (int gx = 0; gx < kProbeGrid; ++gx) {
            const int x = gx * (proj.W - 1) / (kProbeGrid - 1);
            const int y = gy * (proj.H - 1) / (kProbeGrid - 1);
            double phi = 0;
            double w = 0;
            if (!proj.MapToGeo(x, y, phi, w)) return;
            const SpherePoint here{phi * kPi / 180, w * kPi / 180};
            if (AngularDistance(sunPoint, here) < kSureDayDistance) {
                FloodFill(mask, x, y, kMaskTwilight, kFillMark, &spans);
            }
        }
    }
}

// One pixel of the shaded picture from its base pixel b and mask pixel m.
inline QRgb Shade(QRgb b, QRgb m) {
    const QRgb half = (b >> 1) & 0x7F7F7F;
    const QRgb eighth = (b >> 3) & 0x1F1F1F;
    return 0xFF000000 | (m == kMaskDay ? b : m == kMaskTwilight ? half : eighth);
}

// Shades a row in place of its mask. Blocks of a fixed length let the
// compiler use vector instructions; the pictures never overlap.
void ShadeRow(const QRgb* __restrict base, QRgb* __restrict row, int n) {
    constexpr int kBlock = 16;
    int x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        for (int k = 0; k < kBlock; ++k) row[x + k] = Shade(base[x + k], row[x + k]);
    }
    for (; x < n; ++x) row[x] = Shade(base[x], row[x]);
}

// Fills the whole picture with one colour: a plain store loop, several times
// faster than QImage::fill on 32-bit pictures.
void FillPicture(QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row, row + image.width(), colour);
    }
}

}  // namespace

SunPlace SunPosition(int m, int d, double f, const MapProjection& projection) {
    const double n = 0.0172 * (30.4 * (m - 1) + 10 + d);
    const double e = 0.13 * std::sin(n) + 0.156 * std::sin(2 * n);
    SunPlace sun;
    sun.Declination = -0.409 * std::cos(n);
    sun.Ls = DegToRad(15 * (24 * f - 12) - e);
    sun.Map =
        QPoint(projection.LonToX(RadToDeg(sun.Ls)), projection.LatToY(RadToDeg(sun.Declination)));
    return sun;
}

int MaskLineWidth(const MapProjection& projection) noexcept {
    return projection.IsRegional() ? 36 : 12;
}

QPoint DrawNightMask(int m, int d, double f, const MapProjection& proj, QImage& work) {
    const SunPlace sun = SunPosition(m, d, f, proj);
    if (work.size() != QSize(proj.W, proj.H) || work.format() != QImage::Format_RGB32) {
        work = QImage(proj.W, proj.H, QImage::Format_RGB32);
    }
    if (work.isNull()) return sun.Map;
    FillPicture(work, kMaskNight);

    const double dayRadius = proj.IsRegional() ? kDayRingRadiusRegional : kDayRingRadiusWorld;
    const Ring dayRing = ProjectCircle(dayRadius, sun, proj);
    const Ring terminator = ProjectCircle(kTerminatorRadius, sun, proj);
    DrawRing(work, dayRing, proj, kMaskDay);
    DrawRing(work, terminator, proj, kMaskTwilight);

    std::vector<PixelSpan> spans;
    const Ring seeds = dayRadius == kSeedRadius ? dayRing : ProjectCircle(kSeedRadius, sun, proj);
    for (const QPoint& s : seeds) {
        if (s.x() >= 0 && s.x() < proj.W && s.y() >= 0 && s.y() < proj.H) {
            FloodFill(work, s.x(), s.y(), kMaskTwilight, kFillMark, &spans);
        }
    }
    FillFromProbes(work, sun, proj, spans);

    const qsizetype stride = work.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(work.bits());
    for (const PixelSpan& s : spans) {
        QRgb* row = bits + s.Y * stride;
        std::fill(row + s.Left, row + s.Right + 1, kMaskDay);
    }
    return sun.Map;
}

void ApplyNightMask(const QImage& base, QImage& work) {
    const QImage source =
        base.format() == QImage::Format_RGB32 ? base : base.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(source.width(), work.width());
    const int h = std::min(source.height(), work.height());
    for (int y = 0; y < h; ++y) {
        ShadeRow(reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                 reinterpret_cast<QRgb*>(work.scanLine(y)), w);
    }
}

}  // namespace zn
