/*
 * Builds coverage masks from paths and pixel glyphs, reshapes them, and paints colour through them
 * with integer mixing. A path is drawn enlarged without antialiasing and averaged down; the mask
 * operations return new masks and leave their inputs alone. Fill and Bevel change the image by
 * mixing into its present pixels, so the order of painting matters. The overloads that take an
 * image scale the path and any pen width by its density, then call the plain ones.
 */
#include "tools/raster.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zn::tools {

namespace {

constexpr int kSub = 4;  // samples per pixel along each axis

int Channel(int a, int b, int t) {
    // Adding 127 rounds to nearest, and t = 0 or 255 gives exactly a or b. Going from 100 toward
    // 200 at 64 gives (19100 + 12800 + 127) / 255 = 125.
    return (a * (255 - t) + b * t + 127) / 255;
}

}  // namespace

Mask Cover(const QPainterPath& path, int width, int height) {
    QImage big(width * kSub, height * kSub, QImage::Format_RGB32);
    big.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels of big are read.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(kSub, kSub);
        p.fillPath(path, Qt::white);
    }
    Mask m(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                const auto* row = reinterpret_cast<const QRgb*>(big.constScanLine(y * kSub + sy));
                for (int sx = 0; sx < kSub; ++sx) hits += qBlue(row[x * kSub + sx]) != 0;
            }
            // Maps 0-16 hits to 0-255, rounded: 7 hits give 112, 8 give 128 and 16 give 255. Half
            // coverage thus lands exactly on the 128 that Solid and Mask::In test for.
            m.v[m.Index(x, y)] = uint8_t((hits * 255 + kSub * kSub / 2) / (kSub * kSub));
        }
    }
    return m;
}

Mask CoverStroke(const QPainterPath& path, qreal penWidth, int width, int height,
                 Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(path);
    // A stroke's outline can overlap itself, and the odd-even rule would leave holes there.
    outline.setFillRule(Qt::WindingFill);
    return Cover(outline, width, height);
}

Mask Solid(const QPainterPath& path, int width, int height) {
    Mask m = Cover(path, width, height);
    for (auto& a : m.v) a = a >= 128 ? 255 : 0;
    return m;
}

int ScaleOf(const QImage& img) {
    return std::max(1, int(std::lround(img.devicePixelRatio())));
}

namespace {

QPainterPath ToDevice(const QPainterPath& path, int scale) {
    return scale == 1 ? path : QTransform::fromScale(scale, scale).map(path);
}

}  // namespace

Mask Cover(const QPainterPath& path, const QImage& on) {
    return Cover(ToDevice(path, ScaleOf(on)), on.width(), on.height());
}

Mask CoverStroke(const QPainterPath& path, qreal penWidth, const QImage& on, Qt::PenCapStyle cap) {
    const int s = ScaleOf(on);
    return CoverStroke(ToDevice(path, s), penWidth * s, on.width(), on.height(), cap);
}

Mask Solid(const QPainterPath& path, const QImage& on) {
    return Solid(ToDevice(path, ScaleOf(on)), on.width(), on.height());
}

Mask Erode(const Mask& m, int times) {
    Mask out = m;
    for (int i = 0; i < times; ++i) out = Erode(out);
    return out;
}

Mask Erode(const Mask& m) {
    Mask out(m.w, m.h);
    // Outside the mask counts as empty, so pixels on its border go too. The result holds only 0
    // and 255, even for a soft input.
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.In(x, y) && m.In(x - 1, y) && m.In(x + 1, y) && m.In(x, y - 1) && m.In(x, y + 1))
                out.v[out.Index(x, y)] = 255;
    return out;
}

Mask Minus(const Mask& a, const Mask& b) {
    Mask out = a;
    // Both masks are walked by one index, so they must have the same size.
    for (size_t i = 0; i < out.v.size(); ++i)
        if (b.v[i] >= 128) out.v[i] = 0;
    return out;
}

Mask Shifted(const Mask& m, int dx, int dy) {
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) out.v[out.Index(x, y)] = uint8_t(m.At(x - dx, y - dy));
    return out;
}

Mask Scaled(const Mask& m, int percent) {
    Mask out = m;
    for (auto& a : out.v) a = uint8_t(std::min(255, (a * percent + 50) / 100));
    return out;
}

Mask Union(const Mask& a, const Mask& b) {
    Mask out = a;
    for (size_t i = 0; i < out.v.size(); ++i) out.v[i] = std::max(a.v[i], b.v[i]);
    return out;
}

namespace {

// One pass of a box blur along rows (dx = 1) or columns (dx = 0).
Mask BoxPass(const Mask& m, int radius, bool alongRows) {
    Mask out(m.w, m.h);
    const int n = 2 * radius + 1;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += alongRows ? m.At(x + k, y) : m.At(x, y + k);
            // The divisor stays n at the border, where outside samples count as 0, so coverage
            // fades there. With radius 1, a lone 255 becomes 85 on three pixels.
            out.v[out.Index(x, y)] = uint8_t((sum + n / 2) / n);
        }
    return out;
}

}  // namespace

Mask Blurred(const Mask& m, int radius) {
    Mask out = m;
    // Two passes carry coverage up to 2 * radius pixels along each axis, so a shape needs that
    // much margin.
    for (int pass = 0; pass < 2; ++pass) out = BoxPass(BoxPass(out, radius, true), radius, false);
    return out;
}

