// The program icon and the calendar's arrow pictures.
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artpieces.h"
#include "tools/artwork.h"
#include "tools/raster.h"

namespace zn::tools {

QImage DrawAppIcon(int size) {
    const double s = size;
    const QPointF centre(s / 2, s / 2);
    const double outer = s * 0.48, bezel = s * 0.455, globe = s * 0.385;
    constexpr QRgb kRing = qRgb(20, 26, 38);
    // Drawn opaque over the ring's own colour; the alpha channel then comes
    // from the outer disc's coverage, so the rim is antialiased against
    // whatever lies behind the icon.
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(kRing);
    QPainterPath disc, metal, gap;
    disc.addEllipse(centre, outer, outer);
    metal.addEllipse(centre, bezel, bezel);
    gap.addEllipse(centre, globe + s * 0.02, globe + s * 0.02);
    Fill(img, Cover(metal, size, size), [&](double x, double y) {
        return Ramp(qRgb(222, 232, 246), qRgb(58, 70, 94), x + y, s * 0.25, s * 1.75);
    });
    Fill(img, Cover(gap, size, size), qRgb(6, 10, 22));
    DrawGlobe(img, centre, globe, 12);
    DrawClockHands(img, centre, globe);

    const Mask alpha = Cover(disc, size, size);
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), alpha.At(x, y)));
        }
    return out;
}

QImage DrawMakerPicture(int size) {
    const double s = size;
    const QPointF centre(s / 2, s / 2);
    auto hexagon = [&](double radius) {
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            const double a = std::numbers::pi / 3 * i + std::numbers::pi / 6;
            const QPointF v = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
            i == 0 ? hex.moveTo(v) : hex.lineTo(v);
        }
        hex.closeSubpath();
        return hex;
    };
    // The nameplate's nut on a dark round badge, lit from the top left.
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(qRgb(20, 26, 38));
    QPainterPath disc, face;
    disc.addEllipse(centre, s * 0.48, s * 0.48);
    face.addEllipse(centre, s * 0.44, s * 0.44);
    Fill(img, Cover(face, size, size), [&](double x, double y) {
        return Ramp(qRgb(70, 84, 110), qRgb(30, 37, 51), x + y, s * 0.2, s * 1.8);
    });
    Fill(img, Cover(hexagon(s * 0.34), size, size), qRgb(8, 10, 16));
    Fill(img, Cover(hexagon(s * 0.31), size, size), [&](double, double y) {
        return Ramp(qRgb(160, 240, 255), qRgb(30, 140, 190), y, s * 0.2, s * 0.8);
    });
    Fill(img, Cover(hexagon(s * 0.13), size, size), qRgb(26, 34, 48));

    const Mask alpha = Cover(disc, size, size);
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), alpha.At(x, y)));
        }
    return out;
}

QImage DrawArrow(ArrowDir dir, skin::ButtonState state, int scale) {
    constexpr int kSize = 32;
    using skin::ButtonState;
    const QPoint shift = state == ButtonState::Down ? QPoint(1, 1) : QPoint(0, 0);
    // A left-pointing arrow; the right one is its mirror image.
    QPainterPath arrow;
    arrow.moveTo(3, 16);
    arrow.lineTo(16, 3);
    arrow.lineTo(16, 10);
    arrow.lineTo(29, 10);
    arrow.lineTo(29, 22);
    arrow.lineTo(16, 22);
    arrow.lineTo(16, 29);
    arrow.closeSubpath();
    // The right arrow is drawn mirrored rather than flipped afterwards, so
    // that its light still falls from the top left.
    if (dir == ArrowDir::Right) arrow = QTransform(-1, 0, 0, 1, kSize, 0).map(arrow);
    arrow.translate(shift);
    // Hard edges: black is see-through in these pictures, so an edge
    // blended toward black would leave a dark fringe on the calendar.
    QImage img(kSize * scale, kSize * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(qRgb(0, 0, 0));
    const Mask body = Solid(arrow, img);
    const Mask inside = Erode(body, scale);

    // Idle green, brighter under the pointer, darker and lit from below when pressed.
    QRgb top = qRgb(132, 236, 120), bottom = qRgb(20, 150, 52), edge = qRgb(0, 78, 26);
    if (state == ButtonState::Up)
        top = qRgb(200, 255, 170), bottom = qRgb(52, 214, 80), edge = qRgb(0, 110, 36);
    else if (state == ButtonState::Down)
        top = qRgb(20, 128, 44), bottom = qRgb(90, 200, 90), edge = qRgb(0, 60, 20);
    Fill(img, body, edge);
    Fill(img, inside,
         [&](double, double y) { return Ramp(top, bottom, y, 4 + shift.y(), 28 + shift.y()); });
    Bevel(img, inside, scale, qRgb(236, 255, 226), qRgb(0, 70, 24),
          state == ButtonState::Down ? 90 : 150, state == ButtonState::Down);
    return img;
}

}  // namespace zn::tools
