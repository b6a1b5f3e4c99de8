#include "desktop/fittext.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTime>
#include <algorithm>

namespace zn {

namespace {

// Condensing further than this reads worse than a smaller size.
constexpr int kNarrowestStretch = 80;

int AdvanceOf(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

int PixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The advance of format's widest text of a day: the widest hour (with its day
// period) at one minute, then the widest minutes and seconds at that hour.
// The parts add up, as they do for the map's labels (map/widesttime.h).
int WidestTimeAdvance(const QFontMetrics& metrics, const QLocale& locale, const QString& format) {
    const auto advance = [&](int h, int m) {
        return metrics.horizontalAdvance(locale.toString(QTime(h, m, m), format));
    };
    int widestHour = 0, widest = advance(0, 0);
    for (int hour = 1; hour < 24; ++hour) {
        if (const int w = advance(hour, 0); w > widest) {
            widest = w;
            widestHour = hour;
        }
    }
    for (int minute = 1; minute < 60; ++minute)
        widest = std::max(widest, advance(widestHour, minute));
    return widest;
}

}  // namespace

QString FirstThatFits(const QStringList& texts, const QFont& font, int width) {
    for (const QString& text : texts)
        if (AdvanceOf(font, text) <= width) return text;
    return texts.isEmpty() ? QString() : texts.back();
}

QString FirstTimeFormatThatFits(const QStringList& formats, const QLocale& locale,
                                const QFont& font, int width) {
    const QFontMetrics metrics(font);
    for (const QString& format : formats)
        if (WidestTimeAdvance(metrics, locale, format) <= width) return format;
    return formats.isEmpty() ? QString() : formats.back();
}

QFont FontToFit(const QFont& designed, const QString& text, int width) {
    width = std::max(width, 0);
    if (AdvanceOf(designed, text) <= width) return designed;
    QFont font = designed;
    for (int size = PixelSizeOf(designed); size >= 1; --size) {
        font.setPixelSize(size);
        font.setStretch(QFont::Unstretched);
        const int natural = AdvanceOf(font, text);
        if (natural <= width) return font;
        // Widths scale about linearly with the stretch; hinting rounds them,
        // so the walk starts a step above the estimate.
        const int estimate = 100 * width / natural;  // natural > width >= 0
        for (int stretch = std::min(99, estimate + 1); stretch >= kNarrowestStretch; --stretch) {
            font.setStretch(stretch);
            if (AdvanceOf(font, text) <= width) return font;
        }
    }
    return font;  // nothing fits, not even one pixel high: the smallest there is
}

void SetFittedText(QLabel* label, const QString& text, const QFont& designed) {
    const QFont font = FontToFit(designed, text, label->width());
    const int drop = QFontMetrics(designed).ascent() - QFontMetrics(font).ascent();
    label->setContentsMargins(0, std::max(drop, 0), 0, 0);
    if (label->font() != font) label->setFont(font);
    label->setText(text);
}

}  // namespace zn
