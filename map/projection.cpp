#include "map/projection.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

constexpr long double kCoordLimit = 1073741824.0L;  // 2^30

// Copies world into base with every column c moved to (c + s) mod W.
void CopyShifted(const QImage& world, int s, QImage& base) {
    const QImage src = world.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    base = QImage(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(base.scanLine(y));
        std::copy(in, in + (w - s), out + s);
        std::copy(in + (w - s), in + w, out);
    }
}

QImage RegionalBase(const QImage& picture, QSize mapSize) {
    QImage source = picture;
    if (source.isNull()) {
        // A missing regional picture shows a blank map rather than none.
        source = QImage(mapSize, QImage::Format_RGB32);
        source.fill(Qt::black);
    }
    if (source.size() != mapSize) {
        source = source.scaled(mapSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return source.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int RoundHalfEven(long double v) noexcept {
    if (!(v > -kCoordLimit)) return static_cast<int>(-kCoordLimit);  // NaN lands here too
    if (v > kCoordLimit) return static_cast<int>(kCoordLimit);
    // The default rounding mode, which nothing in the program changes, rounds
    // to the nearest integer and an exact half to the even one.
    return static_cast<int>(std::lrint(v));
}

void MapProjection::SetMapSize(int width, int height) noexcept {
    W = width;
    H = height;
    HW = W / 2;
    HH = H / 2;
    PX = HW / 180.0;
    PY = HH / 90.0;
}

int MapProjection::LonToX(double w) const noexcept {
    const long double lw = w;
    const long double px = PX;
    switch (View) {
        case kViewWorldAmerica:
        case kViewWorldAustralasia: {
            const int d = RoundHalfEven(HW - (lw - ViewLonShift) * px + 1);
            return d > W ? d - W : d;
        }
        case kViewEurope:
        case kViewNorthAmerica:
            return RoundHalfEven(HW - 3 * px * (lw - ViewLonShift));
        default:
            return RoundHalfEven(HW - lw * px + 1);
    }
}

int MapProjection::LatToY(double phi) const noexcept {
    const long double lphi = phi;
    const long double py = PY;
    if (IsRegional()) return RoundHalfEven(3 * (HH - (lphi + ViewLatShift) * py)) - 1;
    return HH - RoundHalfEven(lphi * py);
}

bool MapProjection::MapToGeo(double x, double y, double& phi, double& w) const noexcept {
    if (W < 2 || H < 2) return false;
    if (IsRegional()) {
        w = ViewLonShift + (HW - x) / (3 * PX);
        phi = (HH - (y + 1) / 3) / PY - ViewLatShift;
    } else {
        const bool shifted = View == kViewWorldAmerica || View == kViewWorldAustralasia;
        w = (HW + 1 - x) / PX + (shifted ? ViewLonShift : 0);
        phi = (HH - y) / PY;
    }
    w = std::remainder(w, 360.0);
    if (w <= -180.0) w += 360.0;
    phi = std::clamp(phi, -90.0, 90.0);
    return true;
}

bool PrepareBaseMap(int view, const QImage& world, const QImage& eu, const QImage& na, QImage& base,
                    MapProjection& projection) {
    projection.View = view;
    if (world.isNull()) return false;
    const int w = world.width();
    switch (view) {
        case kViewWorldEurope:
            base = world.convertToFormat(QImage::Format_RGB32);
            return true;
        case kViewWorldAmerica:
            CopyShifted(world, w / 4, base);
            projection.ViewLonShift = 90;
            return true;
        case kViewWorldAustralasia:
            CopyShifted(world, (9 * w) / 16, base);
            projection.ViewLonShift = 200;
            return true;
        case kViewEurope:
            base = RegionalBase(eu, world.size());
            projection.ViewLonShift = -40;
            projection.ViewLatShift = 20;
            return true;
        case kViewNorthAmerica:
            base = RegionalBase(na, world.size());
            projection.ViewLonShift = 110;
            projection.ViewLatShift = 10;
            return true;
        default:
            return false;
    }
}

QImage PrepareDenseBaseMap(int view, const QImage& world2x, const QImage& eu2x, const QImage& na2x,
                           QSize mapSize, qreal ratio) {
    const int w = mapSize.width();
    const QSize twice = mapSize * 2;
    QImage base;
    // Only the view's own picture is needed: the others may not be loaded.
    const bool world =
        view == kViewWorldEurope || view == kViewWorldAmerica || view == kViewWorldAustralasia;
    if (world && world2x.isNull()) return {};
    switch (view) {
        case kViewWorldEurope:
            base = world2x.convertToFormat(QImage::Format_RGB32);
            break;
        case kViewWorldAmerica:
            CopyShifted(world2x, 2 * (w / 4), base);
            break;
        case kViewWorldAustralasia:
            CopyShifted(world2x, 2 * ((9 * w) / 16), base);
            break;
        case kViewEurope:
            base = RegionalBase(eu2x, twice);
            break;
        case kViewNorthAmerica:
            base = RegionalBase(na2x, twice);
            break;
        default:
            return {};
    }
    const QSize device(int(std::ceil(w * ratio)), int(std::ceil(mapSize.height() * ratio)));
    if (base.size() != device)
        base = base.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
    base.setDevicePixelRatio(ratio);
    return base;
}

}  // namespace zn
