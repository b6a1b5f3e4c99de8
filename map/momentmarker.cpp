#include "map/momentmarker.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/localefmt.h"

namespace zn {

namespace {

// The texts' translations are found under "MomentMarker".
struct Marker {
    Q_DECLARE_TR_FUNCTIONS(MomentMarker)
};

constexpr int kPadding = 2;      // pixels between the frame and the text
constexpr int kMargin = 2;       // pixels between the map's corner and the frame
const QColor kInk(0, 255, 255);  // the clock panel's text

// Whole pixels that hold the text: the rounded advance may be a fraction
// short of it, and the text would then be cut.
int TextWidth(const QString& text, const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

}  // namespace

QString ShiftSpanText(int minutes) {
    minutes = std::abs(minutes);
    const int d = minutes / (24 * 60), h = minutes / 60 % 24, m = minutes % 60;
    QStringList parts;
    if (d != 0) parts << Marker::tr("%1 d", "days of a span").arg(d);
    if (h != 0) parts << Marker::tr("%1 h", "hours of a span").arg(h);
    if (m != 0 || parts.isEmpty()) parts << Marker::tr("%1 min", "minutes of a span").arg(m);
    return parts.join(QLatin1Char(' '));
}

QString MomentMarkerText(TDateTime pcLocal, int shiftMinutes) {
    const QDateTime at = ToQDateTime(pcLocal);
    const QLocale locale;
    const QString when = Marker::tr("%1 %2", "the shown moment: weekday, time")
                             .arg(locale.dayName(at.date().dayOfWeek(), QLocale::ShortFormat),
                                  FormatShortTime(pcLocal));
    const QString span = ShiftSpanText(shiftMinutes);
    return shiftMinutes >= 0 ? Marker::tr("%1, in %2", "the shown moment and how far ahead of now")
                                   .arg(when, span)
                             : Marker::tr("%1, %2 ago", "the shown moment and how far before now")
                                   .arg(when, span);
}

QFont MomentMarkerFont(const QString& text, const QFont& font, int width) {
    constexpr int kSmallestPixels = 6;
    const int room = width - 2 * (kMargin + kPadding + 1);
    QFont fitted = font;
    int advance = TextWidth(text, fitted);
    // Smaller in proportion first, then a pixel at a time: advances do not
    // shrink exactly with the size.
    for (int pixels = QFontInfo(font).pixelSize(); advance > room && pixels > kSmallestPixels;) {
        pixels = std::max(kSmallestPixels,
                          std::min(pixels - 1, static_cast<int>(qint64(pixels) * room / advance)));
        fitted.setPixelSize(pixels);
        advance = TextWidth(text, fitted);
    }
    return fitted;
}

QRect MomentMarkerRect(const QString& text, const QFont& font, QSize map) {
    const QFont fitted = MomentMarkerFont(text, font, map.width());
    const QFontMetrics metrics(fitted);
    const int w = TextWidth(text, fitted) + 2 * (kPadding + 1);
    const int h = metrics.height() + 2 * (kPadding + 1);
    return QRect(kMargin, kMargin, qMin(w, map.width() - 2 * kMargin), h);
}

void DrawMomentMarker(QPainter& painter, const QString& text, const QFont& font,
                      const QRect& rect) {
    painter.save();
    painter.fillRect(rect, Qt::black);
    painter.setPen(kInk);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QFont fitted = MomentMarkerFont(text, font, rect.width() + 2 * kMargin);
    painter.setFont(fitted);
    const QRect inside = rect.adjusted(kPadding + 1, kPadding + 1, -kPadding - 1, -kPadding - 1);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(fitted).elidedText(text, Qt::ElideRight, inside.width()));
    painter.restore();
}

}  // namespace zn