std::vector<int> InsideDistance(const Mask& m, int limit) {
    std::vector<int> dist(m.v.size(), 0);
    Mask layer = m;
    for (int d = 1; d <= limit; ++d) {
        const Mask inner = Erode(layer);
        // A pixel gets d when this erosion removes it; at the limit, all that are left get it too.
        // A solid 5 x 5 square with limit 2 has an outer ring of 1 and 2 everywhere inside.
        for (size_t i = 0; i < dist.size(); ++i)
            if (layer.v[i] >= 128 && (inner.v[i] < 128 || d == limit)) dist[i] = d;
        layer = inner;
    }
    return dist;
}

QRgb Mix(QRgb a, QRgb b, int t) {
    t = std::clamp(t, 0, 255);
    return qRgb(Channel(qRed(a), qRed(b), t), Channel(qGreen(a), qGreen(b), t),
                Channel(qBlue(a), qBlue(b), t));
}

QRgb Ramp(QRgb a, QRgb b, double pos, double from, double to) {
    // from and to must differ, but from may be the larger. Positions beyond either end get that
    // end's colour.
    const double f = std::clamp((pos - from) / (to - from), 0.0, 1.0);
    return Mix(a, b, int(std::lround(f * 255.0)));
}

void Fill(QImage& img, const Mask& m, QRgb colour, QPoint offset) {
    Fill(
        img, m, [colour](double, double) { return colour; }, offset);
}

void Fill(QImage& img, const Mask& m, const ColourAt& colour, QPoint offset) {
    const int s = ScaleOf(img);
    // The centre of a device pixel in the 1x picture's pixels; exact at 1.
    const auto logical = [s](int v) { return s == 1 ? double(v) : (v + 0.5) / s - 0.5; };
    for (int y = 0; y < m.h; ++y) {
        const int iy = y + offset.y();
        if (iy < 0 || iy >= img.height()) continue;
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(iy));
        for (int x = 0; x < m.w; ++x) {
            const int ix = x + offset.x();
            const int a = m.v[m.Index(x, y)];
            if (a == 0 || ix < 0 || ix >= img.width()) continue;
            row[ix] = Mix(row[ix], colour(logical(ix), logical(iy)), a) | 0xff000000u;
        }
    }
}

void Bevel(QImage& img, const Mask& shape, int width, QRgb light, QRgb dark, int strength,
           bool sunken, QPoint offset) {
    // The limit is one more than width so that deeper pixels get width + 1 and are skipped below;
    // with width itself they would pass for the innermost rim.
    const std::vector<int> dist = InsideDistance(shape, width + 1);
    const int reach = width + 1;
    for (int y = 0; y < shape.h; ++y) {
        for (int x = 0; x < shape.w; ++x) {
            const int d = dist[shape.Index(x, y)];
            if (d == 0 || d > width) continue;
            // The way the nearby edge faces: the sum of the directions from
            // the outside pixels around to this one.
            double nx = 0, ny = 0;
            for (int oy = -reach; oy <= reach; ++oy)
                for (int ox = -reach; ox <= reach; ++ox)
                    if (!shape.In(x + ox, y + oy)) {
                        // The pixel itself is inside, as d > 0, so len2 is not 0 here. Dividing by
                        // it makes nearer outside pixels count more.
                        const double len2 = double(ox * ox + oy * oy);
                        nx -= ox / len2;
                        ny -= oy / len2;
                    }
            const double len = std::sqrt(nx * nx + ny * ny);
            // Directions cancel midway along a one-pixel line, which has an edge on both sides;
            // such a pixel stays as it is.
            if (len == 0) continue;
            // Light falls from the top left: edges facing up or left are lit.
            double facing = (nx + ny) / len;  // -1.41 .. 1.41
            if (sunken) facing = -facing;
            facing = std::clamp(facing, -1.0, 1.0);
            // With width 3 and strength 90, an edge facing straight up is mixed by 90, 60 and 30
            // at d = 1, 2 and 3.
            const double fade = double(width - d + 1) / width;
            const int t = int(std::lround(std::abs(facing) * fade * strength));
            const int ix = x + offset.x(), iy = y + offset.y();
            if (ix < 0 || iy < 0 || ix >= img.width() || iy >= img.height()) continue;
            const QRgb base = img.pixel(ix, iy);
            img.setPixel(ix, iy, Mix(base, facing > 0 ? light : dark, t));
        }
    }
}

int Glyph::Width() const {
    // Only the first row is measured, while GlyphText draws each row to its own end, so rows must
    // be equally long.
    return rows.empty() ? 0 : int(std::strlen(rows.front()));
}

namespace {

const Glyph* FindGlyph(const std::vector<Glyph>& font, char c) {
    for (const Glyph& g : font)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

int GlyphTextWidth(const std::vector<Glyph>& font, const char* text, int tracking) {
    int w = 0;
    for (const char* p = text; *p; ++p) {
        const Glyph* g = FindGlyph(font, *p);
        if (!g) continue;
        w += g->Width() + (p[1] ? tracking : 0);
    }
    return w;
}

Mask GlyphText(const std::vector<Glyph>& font, const char* text, int tracking, QPoint at, int width,
               int height, int scale) {
    Mask m(width, height);
    int x = at.x();
    for (const char* p = text; *p; ++p) {
        const Glyph* g = FindGlyph(font, *p);
        if (!g) continue;
        // Positions stay in glyph pixels until scaled here: at scale 2, x = 3 and col = 1 fill
        // mask columns 8 and 9. Set drops ink that falls outside the mask.
        for (size_t row = 0; row < g->rows.size(); ++row)
            for (int col = 0; g->rows[row][col]; ++col)
                if (g->rows[row][col] == '#')
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            m.Set((x + col) * scale + sx, (at.y() + int(row)) * scale + sy, 255);
        x += g->Width() + tracking;
    }
    return m;
}

}  // namespace zn::tools
