#include "map/labelplace.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace zn {

namespace {

// A box stands away from its mark when more than this many pixels lie
// between them; the places right next to the mark keep one or two.
constexpr int kLeaderGap = 3;
// Rings of candidates beyond the one next to the mark.
constexpr int kOuterRings = 2;

// The box moved inside map as far as its size allows; a box larger than the
// map keeps to its top-left corner.
QRect InsideMap(QRect box, const QRect& map) noexcept {
    const int x = std::max(map.left(), std::min(box.left(), map.right() + 1 - box.width()));
    const int y = std::max(map.top(), std::min(box.top(), map.bottom() + 1 - box.height()));
    box.moveTo(x, y);
    return box;
}

// A box as its edges, right and bottom excluded: the placement tests
// boxes against each other many thousand times a redraw.
struct Span {
    int x0, y0, x1, y1;
    explicit Span(const QRect& r) noexcept
        : x0(r.left()), y0(r.top()), x1(r.left() + r.width()), y1(r.top() + r.height()) {}
    bool Meets(const Span& o) const noexcept {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    std::int64_t Overlap(const Span& o) const noexcept {
        const int w = std::min(x1, o.x1) - std::max(x0, o.x0);
        const int h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? std::int64_t(w) * h : 0;
    }
};

bool Shows(const QRect& box, const QRect& map) noexcept {
    return box.intersects(map);
}

// Whether any of a city's mark shows on the map, or its label centred under
// it: a label is placed when either does.
bool Shows(const LabelRequest& label, const QRect& map) noexcept {
    const QPoint m = label.Mark;
    return Shows(QRect(m.x() - 2, m.y() - 2, 5, 5), map) || Shows(label.Box, map);
}

// Pixels between the box and the mark's area, the larger of the two axes.
int GapToMark(QPoint mark, const QRect& box) noexcept {
    const QRect m = MarkArea(mark);
    const int dx = std::max({0, box.left() - m.right() - 1, m.left() - box.right() - 1});
    const int dy = std::max({0, box.top() - m.bottom() - 1, m.top() - box.bottom() - 1});
    return std::max(dx, dy);
}

}  // namespace

QRect MarkArea(QPoint mark) noexcept {
    return QRect(mark.x() - 2, mark.y() - 2, 5, 4);
}

std::vector<QRect> LabelCandidates(const LabelRequest& label, const QRect& map) {
    const int y = label.Mark.y();
    const int w = label.Box.width();
    const int h = label.Box.height();
    const QRect area = MarkArea(label.Mark);
    // Each place as a box left and top, with the direction it lies in from
    // the mark, along which the outer rings move it.
    const int right = area.right() + 2;
    const int left = area.left() - 1 - w;
    const int above = area.top() - 1 - h;
    const int below = label.Box.top();
    const int middle = y - h / 2;
    const struct {
        int left, top, dx, dy;
    } near[] = {
        {label.Box.left(), below, 0, 1},  // centred under the mark
        {right, middle, 1, 0},           {left, middle, -1, 0},    {label.Box.left(), above, 0, -1},
        {right - 1, below, 1, 1},        {left + 1, below, -1, 1}, {right - 1, above, 1, -1},
        {left + 1, above, -1, -1},
    };
    // A step out is half a label's height each way, enough to clear a
    // neighbour's line of text.
    const int step = std::max(1, h / 2);
    std::vector<QRect> places;
    places.reserve(std::size(near) * (1 + kOuterRings));
    for (int ring = 0; ring <= kOuterRings; ++ring) {
        for (const auto& c : near) {
            const QRect box(c.left + ring * step * c.dx, c.top + ring * step * c.dy, w, h);
            places.push_back(InsideMap(box, map));
        }
    }
    return places;
}

namespace {

// One way through the labels: the places, and how good they are together.
struct Placing {
    std::vector<LabelPlace> Places;
    std::int64_t Clash = 0;  // pixels of labels lying on marks or earlier labels
    int Leaders = 0;
    std::int64_t Moved = 0;  // how far, in all, labels stand from their first place

