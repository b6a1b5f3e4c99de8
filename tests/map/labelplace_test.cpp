// Labels kept apart and inside the map: the placement as properties over
// many generated lists, and the whole drawing over every view's starter list.
#include "map/labelplace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <random>

#include "cities/citylist.h"
#include "cities/citytable.h"
#include "dialogs/model/starterlists.h"
#include "map/mapdraw.h"
#include "settings/displaylist.h"

namespace zn {
namespace {

const QRect kMap(0, 0, 316, 158);

// A label of the given size centred under a mark at (x, y), as the drawing
// asks for it.
LabelRequest Label(int x, int y, int w, int h) {
    return {{x, y}, QRect(x - w / 2, y + 2, w, h)};
}

std::int64_t Overlap(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : std::int64_t(i.width()) * i.height();
}

// How much of box covers the marks and the boxes given.
std::int64_t Clash(const QRect& box, const std::vector<LabelRequest>& labels,
                   const std::vector<QRect>& boxes) {
    std::int64_t sum = 0;
    for (const LabelRequest& l : labels) sum += Overlap(box, MarkArea(l.Mark));
    for (const QRect& b : boxes) sum += Overlap(box, b);
    return sum;
}

TEST(PlaceLabels, SingleLabels) {
    const struct {
        const char* what;
        QPoint mark;
        QRect want;
        bool leader;
    } cases[] = {
        {"stays centred under its mark", {150, 60}, QRect(130, 62, 40, 21), false},
        {"slides in from the left edge", {3, 60}, QRect(0, 62, 40, 21), false},
        {"slides in from the right edge", {314, 60}, QRect(276, 62, 40, 21), false},
        {"goes beside the mark at the bottom edge", {150, 150}, QRect(154, 137, 40, 21), false},
        {"goes left in the bottom-right corner", {313, 155}, QRect(270, 137, 40, 21), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LabelPlace> p =
            PlaceLabels({Label(c.mark.x(), c.mark.y(), 40, 21)}, kMap);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].Box, c.want);
        EXPECT_EQ(p[0].Leader, c.leader);
    }
}

// Labels that crowd one spot take the places around it, the later ones
// further out with a leader; each is free while the rings have room.
TEST(PlaceLabels, CrowdedSpotFillsTheRingsAround) {
    std::vector<LabelRequest> labels;
    for (int i = 0; i < 8; ++i) labels.push_back(Label(158, 79, 40, 21));
    const std::vector<LabelPlace> p = PlaceLabels(labels, kMap);
    EXPECT_EQ(p[0].Box, labels[0].Box);
    EXPECT_FALSE(p[0].Leader);
    EXPECT_EQ(p[1].Box, QRect(138, 55, 40, 21));  // above the mark
    std::vector<QRect> boxes;
    int leaders = 0;
    for (const LabelPlace& place : p) {
        EXPECT_EQ(Clash(place.Box, labels, boxes), 0) << place.Box.x() << "," << place.Box.y();
        boxes.push_back(place.Box);
        leaders += place.Leader;
    }
    EXPECT_GT(leaders, 0);
}

std::vector<QRect> BoxesOf(const std::vector<LabelPlace>& places) {
    std::vector<QRect> boxes;
    for (const LabelPlace& p : places) boxes.push_back(p.Box);
    return boxes;
}

// Whether every place of the label clashes with a mark or another box.
bool NoFreePlace(const std::vector<LabelRequest>& labels, std::size_t i,
                 const std::vector<QRect>& boxes) {
    std::vector<QRect> others = boxes;
    others.erase(others.begin() + std::ptrdiff_t(i));
    for (const QRect& c : LabelCandidates(labels[i], kMap)) {
        if (Clash(c, labels, others) == 0) return false;
    }
    return true;
}

// Seeded random lists of up to 31 labels of real label sizes. Every label is
// inside the map; a label lies on a mark only when it had no free place, and
// of two labels that overlap one had none; equal lists give equal places.
TEST(PlaceLabels, PropertiesOverRandomLists) {
    std::mt19937 random(20240621);
    std::uniform_int_distribution<int> count(1, kMaxDisplayedCities), x(0, 315), y(0, 157),
        width(20, 75), height(19, 25);
    int clashing = 0, labelsPlaced = 0;
    for (int list = 0; list < 300; ++list) {
        std::vector<LabelRequest> labels;
        const int n = count(random);
        for (int i = 0; i < n; ++i)
            labels.push_back(Label(x(random), y(random), width(random), height(random)));
        const std::vector<LabelPlace> p = PlaceLabels(labels, kMap);
        ASSERT_EQ(p.size(), labels.size());
        const std::vector<QRect> boxes = BoxesOf(p);
        for (std::size_t i = 0; i < p.size(); ++i) {
            SCOPED_TRACE("list " + std::to_string(list) + " label " + std::to_string(i));
            EXPECT_TRUE(kMap.contains(p[i].Box));
            EXPECT_EQ(p[i].Box.size(), labels[i].Box.size());
            if (Clash(p[i].Box, labels, {}) > 0) {
                EXPECT_TRUE(NoFreePlace(labels, i, boxes));
            }
            bool clashes = false;
            for (std::size_t j = 0; j < p.size(); ++j) {
                if (j == i || !boxes[i].intersects(boxes[j])) continue;
                clashes = true;
                EXPECT_TRUE(NoFreePlace(labels, i, boxes) || NoFreePlace(labels, j, boxes)) << j;
            }
            clashing += clashes || Clash(p[i].Box, labels, {}) > 0;
        }
        labelsPlaced += n;
        EXPECT_EQ(BoxesOf(PlaceLabels(labels, kMap)), boxes);
    }
    // Most labels find a free place, though full lists of wide labels at
    // random fill half the map.
    EXPECT_LT(clashing * 2, labelsPlaced);
}

// Labels of cities far outside a regional view stay where nothing shows,
// and the others do not make room for them.
TEST(PlaceLabels, LabelsThatDoNotShowStayPut) {
    const std::vector<LabelRequest> labels = {Label(-142, 75, 50, 21), Label(10, 60, 40, 21)};
    const std::vector<LabelPlace> p = PlaceLabels(labels, kMap);
    EXPECT_EQ(p[0].Box, labels[0].Box);
    EXPECT_FALSE(p[0].Leader);
    EXPECT_EQ(p[1].Box, QRect(0, 62, 40, 21));
}

TEST(CountLabelClashes, PairsMarksAndEdges) {
    const std::vector<QPoint> marks = {{20, 20}, {40, 22}, {200, 100}, {-100, 50}};
    const std::vector<QRect> boxes = {QRect(10, 22, 40, 20), QRect(30, 24, 20, 20),
                                      QRect(300, 100, 40, 20), QRect(-120, 52, 40, 20)};
    const LabelClashes c = CountLabelClashes(boxes, marks, kMap);
    EXPECT_EQ(c.OverlappingPairs, 1);
    EXPECT_EQ(c.OnOtherMarks, 1);  // the first label on the second city's mark
    EXPECT_EQ(c.Cut, 1);           // the fourth does not show at all
}

// The whole drawing over each view's starter list and the built-in maps.
struct StarterMap {
    QImage base;
    QImage work;
    TCitySlots cities{};
    MapInputs in;

