#include "map/wideline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zn {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Narrows [lo, hi] to the x where lo0 <= k x + m <= hi0, given 1 / k.
void Restrict(double& lo, double& hi, double invK, double m, double lo0, double hi0) {
    double a = (lo0 - m) * invK;
    double b = (hi0 - m) * invK;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

}  // namespace

WidePen::WidePen(QImage& image, int width, QRgb colour)
    : r_(width / 2.0),
      colour_(colour),
      w_(image.width()),
      h_(image.height()),
      stride_(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
      bits_(reinterpret_cast<QRgb*>(image.bits())) {
    // Row centres lie half a pixel off the integer corners a cap is centred
    // on: the cap's rows are its centre's row + k for k in [-n, n - 1].
    const int n = static_cast<int>(std::ceil(r_ + 0.5));
    for (int k = -n; k < n; ++k) {
        const double dy = k + 0.5;
        capHalf_.push_back(dy * dy <= r_ * r_ ? std::sqrt(r_ * r_ - dy * dy) : -1.0);
    }
}

void WidePen::FillRow(int y, double lo, double hi) {
    // Pixels whose centres x + 0.5 lie in [lo, hi].
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::max(lo - 0.5, -1.0))));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::floor(std::min(hi - 0.5, double(w_)))));
    if (x0 <= x1) std::fill(bits_ + y * stride_ + x0, bits_ + y * stride_ + x1 + 1, colour_);
}

void WidePen::Cap(QPoint p) {
    const int n = static_cast<int>(capHalf_.size()) / 2;
    if (p.x() + r_ < 0 || p.x() - r_ > w_) return;
    const int y0 = std::max(0, p.y() - n);
    const int y1 = std::min(h_ - 1, p.y() + n - 1);
    for (int y = y0; y <= y1; ++y) {
        const double half = capHalf_[y - p.y() + n];
        if (half >= 0) FillRow(y, p.x() - half, p.x() + half);
    }
}

void WidePen::Segment(QPoint a, QPoint b) {
    Cap(b);
    if (a == b) return;
    const double r = r_;
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    if (std::max(a.x(), b.x()) + r < 0 || std::min(a.x(), b.x()) - r > w_) return;
    const int y0 = std::max(0, static_cast<int>(std::floor(top - r - 0.5)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(bottom + r - 0.5)));

    // The body: a point (x, yc) whose projection t onto the segment lies in
    // [0, len] and whose distance from its line is within r, both linear in
    // x: t = (x - ax) ux + e uy, distance = e ux - (x - ax) uy, e = yc - ay.
    const double ax = a.x();
    const double ay = a.y();
    const double len = std::hypot(b.x() - ax, b.y() - ay);
    const double ux = (b.x() - ax) / len;
    const double uy = (b.y() - ay) / len;
    const double invUx = ux != 0 ? 1 / ux : 0;
    const double invUy = uy != 0 ? 1 / uy : 0;
    for (int y = y0; y <= y1; ++y) {
        const double e = y + 0.5 - ay;
        double lo = -kInf;
        double hi = kInf;
        if (ux != 0) {
            Restrict(lo, hi, invUx, e * uy, 0, len);
        } else if (e * uy < 0 || e * uy > len) {
            continue;
        }
        if (uy != 0) {
            Restrict(lo, hi, -invUy, e * ux, -r, r);
        } else if (std::abs(e * ux) > r) {
            continue;
        }
        if (lo <= hi) FillRow(y, ax + lo, ax + hi);
    }
}

void DrawWideLine(QImage& image, QPoint a, QPoint b, int width, QRgb colour) {
    if (width <= 0 || image.isNull()) return;
    WidePen(image, width, colour).Line(a, b);
}

}  // namespace zn
