#include "map/widesttime.h"

#include <QFontMetricsF>
#include <utility>

namespace zn {

namespace {
constexpr int kHours = 24;
constexpr int kMinutesInHour = 60;
}  // namespace

QString WidestTimeText(const QFont& font, const DayTimeText& text) {
    // Advances in fractions of a pixel: two texts that round to the same
    // width may still differ once the other share is added.
    const QFontMetricsF metrics(font);
    QString widest;
    int widestMinute = 0;
    const auto widen = [&](int first, int count, int step) {
        qreal widestAdvance = -1;
        for (int i = 0; i < count; ++i) {
            const int minute = first + i * step;
            QString t = text(minute);
            const qreal advance = metrics.horizontalAdvance(t);
            if (advance > widestAdvance) {
                widestAdvance = advance;
                widest = std::move(t);
                widestMinute = minute;
            }
        }
    };
    widen(0, kHours, kMinutesInHour);  // each hour on the hour
    const int hourStart = widestMinute - widestMinute % kMinutesInHour;
    widen(hourStart, kMinutesInHour, 1);  // each minute of the widest hour
    return widest;
}

}  // namespace zn