    explicit StarterMap(int view) {
        const QImage world(":/zonaria/map_world.bmp"), eu(":/zonaria/map_eu.bmp"),
            na(":/zonaria/map_na.bmp");
        in.Projection.SetMapSize(world.width(), world.height());
        PrepareBaseMap(view, world, eu, na, base, in.Projection);
        in.CurrentTime = EncodeDate(2024, 6, 21) + EncodeTime(12, 0, 0, 0);
        in.LabelFont = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
        in.CityLocalTime = [](const TCityData& c, TDateTime utc) { return utc + c.UtcOffset; };
        static const CityTable table = LoadBuiltInCities();
        const std::vector<std::string>& list = StarterList(CityListSection(view));
        for (std::size_t i = 0; i < list.size(); ++i)
            cities[i] = CityFromRow(table.Row(FindCityRow(table, QString::fromStdString(list[i]))));
    }
    std::vector<QPoint> Marks() const {
        std::vector<QPoint> marks;
        for (const TCityData& c : cities) {
            if (c.Name.isEmpty()) break;
            marks.emplace_back(c.MapX, c.MapY);
        }
        return marks;
    }
};

// Every label of every starter list shows whole and clear of the others and
// of the marks, and its ink keeps within the box it was given (or on its
// leader). Drawn centred under their marks, they clash.
TEST(RedrawMap, StarterListsKeepLabelsApart) {
    int clashesCentred = 0;
    for (int view = 0; view <= 4; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        StarterMap map(view);
        const MapRedrawResult r = RedrawMap(map.in, map.base, map.work, map.cities);
        const std::vector<QPoint> marks = map.Marks();
        ASSERT_EQ(r.Labels.size(), marks.size());
        const LabelClashes c = CountLabelClashes(BoxesOf(r.Labels), marks, map.work.rect());
        EXPECT_EQ(c.OverlappingPairs, 0);
        EXPECT_EQ(c.OnOtherMarks, 0);
        EXPECT_EQ(c.Cut, 0);
        // Aqua is drawn only in the label boxes and on the leaders.
        QImage ink = map.base;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!r.Labels[i].Leader) continue;
            const QPoint a = marks[i], b = LeaderEnd(marks[i], r.Labels[i].Box);
            const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            for (int k = 0; k <= steps; ++k) {
                const QPointF p = QPointF(a) + QPointF(b - a) * (double(k) / steps);
                ink.setPixel(qRound(p.x()), qRound(p.y()), qRgb(0, 255, 255));
            }
        }
        for (const LabelPlace& l : r.Labels) {
            QPainter(&ink).fillRect(l.Box, QColor(0, 255, 255));
        }
        int strayAqua = 0;
        for (int y = 0; y < map.work.height(); ++y) {
            for (int x = 0; x < map.work.width(); ++x)
                strayAqua += map.work.pixel(x, y) == qRgb(0, 255, 255) &&
                             ink.pixel(x, y) != qRgb(0, 255, 255);
        }
        EXPECT_EQ(strayAqua, 0);

