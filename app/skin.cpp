#include "app/skin.h"

#include <QImageReader>
#include <QPainter>
#include <vector>

namespace zn {

QRegion RegionFromBitmap(const QImage& bitmap, std::int64_t key, int ox, int oy) {
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    if (w >= 1 && h >= 1 && key == kTopLeftKey) key = rgb.pixel(0, 0) & 0xFFFFFF;
    const auto isKey = [key](QRgb pixel) { return std::int64_t(pixel & 0xFFFFFF) == key; };

    // Each row is scanned into runs of non-key pixels. Rows with the same
    // runs are stacked into one band, so the rectangles come out as the
    // canonical banded set a region is made of, built in one pass instead of
    // one union per rectangle.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> bandRuns, rowRuns;  // [start, end) columns
    int bandTop = 0;
    const auto flushBand = [&](int bandBottom) {
        for (const auto& [start, end] : bandRuns)
            rects.emplace_back(ox + start, oy + bandTop, end - start, bandBottom - bandTop);
    };
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        rowRuns.clear();
        int x = 0;
        while (x < w) {
            while (x < w && isKey(row[x])) ++x;
            const int start = x;
            while (x < w && !isKey(row[x])) ++x;
            if (start < w) rowRuns.emplace_back(start, x);
        }
        if (rowRuns != bandRuns) {
            flushBand(y);
            bandRuns.swap(rowRuns);
            bandTop = y;
        }
    }
    flushBand(h);

    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

QImage BuiltInSkin() {
    return QImage(QStringLiteral(":/zonaria/skin.bmp")).convertToFormat(QImage::Format_RGB32);
}

QImage LoadSkinPicture(const QString& path, const QImage& builtIn) {
    QImageReader reader(path);
    const QImage loaded = reader.read();
    if (loaded.isNull()) return {};
    QImage skin = builtIn.isNull() ? QImage(kSkinWidth, kSkinHeight, QImage::Format_RGB32)
                                   : builtIn.convertToFormat(QImage::Format_RGB32);
    if (builtIn.isNull()) skin.fill(Qt::black);
    QPainter painter(&skin);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, loaded.convertToFormat(QImage::Format_RGB32));
    return skin;
}

ButtonPictures CutButtonPictures(const QImage& skin, int firstCell, int size) {
    const auto cell = [&](int k) { return skin.copy(k * kCellPitch, kStripTop, size, size); };
    return {cell(firstCell), cell(firstCell + 1), cell(firstCell + 2)};
}

}  // namespace zn
