// Where city labels go when they are kept apart and inside the map: each
// label starts centred under its mark and, when that place overlaps another
// label or a mark or crosses the map's edge, moves to the first free place
// among a few around its mark. Pure geometry: boxes in, places out.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace zn {

// One label to place: its city's mark and the box the label takes centred
// under it (both lines with their shadows, sized by the widest time text the
// label can show, so that its place does not change as the time does).
struct LabelRequest {
    QPoint Mark;
    QRect Box;
};

struct LabelPlace {
    QRect Box;            // the request's box, moved
    bool Leader = false;  // stands away from its mark, so a line joins them
};

// The part of a city mark at `mark` that labels keep clear of: both discs but
// their lowest row, on which the top of a label centred under the mark (the
// empty leading of its first line) rests.
QRect MarkArea(QPoint mark) noexcept;

// The places a label may take, in order of preference, each brought inside
// `map` as far as the label's size allows: centred under the mark, right,
// left, above, the four corners, then the same directions a step further out
// twice.
std::vector<QRect> LabelCandidates(const LabelRequest& label, const QRect& map);

// Places the labels one after another: each takes its first candidate that
// overlaps no mark and no label placed before it, or else the candidate with
// the least overlap. A few orders are tried (as given, from north to south
// and back, the most crowded first) and the one whose labels overlap least,
// then need fewest leaders, is kept. A label whose mark does not show, nor
// the label centred under it (a city far outside a regional view), stays
// there, and others do not avoid it. The result is in the order of the
// requests and depends on nothing else, so equal requests give equal places.
std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& labels, const QRect& map);

// Where a leader from the mark's centre meets the box: the box's point
// nearest to the mark.
QPoint LeaderEnd(QPoint mark, const QRect& box) noexcept;

// How readable a map's labels are: pairs of labels that overlap, labels that
// cover another city's mark, and labels cut by the map's edge. Labels that
// do not show at all are not counted.
struct LabelClashes {
    int OverlappingPairs = 0;
    int OnOtherMarks = 0;
    int Cut = 0;
};
LabelClashes CountLabelClashes(const std::vector<QRect>& boxes, const std::vector<QPoint>& marks,
                               const QRect& map);

}  // namespace zn