    bool BetterThan(const Placing& o) const noexcept {
        if (Clash != o.Clash) return Clash < o.Clash;
        if (Leaders != o.Leaders) return Leaders < o.Leaders;
        return Moved < o.Moved;
    }
};

// What every order needs of one label: its places, and the marks near
// enough to meet any of them.
struct LabelPlaces {
    bool Placed = false;  // false: the label does not show and stays put
    std::vector<QRect> Candidates;
    std::vector<Span> Spans;
    Span Reach{QRect()};  // all the places together
    std::vector<Span> NearMarks;
};

std::vector<LabelPlaces> PrepareLabels(const std::vector<LabelRequest>& labels, const QRect& map) {
    std::vector<LabelPlaces> prepared(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        LabelPlaces& p = prepared[i];
        p.Placed = Shows(labels[i], map);
        if (!p.Placed) continue;
        p.Candidates = LabelCandidates(labels[i], map);
        QRect reach;
        for (const QRect& c : p.Candidates) {
            p.Spans.emplace_back(c);
            reach |= c;
        }
        p.Reach = Span(reach);
        for (const LabelRequest& other : labels) {
            const Span mark(MarkArea(other.Mark));
            if (mark.Meets(p.Reach)) p.NearMarks.push_back(mark);
        }
    }
    return prepared;
}

// Each label in the given order takes its first free place, or the place
// with the least overlap with the marks and the labels placed before it.
// Gives up, returning nothing, once the overlap exceeds `bound`.
std::optional<Placing> PlaceInOrder(const std::vector<LabelRequest>& labels,
                                    const std::vector<LabelPlaces>& prepared,
                                    const std::vector<std::size_t>& order, std::int64_t bound) {
    Placing result;
    result.Places.resize(labels.size());
    std::vector<Span> placed;  // the boxes later labels must keep clear of
    placed.reserve(labels.size());
    std::vector<Span> near;
    for (const std::size_t i : order) {
        const LabelRequest& l = labels[i];
        const LabelPlaces& p = prepared[i];
        LabelPlace& place = result.Places[i];
        place.Box = l.Box;
        if (!p.Placed) continue;
        near = p.NearMarks;
        for (const Span& b : placed) {
            if (b.Meets(p.Reach)) near.push_back(b);
        }
        const auto meetsAny = [&](const Span& c) {
            return std::any_of(near.begin(), near.end(), [&](const Span& n) { return c.Meets(n); });
        };
        std::size_t chosen = 0;
        std::int64_t least = 0;
        const auto firstFree = std::find_if_not(p.Spans.begin(), p.Spans.end(), meetsAny);
        if (firstFree != p.Spans.end()) {
            chosen = std::size_t(firstFree - p.Spans.begin());
        } else {
            for (std::size_t c = 0; c < p.Spans.size(); ++c) {
                std::int64_t sum = 0;
                for (const Span& n : near) sum += p.Spans[c].Overlap(n);
                if (c == 0 || sum < least) {
                    chosen = c;
                    least = sum;
                }
            }
        }
        place.Box = p.Candidates[chosen];
        place.Leader = GapToMark(l.Mark, place.Box) > kLeaderGap;
        placed.emplace_back(place.Box);
        result.Clash += least;
        if (result.Clash > bound) return std::nullopt;
        result.Leaders += place.Leader;
        result.Moved +=
            std::abs(place.Box.left() - l.Box.left()) + std::abs(place.Box.top() - l.Box.top());
    }
    return result;
}

// The orders tried: as given, from north to south and back, and the most
// crowded labels first. Each depends on the marks and the sizes alone, and
// ties keep the given order.
std::vector<std::vector<std::size_t>> PlacingOrders(const std::vector<LabelRequest>& labels) {
    std::vector<std::size_t> given(labels.size());
    for (std::size_t i = 0; i < given.size(); ++i) given[i] = i;
    const auto sortedBy = [&](auto key) {
        std::vector<std::size_t> order = given;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        return order;
    };
    // Neighbours: other marks within reach of a label's places.
    std::vector<int> neighbours(labels.size(), 0);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRect& b = labels[i].Box;
        for (std::size_t j = 0; j < labels.size(); ++j) {
            const QPoint d = labels[j].Mark - labels[i].Mark;
            neighbours[i] +=
                j != i && std::abs(d.x()) <= b.width() && std::abs(d.y()) <= 2 * b.height();
        }
    }
    return {
        given,
        sortedBy([&](std::size_t i) { return labels[i].Mark.y(); }),
        sortedBy([&](std::size_t i) { return -labels[i].Mark.y(); }),
        sortedBy([&](std::size_t i) { return -neighbours[i]; }),
    };
}

}  // namespace

std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& labels, const QRect& map) {
    const std::vector<LabelPlaces> prepared = PrepareLabels(labels, map);
    std::optional<Placing> best;
    for (const std::vector<std::size_t>& order : PlacingOrders(labels)) {
        const std::int64_t bound = best ? best->Clash : INT64_MAX;
        std::optional<Placing> p = PlaceInOrder(labels, prepared, order, bound);
        if (!p) continue;
        const bool perfect = p->Clash == 0 && p->Leaders == 0;
        if (!best || p->BetterThan(*best)) best = std::move(p);
        // Nothing beats every label free and next to its mark but fewer moves,
        // and the first order to get there is kept.
        if (perfect) break;
    }
    return std::move(best->Places);
}

QPoint LeaderEnd(QPoint mark, const QRect& box) noexcept {
    return {std::clamp(mark.x(), box.left(), box.right()),
            std::clamp(mark.y(), box.top(), box.bottom())};
}

LabelClashes CountLabelClashes(const std::vector<QRect>& boxes, const std::vector<QPoint>& marks,
                               const QRect& map) {
    LabelClashes c;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!Shows(boxes[i], map)) continue;
        if (!map.contains(boxes[i])) ++c.Cut;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            c.OverlappingPairs += boxes[i].intersected(boxes[j]).intersects(map);
        for (std::size_t j = 0; j < marks.size(); ++j) {
            if (j != i) c.OnOtherMarks += boxes[i].intersected(MarkArea(marks[j])).intersects(map);
        }
    }
    return c;
}

}  // namespace zn
