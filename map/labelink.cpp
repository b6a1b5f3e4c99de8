#include "map/labelink.h"

#include <QPainter>
#include <algorithm>

namespace zn {

void LabelInkCache::StartRedraw(const QFont& font) {
    if (!metrics_ || font != font_) {
        font_ = font;
        metrics_.emplace(font_);
        entries_.clear();
        widest_.reset();
    } else {
        font_ = font;
        metrics_.emplace(font_);
        std::erase_if(entries_, [this](const auto& e) { return e.second.Used != redraw_; });
    }
    ++redraw_;
}

const LabelInk& LabelInkCache::Get(const QString& text) {
    auto it = entries_.find(text);
    if (it == entries_.end()) it = entries_.emplace(text, Entry{Render(text), 0}).first;
    it->second.Used = redraw_;
    return it->second.Ink;
}

int LabelInkCache::WidestTimeOfDay(const DayTimeText& text) {
    if (!metrics_) StartRedraw(font_);
    if (!widest_) widest_ = metrics_->horizontalAdvance(CutToMaxWidth(WidestTimeText(font_, text)));
    return *widest_;
}

QString LabelInkCache::CutToMaxWidth(const QString& text) const {
    // No character is narrower than a pixel but those that draw nothing
    // (joiners, combining marks), so a text of more characters than the
    // widest label has pixels is cut to that many before it is measured.
    QString cut = text.left(kMaxLabelWidth);
    if (metrics_->horizontalAdvance(cut) <= kMaxLabelWidth) return cut;
    // The longest start that fits, found by halving.
    qsizetype fits = 0, tooLong = cut.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (metrics_->horizontalAdvance(cut.left(mid)) <= kMaxLabelWidth)
            fits = mid;
        else
            tooLong = mid;
    }
    if (fits > 0 && cut[fits - 1].isHighSurrogate()) --fits;  // never half a character
    cut.truncate(fits);
    return cut;
}

LabelInk LabelInkCache::Render(const QString& fullText) {
    if (!metrics_) StartRedraw(font_);
    const QString text = CutToMaxWidth(fullText);
    LabelInk ink;
    ink.Width = metrics_->horizontalAdvance(text);
    ink.Height = metrics_->height();
    // Glyphs may reach beyond their cell (italic slant, bearings, underline):
    // render with a margin of a line height all round.
    const int margin = ink.Height;
    const QSize size(ink.Width + 2 * margin, ink.Height + 2 * margin);
    if (scratch_.width() < size.width() || scratch_.height() < size.height()) {
        scratch_ = QImage(size.expandedTo(scratch_.size()), QImage::Format_RGB32);
        // Out of memory after all: the label is left out, the redraw goes on.
        if (scratch_.isNull()) return ink;
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
        std::fill(row, row + size.width(), qRgb(0, 0, 0));
    }
    {
        QPainter painter(&scratch_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(margin, margin + metrics_->ascent(), text);
    }
    // Labels show in two exact colours: a pixel at least half covered (white
    // on black, should the font be drawn smoothed after all) is ink.
    for (int y = 0; y < size.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qGreen(row[x]) >= 128) ink.Pixels.emplace_back(x - margin, y - margin);
        }
    }
    return ink;
}

void StampInk(QImage& image, const LabelInk& ink, QPoint topLeft, QRgb colour) {
    const int w = image.width();
    const int h = image.height();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
    for (const QPoint& p : ink.Pixels) {
        const int x = topLeft.x() + p.x();
        const int y = topLeft.y() + p.y();
        if (x >= 0 && y >= 0 && x < w && y < h) bits[y * stride + x] = colour;
    }
}

}  // namespace zn
