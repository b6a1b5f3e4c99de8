// Small deterministic drawing helpers for the artwork generators.
//
// The built-in pictures are committed and a test regenerates them byte for
// byte, so nothing here may depend on the machine: shapes are rasterised by
// QPainter without antialiasing (plain span fills, the same on every CPU) at
// four times the size and averaged down by us, and all colour mixing is our
// own integer arithmetic. No fonts, no QGradient, no blending by QPainter.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace zn::tools {

// Per-pixel coverage, 0 (outside) to 255 (fully inside).
struct Mask {
    Mask() = default;
    Mask(int width, int height) : w(width), h(height), v(size_t(width) * size_t(height), 0) {}

    int At(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : v[Index(x, y)]; }
    bool In(int x, int y) const { return At(x, y) >= 128; }
    void Set(int x, int y, int a) {
        if (x >= 0 && y >= 0 && x < w && y < h) v[Index(x, y)] = uint8_t(a);
    }
    size_t Index(int x, int y) const { return size_t(y) * size_t(w) + size_t(x); }

    int w = 0, h = 0;
    std::vector<uint8_t> v;
};

// A colour by position, in the 1x picture's pixels: a picture drawn at a
// higher density asks for the centres of its own smaller pixels.
using ColourAt = std::function<QRgb(double x, double y)>;

// Antialiased coverage of a filled path (4 x 4 samples per pixel). Pixel
// (x, y) covers the square [x, x + 1) x [y, y + 1) of path coordinates.
Mask Cover(const QPainterPath& path, int width, int height);
// Coverage of a path's outline stroked with the given width and round ends.
Mask CoverStroke(const QPainterPath& path, qreal penWidth, int width, int height,
                 Qt::PenCapStyle cap = Qt::RoundCap);
// A hard-edged mask: pixels at least half covered are in (255), others out.
Mask Solid(const QPainterPath& path, int width, int height);

// Pictures for denser screens carry their density as the image's
// devicePixelRatio (2 for an "@2x" picture). The drawing code gives shapes and
// widths in the 1x picture's pixels; these rasterise them at the pixels of the
// image drawn on, so one drawing serves every density. At 1 they are the
// plain forms above.
int ScaleOf(const QImage& img);
Mask Cover(const QPainterPath& path, const QImage& on);
Mask CoverStroke(const QPainterPath& path, qreal penWidth, const QImage& on,
                 Qt::PenCapStyle cap = Qt::RoundCap);
Mask Solid(const QPainterPath& path, const QImage& on);

Mask Erode(const Mask& m);                    // 4-neighbour erosion of a hard mask
Mask Erode(const Mask& m, int times);         // that, times over
Mask Minus(const Mask& a, const Mask& b);     // a where b is not in
Mask Shifted(const Mask& m, int dx, int dy);  // moved, same size
Mask Scaled(const Mask& m, int percent);      // every coverage times percent / 100
Mask Union(const Mask& a, const Mask& b);     // the larger coverage of the two
Mask Blurred(const Mask& m, int radius);      // box blur, twice over
// Number of erosions a pixel survives plus one (1 = on the edge), 0 outside;
// counting stops at limit.
std::vector<int> InsideDistance(const Mask& m, int limit);

// Mixes a toward b by t / 255, rounding to nearest.
QRgb Mix(QRgb a, QRgb b, int t);
// Linear blend between two colours for position pos in [from, to].
QRgb Ramp(QRgb a, QRgb b, double pos, double from, double to);

// Paints a colour over img where the mask covers, by the mask's coverage.
// The mask's (0, 0) lies at img's offset.
void Fill(QImage& img, const Mask& m, QRgb colour, QPoint offset = {});
void Fill(QImage& img, const Mask& m, const ColourAt& colour, QPoint offset = {});

// Lights the rim of a hard-edged shape as if raised (light from the top
// left) or sunken. Pixels up to width from the edge are mixed toward light
// or dark by how their edge faces; strength (0-255) is the mix at the edge.
void Bevel(QImage& img, const Mask& shape, int width, QRgb light, QRgb dark, int strength,
           bool sunken, QPoint offset = {});

// A picture drawn on a pixel grid: rows of '#' (ink) and '.' (none).
struct Glyph {
    char c;
    std::vector<const char*> rows;
    int Width() const;
};
// Hard mask of a text set in glyphs, tracking pixels apart, top-left at at;
// at a scale above 1 each glyph pixel (and at and tracking) covers scale x
// scale pixels of the mask.
Mask GlyphText(const std::vector<Glyph>& font, const char* text, int tracking, QPoint at, int width,
               int height, int scale = 1);
int GlyphTextWidth(const std::vector<Glyph>& font, const char* text, int tracking);

}  // namespace zn::tools
