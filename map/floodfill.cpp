#include "map/floodfill.h"

#include <algorithm>

namespace zn {

qint64 FloodFill(QImage& image, int x, int y, QRgb border, QRgb fill,
                 std::vector<PixelSpan>* spans) {
    const int w = image.width();
    const int h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
    const auto open = [border, fill](QRgb c) { return c != border && c != fill; };

    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> stack{{x, y}};
    qint64 painted = 0;
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        QRgb* row = bits + s.y * stride;
        if (!open(row[s.x])) continue;  // filled meanwhile through another run
        int left = s.x;
        while (left > 0 && open(row[left - 1])) --left;
        int right = s.x;
        while (right + 1 < w && open(row[right + 1])) ++right;
        std::fill(row + left, row + right + 1, fill);
        painted += right - left + 1;
        if (spans) spans->push_back({s.y, left, right});
        // One seed for every open run touching this one on the rows above and below.
        for (const int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = bits + ny * stride;
            for (int i = left; i <= right; ++i) {
                if (!open(next[i])) continue;
                stack.push_back({i, ny});
                while (i + 1 <= right && open(next[i + 1])) ++i;
            }
        }
    }
    return painted;
}

}  // namespace zn
