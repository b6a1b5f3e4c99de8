// City labels as ink: each text is rendered once in the label font, kept as
// the pixels it covers, and stamped in the label's two colours. A label's
// name is the same from one redraw to the next, so it is rendered once for
// many redraws, and a time text shared by several cities once per redraw.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/widesttime.h"

namespace zn {

// The widest label text drawn, in pixels: far wider than any map the program
// shows, and a bound on the memory one label takes. Longer texts are cut.
inline constexpr int kMaxLabelWidth = 4096;

struct LabelInk {
    int Width = 0;               // the text's advance width in the font
    int Height = 0;              // the font's line height
    std::vector<QPoint> Pixels;  // covered pixels, from the text cell's top-left corner
};

class LabelInkCache {
public:
    // Starts a redraw in font: texts not used since the previous start are
    // dropped, and all of them when the font has changed. The font is used
    // from then on, so a cache filled on another thread keeps nothing of it.
    void StartRedraw(const QFont& font);

    // The ink of text in the font of the current redraw, cut to the first
    // characters that fit in kMaxLabelWidth.
    const LabelInk& Get(const QString& text);

    // The advance, in the current redraw's font, of the widest of a day's
    // time texts (WidestTimeText), cut as Get cuts it: found once for each
    // font, so the texts must be the same at every call.
    int WidestTimeOfDay(const DayTimeText& text);

private:
    struct Entry {
        LabelInk Ink;
        unsigned Used = 0;
    };
    LabelInk Render(const QString& text);
    QString CutToMaxWidth(const QString& text) const;

    QFont font_;
    std::optional<QFontMetrics> metrics_;
    std::unordered_map<QString, Entry> entries_;
    unsigned redraw_ = 0;
    std::optional<int> widest_;
    QImage scratch_;
};

// Paints the ink with its text cell's top-left corner at topLeft, clipped to
// the picture (Format_RGB32).
void StampInk(QImage& image, const LabelInk& ink, QPoint topLeft, QRgb colour);

}  // namespace zn
