#include "skin/windowparts.h"

#include <QPainter>

namespace zn {

namespace {

struct Cell {
    int firstCell;
    int size;
};
// btnMinimize, btnClose, ibSetClock, ibShowCal, ibSettings, ibHelp.
constexpr std::array<Cell, kSkinButtonCount> kButtonCells{{
    {0, kSmallButtonSize},
    {3, kSmallButtonSize},
    {6, kLargeButtonSize},
    {9, kLargeButtonSize},
    {12, kLargeButtonSize},
    {15, kLargeButtonSize},
}};

}  // namespace

SkinCut CutSkin(const QImage& skin, const QImage& skin2x, const QImage& under, QSize window,
                qreal ratio) {
    SkinCut cut;
    cut.window = under.isNull() ? QImage(window, QImage::Format_RGB32) : under;
    if (under.isNull()) cut.window.fill(Qt::black);
    if (!skin.isNull()) {
        QPainter painter(&cut.window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), skin, QRect(0, 0, cut.window.width(), cut.window.height()));
    }
    const bool dense = ratio != 1.0 && !skin2x.isNull();
    // On a denser screen the window shows the 2x drawing of the built-in
    // skin, or the 1x picture smoothly scaled; its key colour is the 1x one.
    if (ratio != 1.0)
        cut.windowShown =
            PictureAtRatio(cut.window, dense ? WindowPart2x(skin2x, window) : QImage(), ratio,
                           cut.window.pixel(0, 0));
    for (std::size_t i = 0; i < kButtonCells.size(); ++i) {
        const Cell& cell = kButtonCells[i];
        const ButtonPictures pics = CutButtonPictures(skin, cell.firstCell, cell.size);
        ButtonPictures densePics;
        if (dense) densePics = CutButtonPictures(skin2x, cell.firstCell, cell.size);
        cut.buttons[i] = {PictureAtRatio(pics.idle, densePics.idle, ratio),
                          PictureAtRatio(pics.up, densePics.up, ratio),
                          PictureAtRatio(pics.down, densePics.down, ratio)};
    }
    return cut;
}

QImage WindowPart2x(const QImage& skin2x, QSize window) {
    if (skin2x.isNull()) return {};
    const QSize size = window * 2;
    QImage part;
    if (size.width() == skin2x.width() && size.height() <= skin2x.height()) {
        // The window is the skin's top rows: the part shares the skin's
        // pixels (1.5 MB on a dense screen, asked for more than once at
        // start-up) and holds the skin alive; a write to it copies.
        part = QImage(
            skin2x.constBits(), size.width(), size.height(), skin2x.bytesPerLine(), skin2x.format(),
            [](void* held) { delete static_cast<QImage*>(held); }, new QImage(skin2x));
    } else {
        part = skin2x.copy(QRect(QPoint(0, 0), size));
    }
    part.setDevicePixelRatio(2);
    return part;
}

QRgb KeyColourOf(const QImage& window) {
    return window.isNull() ? 0 : window.pixel(0, 0);
}

QRegion BuildWindowShape(QRect frame, QRect client, const std::vector<ShapePart>& parts, QRgb key) {
    const int fx = (frame.width() - client.width()) / 2;
    const int fy = frame.height() - client.height() - fx;
    QRegion region = QRegion(0, 0, frame.width(), frame.height()) -
                     QRegion(fx, fy, client.width(), client.height());
    for (const ShapePart& part : parts) {
        const int ox = fx + part.bounds.x(), oy = fy + part.bounds.y();
        if (!part.picture.isNull() && !part.dense.isNull())
            region += RegionFromDenseBitmap(part.dense, key, ox, oy);
        else if (!part.picture.isNull())
            region += RegionFromBitmap(part.picture, key & 0xFFFFFF, ox, oy);
        else
            region += part.bounds.translated(fx, fy);
    }
    return region;
}

}  // namespace zn
