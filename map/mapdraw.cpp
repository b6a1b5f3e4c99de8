#include "map/mapdraw.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "map/shadow.h"
#include "platform/localefmt.h"

namespace zn {

namespace {

constexpr QRgb kMarkBlack = 0xFF000000;
constexpr QRgb kMarkRed = 0xFFFF0000;
constexpr QRgb kLabelAqua = 0xFF00FFFF;
constexpr QRgb kSunYellow = 0xFFFFFF00;
constexpr int kDesignDpi = 96;
constexpr int kMaxLabelPixels = 256;

// A filled disc in the box from (left, top) to (right, bottom), right and
// bottom excluded: the pixels whose centres lie inside the inscribed ellipse,
// filled row by row so that the shape is exact at these few pixels' size.
void FillDisc(QPainter& painter, int left, int top, int right, int bottom, QRgb colour) {
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));  // half the row's width
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        const int x1 = static_cast<int>(std::floor(cx + half - 0.5));
        if (x0 <= x1) painter.fillRect(QRect(x0, y, x1 - x0 + 1, 1), QColor::fromRgb(colour));
    }
}

void CopyBase(const QImage& base, QImage& work) {
    QPainter painter(&work);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), base);
}

// Text with its top-left corner at p (the platform draws from the baseline).
void DrawTextAt(QPainter& painter, QPoint p, int ascent, const QString& text, QRgb colour) {
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(p.x(), p.y() + ascent), text);
}

void DrawCityLabel(QPainter& painter, const QFontMetrics& fm, int x, int y, const QString& name,
                   const QString& time) {
    const CityLabelLayout at =
        LayoutCityLabel(x, y, fm.horizontalAdvance(name), fm.horizontalAdvance(time), fm.height());
    const int ascent = fm.ascent();
    DrawTextAt(painter, at.NameShadow, ascent, name, kMarkBlack);
    DrawTextAt(painter, at.TimeShadow, ascent, time, kMarkBlack);
    DrawTextAt(painter, at.Name, ascent, name, kLabelAqua);
    DrawTextAt(painter, at.Time, ascent, time, kLabelAqua);
}

}  // namespace

QFont MakeLabelFont(const QString& name, int sizePoints, bool bold, bool italic, bool underline) {
    QFont font(name);
    // Points to pixels at the design resolution, rounded as the platform did.
    const int pixels = (std::max(sizePoints, 1) * kDesignDpi + 36) / 72;
    font.setPixelSize(std::clamp(pixels, 1, kMaxLabelPixels));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawCityMark(QPainter& painter, int x, int y) {
    FillDisc(painter, x - 1, y - 1, x + 3, y + 3, kMarkBlack);
    FillDisc(painter, x - 2, y - 2, x + 2, y + 2, kMarkRed);
}

CityLabelLayout LayoutCityLabel(int x, int y, int wn, int wt, int ht) noexcept {
    return {{x + 1 - wn / 2, y + 3},
            {x + 1 - wt / 2, y + 1 + ht},
            {x - wn / 2, y + 2},
            {x - wt / 2, y + ht}};
}

MapRedrawResult RedrawMap(const MapInputs& in, const QImage& base, QImage& work,
                          CitySlots& citySlots) {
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

    QPainter painter(&work);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(in.LabelFont);
    const QFontMetrics fm(painter.font(), &work);
    for (TCityData& city : citySlots) {
        if (city.Name.isEmpty()) break;
        const TDateTime t = in.CityLocalTime(city, utc);
        city.MapX = proj.LonToX(city.Longitude);
        city.MapY = proj.LatToY(city.Latitude);
        const QString time = FormatShortTime(t);
        city.TimeText = time + QLatin1Char(' ') + FormatLongDate(t);
        DrawCityMark(painter, city.MapX, city.MapY);
        DrawCityLabel(painter, fm, city.MapX, city.MapY, city.Name, time);
    }
    if (in.ShowShadow) {
        const QPoint s = result.Sun;
        FillDisc(painter, s.x() - 4, s.y() - 4, s.x() + 4, s.y() + 4, kSunYellow);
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
