#include "desktop/screenplace.h"

#include <algorithm>

namespace zn {

namespace {

// Edges in 64 bits: a saved place may stand at the far end of the window
// system's range, where its right edge no longer fits an int.
struct Span {
    long long begin;  // first pixel
    long long end;    // one past the last
};

long long Overlap(Span a, Span b) {
    return std::max(0LL, std::min(a.end, b.end) - std::max(a.begin, b.begin));
}

// The start nearest to `start` of a stretch of `length` inside `area`; the
// area's own start when it is too short.
long long NearestInside(long long start, long long length, Span area) {
    return std::max(area.begin, std::min(start, area.end - length));
}

}  // namespace

QPoint PlaceOnScreens(QPoint saved, QSize size, const std::vector<QRect>& screens) {
    if (screens.empty()) return saved;
    const Span x{saved.x(), static_cast<long long>(saved.x()) + size.width()};
    const Span y{saved.y(), static_cast<long long>(saved.y()) + size.height()};
    const auto spans = [](const QRect& r) {
        return std::pair{Span{r.x(), static_cast<long long>(r.x()) + r.width()},
                         Span{r.y(), static_cast<long long>(r.y()) + r.height()}};
    };
    const QRect* best = &screens.front();
    long long bestArea = 0;
    for (const QRect& screen : screens) {
        const auto [sx, sy] = spans(screen);
        if (sx.begin <= x.begin && x.end <= sx.end && sy.begin <= y.begin && y.end <= sy.end)
            return saved;
        const long long area = Overlap(x, sx) * Overlap(y, sy);
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    const auto [sx, sy] = spans(*best);
    return {static_cast<int>(NearestInside(x.begin, size.width(), sx)),
            static_cast<int>(NearestInside(y.begin, size.height(), sy))};
}

}  // namespace zn
