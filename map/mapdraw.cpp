#include "map/mapdraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/localefmt.h"
#include "map/labelplace.h"
#include "map/shadow.h"

namespace zn {

namespace {

constexpr QRgb kMarkBlack = 0xFF000000;
constexpr QRgb kMarkRed = 0xFFFF0000;
constexpr QRgb kLabelAqua = 0xFF00FFFF;
constexpr QRgb kSunYellow = 0xFFFFFF00;
constexpr int kDesignDpi = 96;

// A filled disc in the box from (left, top) to (right, bottom), right and
// bottom excluded: the pixels whose centres lie inside the inscribed
// ellipse, clipped to the picture.
void FillDisc(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));  // half the row's width
        const int x0 = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
        const int x1 = std::min(image.width() - 1, static_cast<int>(std::floor(cx + half - 0.5)));
        if (x0 > x1) continue;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + x0, row + x1 + 1, colour);
    }
}

// The base picture onto work, pixel for pixel from the top-left corner.
void CopyBase(const QImage& base, QImage& work) {
    const QImage source =
        base.format() == QImage::Format_RGB32 ? base : base.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(source.width(), work.width());
    const int h = std::min(source.height(), work.height());
    for (int y = 0; y < h; ++y) {
        std::memcpy(work.scanLine(y), source.constScanLine(y), size_t(w) * sizeof(QRgb));
    }
}

void DrawCityLabel(QImage& work, const LabelInk& nameInk, const LabelInk& timeInk, int x, int y,
                   QPoint shift = QPoint()) {
    const CityLabelLayout at = LayoutCityLabel(x, y, nameInk.Width, timeInk.Width, timeInk.Height);
    StampInk(work, nameInk, at.NameShadow + shift, kMarkBlack);
    StampInk(work, timeInk, at.TimeShadow + shift, kMarkBlack);
    StampInk(work, nameInk, at.Name + shift, kLabelAqua);
    StampInk(work, timeInk, at.Time + shift, kLabelAqua);
}

// A one-pixel line from a to b, both ends included, clipped to the picture.
void DrawLine(QImage& image, QPoint a, QPoint b, QRgb colour) {
    const QPoint d = b - a;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    for (int i = 0; i <= steps; ++i) {
        // Rounded to the nearest pixel along the longer axis' steps.
        const int x = a.x() + (steps ? (2 * d.x() * i + steps) / (2 * steps) : 0);
        const int y = a.y() + (steps ? (2 * d.y() * i + steps) / (2 * steps) : 0);
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            image.setPixel(x, y, colour);
    }
}

// The widest time text a label can show: its box is sized by it, so that
// labels keep their places from minute to minute.
int WidestTimeWidth(LabelInkCache& ink) {
    return ink.WidestTimeOfDay([](int minute) { return FormatShortTime(minute / kMinutesPerDay); });
}

// A displayed city's label on its way to the picture.
struct CityLabel {
    QPoint Mark;
    const LabelInk* Name;
    const LabelInk* Time;
};

// Every mark and label where it was always drawn: in slot order, each
// label centred under its mark.
void DrawLabelsCentred(QImage& work, const std::vector<CityLabel>& labels,
                       std::vector<LabelPlace>& placed) {
    for (const CityLabel& l : labels) {
        DrawCityMark(work, l.Mark.x(), l.Mark.y());
        DrawCityLabel(work, *l.Name, *l.Time, l.Mark.x(), l.Mark.y());
        placed.push_back(
            {CityLabelBox(l.Mark.x(), l.Mark.y(), l.Name->Width, l.Time->Width, l.Time->Height)});
    }
}

// Labels kept apart and inside the map: the leaders first, then the marks,
// then the labels, which cover neither.
void DrawLabelsApart(QImage& work, const std::vector<CityLabel>& labels, int widestTime,
                     std::vector<LabelPlace>& placed) {
    std::vector<LabelRequest> requests;
    requests.reserve(labels.size());
    for (const CityLabel& l : labels) {
        const int width = std::max(widestTime, l.Time->Width);
        requests.push_back(
            {l.Mark, CityLabelBox(l.Mark.x(), l.Mark.y(), l.Name->Width, width, l.Time->Height)});
    }
    placed = PlaceLabels(requests, work.rect());
    const std::vector<LabelPlace>& places = placed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (places[i].Leader)
            DrawLine(work, labels[i].Mark, LeaderEnd(labels[i].Mark, places[i].Box), kLabelAqua);
    }
    for (const CityLabel& l : labels) DrawCityMark(work, l.Mark.x(), l.Mark.y());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CityLabel& l = labels[i];
        // The two lines move together, each staying centred in the box.
        const QPoint shift = places[i].Box.topLeft() - requests[i].Box.topLeft();
        DrawCityLabel(work, *l.Name, *l.Time, l.Mark.x(), l.Mark.y(), shift);
    }
}