        map.in.LabelsApart = false;
        const MapRedrawResult centred = RedrawMap(map.in, map.base, map.work, map.cities);
        const LabelClashes before =
            CountLabelClashes(BoxesOf(centred.Labels), marks, map.work.rect());
        clashesCentred += before.OverlappingPairs + before.Cut;
    }
    EXPECT_GT(clashesCentred, 0);
}

// At screen scales 1.5 and 2 the map is composed at device pixels: every
// starter list still shows each label whole (ink in its box), clear of the
// others and of the marks, and no label ink strays outside its box, scaled,
// or its leader.
TEST(RedrawMap, StarterListsKeepLabelsApartAtEveryScale) {
    const QImage world2x(":/zonaria/map_world@2x.bmp"), eu2x(":/zonaria/map_eu@2x.bmp"),
        na2x(":/zonaria/map_na@2x.bmp");
    ASSERT_FALSE(world2x.isNull());
    constexpr QRgb kAqua = 0xFF00FFFF;
    for (const qreal ratio : {1.5, 2.0}) {
        for (int view = 0; view <= 4; ++view) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", view " + std::to_string(view));
            StarterMap map(view);
            map.in.PixelRatio = ratio;
            const QImage dense =
                PrepareDenseBaseMap(view, world2x, eu2x, na2x, map.base.size(), ratio);
            ASSERT_FALSE(dense.isNull());
            const MapRedrawResult r = RedrawMap(map.in, dense, map.work, map.cities);
            ASSERT_EQ(map.work.size(), MapDeviceSize(map.base.width(), map.base.height(), ratio));
            const std::vector<QPoint> marks = map.Marks();
            ASSERT_EQ(r.Labels.size(), marks.size());
            const LabelClashes c = CountLabelClashes(BoxesOf(r.Labels), marks, map.base.rect());
            EXPECT_EQ(c.OverlappingPairs, 0);
            EXPECT_EQ(c.OnOtherMarks, 0);
            EXPECT_EQ(c.Cut, 0);
            // Where aqua may be, in device pixels: each box scaled and one
            // device pixel wider for rounding, and each leader's line.
            QImage allowed(map.work.size(), QImage::Format_RGB32);
            allowed.fill(Qt::black);
            QPainter paint(&allowed);
            paint.scale(ratio, ratio);
            paint.setPen(QPen(QColor(kAqua), 2.0 / ratio));
            for (std::size_t i = 0; i < marks.size(); ++i) {
                const QRect box = r.Labels[i].Box;
                paint.fillRect(QRectF(box).adjusted(-1 / ratio, -1 / ratio, 1 / ratio, 1 / ratio),
                               QColor(kAqua));
                if (r.Labels[i].Leader)
                    paint.drawLine(QPointF(marks[i]) + QPointF(0.5, 0.5),
                                   QPointF(LeaderEnd(marks[i], box)) + QPointF(0.5, 0.5));
            }
            paint.end();
            int stray = 0;
            std::vector<int> inkPerLabel(marks.size(), 0);
            for (int y = 0; y < map.work.height(); ++y) {
                for (int x = 0; x < map.work.width(); ++x) {
                    if (map.work.pixel(x, y) != kAqua) continue;
                    stray += allowed.pixel(x, y) != kAqua;
                    const QPoint at(int(x / ratio), int(y / ratio));
                    for (std::size_t i = 0; i < marks.size(); ++i)
                        inkPerLabel[i] += r.Labels[i].Box.contains(at);
                }
            }
            EXPECT_EQ(stray, 0);
            for (std::size_t i = 0; i < marks.size(); ++i)
                EXPECT_GT(inkPerLabel[i], 0) << map.cities[i].Name.toStdString();
        }
    }
}

// The places do not move as the time does: each label's box is sized by the
// widest time text it can show.
TEST(RedrawMap, LabelPlacesHoldThroughTheDay) {
    StarterMap map(0);
    map.in.CurrentTime = EncodeDate(2024, 6, 21);
    LabelInkCache labels;
    const std::vector<QRect> first =
        BoxesOf(RedrawMap(map.in, map.base, map.work, map.cities, &labels).Labels);
    for (int minute = 1; minute < 24 * 60; minute += 37) {
        map.in.CurrentTime = EncodeDate(2024, 6, 21) + minute / 1440.0;
        EXPECT_EQ(BoxesOf(RedrawMap(map.in, map.base, map.work, map.cities, &labels).Labels), first)
            << minute;
    }
}

}  // namespace
}  // namespace zn
