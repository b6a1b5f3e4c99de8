// Composition of the map picture: the view's base picture, the night shading,
// a mark and a two-line label for every displayed city, and the Sun mark.
// The main window owns the pictures and the city slots and only calls in here.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "cities/citydata.h"
#include "core/datetime.h"
#include "map/labelink.h"
#include "map/labelplace.h"
#include "map/projection.h"

namespace zn {

// A city's local time for the current UTC (the city's standard time adjusted
// for its daylight-saving rule).
using CityLocalTimeFn = std::function<TDateTime(const TCityData&, TDateTime utcNow)>;

// Everything one redraw reads besides the pictures and the city slots.
struct MapInputs {
    MapProjection Projection;     // view, shifts and the map's size
    TDateTime CurrentTime = 0.0;  // the PC's local date-time of the latest tick
    double PcUtcOffset = 0.0;     // days to add to local time to get UTC
    bool ShowShadow = true;
    QFont LabelFont;
    // Labels kept apart from each other and from the marks, and inside the
    // map (map/labelplace.h); off, each is centred under its mark wherever
    // that puts it, over other labels and across the map's edge.
    bool LabelsApart = true;
    CityLocalTimeFn CityLocalTime;
    // Device pixels per map pixel. Above 1 the picture is composed at the
    // screen's own pixels (MapDeviceSize, devicePixelRatio set): base is the
    // view's picture at that size (PrepareDenseBaseMap), the shading, marks
    // and labels are drawn at that density, while every position (MapX,
    // MapY, the label boxes, the Sun) stays in map pixels as at 1.
    qreal PixelRatio = 1.0;
};

// The size in device pixels of a map of w x h map pixels at ratio.
QSize MapDeviceSize(int w, int h, qreal ratio);

struct MapRedrawResult {
    bool SunDrawn = false;
    QPoint Sun;  // the Sun's map position when it was drawn
    // Where each displayed city's label went, in slot order: the box of both
    // lines with their shadows, and whether a leader joins it to its mark.
    std::vector<LabelPlace> Labels;
};

// Composes work (made W x H, Format_RGB32, when it is not) from base and the
// inputs, and writes MapX, MapY and TimeText of every displayed slot (slot 1
// up to the first with an empty Name). Label texts are rendered through
// labels when given (the caller keeps it from one redraw to the next, so
// that the names are rendered once), else through a cache of this redraw.
// At a PixelRatio above 1, denseLabels keeps the labels' ink at the
// screen's density likewise (labels still gives their sizes in map pixels).
MapRedrawResult RedrawMap(const MapInputs& in, const QImage& base, QImage& work,
                          TCitySlots& citySlots, LabelInkCache* labels = nullptr,
                          LabelInkCache* denseLabels = nullptr);

// The inks a redraw in `font` at `ratio` (in.LabelFont, in.PixelRatio) asks
// its caches for: each of `texts` (the cities' names and times) and, with
// the labels kept apart, the widest time of a day. Rendered ahead, on any
// thread whose own the font is, the caches then serve the redraw as if it
// had drawn them.
void PrepareLabelInks(const QFont& font, qreal ratio, bool apart, const std::vector<QString>& texts,
                      LabelInkCache& labels, LabelInkCache& denseLabels);

// The label font: the named face (fontconfig substitutes a face it lacks) at
// the size in points, taken at 96 dots per inch as the map was designed, so
// that labels keep their size whatever the screen's resolution. Labels are
// drawn without antialiasing, in their two exact colours. A size outside
// kMinLabelPoints..kMaxLabelPoints (the settings file may hold any number)
// is taken as the nearer of the two.
inline constexpr int kMinLabelPoints = 1;
inline constexpr int kMaxLabelPoints = 72;
QFont MakeLabelFont(const QString& name, int sizePoints, bool bold, bool italic, bool underline);

// The city mark at map position (x, y): a black disc with a red disc one
// pixel up and left of it, clipped to the picture (Format_RGB32).
void DrawCityMark(QImage& image, int x, int y);

// Top-left corners of a city label's four texts, for a city at (x, y): the
// name's width wn, the time text's width wt and height ht.
struct CityLabelLayout {
    QPoint NameShadow;
    QPoint TimeShadow;
    QPoint Name;
    QPoint Time;
};
CityLabelLayout LayoutCityLabel(int x, int y, int wn, int wt, int ht) noexcept;

// The box those four texts take, each a cell of its width and the height ht.
QRect CityLabelBox(int x, int y, int wn, int wt, int ht) noexcept;

// The map's paint handler: copies the W x H top-left part of work to the
// painter's origin once the first redraw has made it; paints nothing before.
// A work picture of a higher density is painted at its own pixels.
void MapPaint(QPainter& painter, const QImage& work, bool mapReady, int w, int h);

}  // namespace zn