// ---------------------------------------------------------------------------
// Composing at a screen's density: positions in map pixels, drawn at ratio
// device pixels each.

// A disc in the box from (left, top) to (right, bottom) in map pixels,
// filled at the device pixels whose centres lie inside it.
void FillDenseDisc(QImage& image, qreal ratio, double left, double top, double right, double bottom,
                   QRgb colour) {
    const double cx = (left + right) / 2.0 * ratio, cy = (top + bottom) / 2.0 * ratio;
    const double rx = (right - left) / 2.0 * ratio, ry = (bottom - top) / 2.0 * ratio;
    const int y0 = std::max(0, int(std::floor(cy - ry))),
              y1 = std::min(image.height(), int(std::ceil(cy + ry)));
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (std::abs(dy) >= 1) continue;
        const double half = rx * std::sqrt(1 - dy * dy);
        const int x0 = std::max(0, int(std::ceil(cx - half - 0.5)));
        const int x1 = std::min(image.width() - 1, int(std::floor(cx + half - 0.5)));
        if (x0 > x1) continue;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + x0, row + x1 + 1, colour);
    }
}

void DrawDenseCityMark(QImage& image, qreal ratio, int x, int y) {
    FillDenseDisc(image, ratio, x - 1, y - 1, x + 3, y + 3, kMarkBlack);
    FillDenseDisc(image, ratio, x - 2, y - 2, x + 2, y + 2, kMarkRed);
}

QPoint ToDevice(QPoint p, qreal ratio) {
    return QPoint(int(std::lround(p.x() * ratio)), int(std::lround(p.y() * ratio)));
}

// The label font at the screen's density: its pixel size times ratio.
QFont DenseFont(const QFont& font, qreal ratio) {
    QFont dense = font;
    dense.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * ratio))));
    return dense;
}

// The marks and labels of a dense picture: placed in map pixels with the
// 1x inks' sizes, as at 1, and stamped with the dense inks.
void DrawDenseLabels(QImage& work, qreal ratio, const std::vector<CityLabel>& labels,
                     const std::vector<CityLabel>& dense, bool apart, int widestTime, QSize mapSize,
                     std::vector<LabelPlace>& placed) {
    std::vector<QPoint> shifts(labels.size());
    if (apart) {
        std::vector<LabelRequest> requests;
        for (const CityLabel& l : labels) {
            const int width = std::max(widestTime, l.Time->Width);
            requests.push_back({l.Mark, CityLabelBox(l.Mark.x(), l.Mark.y(), l.Name->Width, width,
                                                     l.Time->Height)});
        }
        placed = PlaceLabels(requests, QRect(QPoint(0, 0), mapSize));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            shifts[i] = placed[i].Box.topLeft() - requests[i].Box.topLeft();
            if (!placed[i].Leader) continue;
            const QPoint a = ToDevice(labels[i].Mark, ratio);
            const QPoint b = ToDevice(LeaderEnd(labels[i].Mark, placed[i].Box), ratio);
            DrawLine(work, a, b, kLabelAqua);
            DrawLine(work, a + QPoint(1, 0), b + QPoint(1, 0), kLabelAqua);
        }
    } else {
        for (const CityLabel& l : labels)
            placed.push_back({CityLabelBox(l.Mark.x(), l.Mark.y(), l.Name->Width, l.Time->Width,
                                           l.Time->Height)});
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CityLabel& l = labels[i];
        // Kept apart, the marks are all drawn first; else in slot order.
        if (!apart) DrawDenseCityMark(work, ratio, l.Mark.x(), l.Mark.y());
        const CityLabelLayout at =
            LayoutCityLabel(l.Mark.x(), l.Mark.y(), l.Name->Width, l.Time->Width, l.Time->Height);
        const QPoint shift = shifts[i];
        // Each copy one device pixel right and below rather than one map
        // pixel: the shadow stays a fine line at every density.
        const QPoint name = ToDevice(at.Name + shift, ratio),
                     time = ToDevice(at.Time + shift, ratio);
        StampInk(work, *dense[i].Name, name + QPoint(1, 1), kMarkBlack);
        StampInk(work, *dense[i].Time, time + QPoint(1, 1), kMarkBlack);
        StampInk(work, *dense[i].Name, name, kLabelAqua);
        StampInk(work, *dense[i].Time, time, kLabelAqua);
    }
}

}  // namespace

