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
    constexpr int kMinutesPerDay = 24 * 60;
    // The user's time format holds for the life of the process.
    static const std::vector<QString> times = [] {
        std::vector<QString> t;
        for (int minute = 0; minute < kMinutesPerDay; ++minute)
            t.push_back(FormatShortTime(minute / double(kMinutesPerDay)));
        return t;
    }();
    return ink.WidestOf(kMinutesPerDay, [](int minute) { return times[std::size_t(minute)]; });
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

}  // namespace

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

MapRedrawResult RedrawMap(const MapInputs& in, const QImage& base, QImage& work,
                          TCitySlots& citySlots, LabelInkCache* labels) {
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

void MapPaint(QPainter& painter, const QImage& work, bool mapReady, int w, int h) {
    if (!mapReady) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), work, QRect(0, 0, w, h));
}

}  // namespace zn