QSize MapDeviceSize(int w, int h, qreal ratio) {
    return QSize(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)));
}

QFont MakeLabelFont(const QString& name, int sizePoints, bool bold, bool italic, bool underline) {
    QFont font(name);
    // Points to pixels at the design resolution, rounded as the platform did.
    const int points = std::clamp(sizePoints, kMinLabelPoints, kMaxLabelPoints);
    font.setPixelSize((points * kDesignDpi + 36) / 72);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawCityMark(QImage& image, int x, int y) {
    FillDisc(image, x - 1, y - 1, x + 3, y + 3, kMarkBlack);
    FillDisc(image, x - 2, y - 2, x + 2, y + 2, kMarkRed);
}

CityLabelLayout LayoutCityLabel(int x, int y, int wn, int wt, int ht) noexcept {
    return {{x + 1 - wn / 2, y + 3},
            {x + 1 - wt / 2, y + 1 + ht},
            {x - wn / 2, y + 2},
            {x - wt / 2, y + ht}};
}

QRect CityLabelBox(int x, int y, int wn, int wt, int ht) noexcept {
    const CityLabelLayout at = LayoutCityLabel(x, y, wn, wt, ht);
    // Each cell reaches a pixel further right and down for its black copy.
    return QRect(at.Name, QSize(wn + 1, ht + 1)) | QRect(at.Time, QSize(wt + 1, ht + 1));
}

namespace {

MapRedrawResult RedrawDenseMap(const MapInputs& in, const QImage& base, QImage& work,
                               TCitySlots& citySlots, LabelInkCache& ink, LabelInkCache& denseInk) {
    const qreal ratio = in.PixelRatio;
    MapProjection proj = in.Projection;
    proj.SetMapSize(proj.W, proj.H);
    const QSize device = MapDeviceSize(proj.W, proj.H, ratio);
    // The shading is drawn through the projection of a map of the device size.
    MapProjection deviceProj = proj;
    deviceProj.SetMapSize(device.width(), device.height());
    if (work.size() != device || work.format() != QImage::Format_RGB32) {
        work = QImage(device, QImage::Format_RGB32);
        work.fill(Qt::black);
    }
    work.setDevicePixelRatio(ratio);
    MapRedrawResult result;
    if (work.isNull()) return result;

    const TDateTime utc = in.CurrentTime + in.PcUtcOffset;
    QPoint sunDevice;
    if (in.ShowShadow) {
        const CivilDate local = DecodeDate(in.CurrentTime);
        const double f = utc - std::floor(utc);
        sunDevice = DrawNightMask(local.month, local.day, f, deviceProj, work);
        ApplyNightMask(base, work);
        work.setDevicePixelRatio(ratio);
    } else {
        CopyBase(base, work);
    }

    ink.StartRedraw(in.LabelFont);
    denseInk.StartRedraw(DenseFont(in.LabelFont, ratio));
    std::vector<CityLabel> cityLabels, denseLabels;
    for (TCityData& city : citySlots) {
        if (city.Name.isEmpty()) break;
        const TDateTime t = in.CityLocalTime(city, utc);
        city.MapX = proj.LonToX(city.Longitude);
        city.MapY = proj.LatToY(city.Latitude);
        const QString time = FormatShortTime(t);
        city.TimeText = time + QLatin1Char(' ') + FormatLongDate(t);
        city.LocalTime = t;
        const QPoint mark(city.MapX, city.MapY);
        cityLabels.push_back({mark, &ink.Get(city.Name), &ink.Get(time)});
        denseLabels.push_back({mark, &denseInk.Get(city.Name), &denseInk.Get(time)});
    }
    if (in.LabelsApart)
        for (const CityLabel& l : cityLabels)
            DrawDenseCityMark(work, ratio, l.Mark.x(), l.Mark.y());
    DrawDenseLabels(work, ratio, cityLabels, denseLabels, in.LabelsApart,
                    in.LabelsApart ? WidestTimeWidth(ink) : 0, QSize(proj.W, proj.H),
                    result.Labels);
    if (in.ShowShadow) {
        // The Sun where the shading put it, in map pixels for the caller.
        const double sx = (sunDevice.x() + 0.5) / ratio, sy = (sunDevice.y() + 0.5) / ratio;
        FillDenseDisc(work, 1.0, sunDevice.x() + 0.5 - 4 * ratio, sunDevice.y() + 0.5 - 4 * ratio,
                      sunDevice.x() + 0.5 + 4 * ratio, sunDevice.y() + 0.5 + 4 * ratio, kSunYellow);
        result.Sun = QPoint(int(std::floor(sx)), int(std::floor(sy)));
        result.SunDrawn = true;
    }
    return result;
}

}  // namespace

MapRedrawResult RedrawMap(const MapInputs& in, const QImage& base, QImage& work,
                          TCitySlots& citySlots, LabelInkCache* labels,
                          LabelInkCache* denseLabels) {
    if (in.PixelRatio != 1.0) {
        LabelInkCache ownLabels, ownDense;
        return RedrawDenseMap(in, base, work, citySlots, labels ? *labels : ownLabels,
                              denseLabels ? *denseLabels : ownDense);
    }
    MapProjection proj = in.Projection;
    proj.SetMapSize(proj.W, proj.H);  // the redraw geometry, afresh from the map's size
    if (work.size() != QSize(proj.W, proj.H) || work.format() != QImage::Format_RGB32) {
        work = QImage(proj.W, proj.H, QImage::Format_RGB32);
        work.fill(Qt::black);
    }
    MapRedrawResult result;
    if (work.isNull()) return result;

    const TDateTime utc = in.CurrentTime + in.PcUtcOffset;
    if (in.ShowShadow) {
        const CivilDate local = DecodeDate(in.CurrentTime);
        const double f = utc - std::floor(utc);
        result.Sun = DrawNightMask(local.month, local.day, f, proj, work);
        ApplyNightMask(base, work);
    } else {
        CopyBase(base, work);
    }

    LabelInkCache ownLabels;
    LabelInkCache& ink = labels ? *labels : ownLabels;
    ink.StartRedraw(in.LabelFont);
    std::vector<CityLabel> cityLabels;
    for (TCityData& city : citySlots) {
        if (city.Name.isEmpty()) break;
        const TDateTime t = in.CityLocalTime(city, utc);
        city.MapX = proj.LonToX(DotLongitude(city));
        city.MapY = proj.LatToY(DotLatitude(city));
        const QString time = FormatShortTime(t);
        city.TimeText = time + QLatin1Char(' ') + FormatLongDate(t);
        city.LocalTime = t;
        cityLabels.push_back({QPoint(city.MapX, city.MapY), &ink.Get(city.Name), &ink.Get(time)});
    }
    if (in.LabelsApart)
        DrawLabelsApart(work, cityLabels, WidestTimeWidth(ink), result.Labels);
    else
        DrawLabelsCentred(work, cityLabels, result.Labels);
    if (in.ShowShadow) {
        const QPoint s = result.Sun;
        FillDisc(work, s.x() - 4, s.y() - 4, s.x() + 4, s.y() + 4, kSunYellow);
        result.SunDrawn = true;
    }
    return result;
}

void PrepareLabelInks(const QFont& font, qreal ratio, bool apart, const std::vector<QString>& texts,
                      LabelInkCache& labels, LabelInkCache& denseLabels) {
    labels.StartRedraw(font);
    for (const QString& text : texts) labels.Get(text);
    if (apart) WidestTimeWidth(labels);
    if (ratio == 1.0) return;
    denseLabels.StartRedraw(DenseFont(font, ratio));
    for (const QString& text : texts) denseLabels.Get(text);
}

void MapPaint(QPainter& painter, const QImage& work, bool mapReady, int w, int h) {
    if (!mapReady) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = work.devicePixelRatio();
    const QSize device = ratio == 1.0 ? QSize(w, h) : MapDeviceSize(w, h, ratio);
    painter.drawImage(QPoint(0, 0), work, QRect(QPoint(0, 0), device));
}

}  // namespace zn
