// The main window's pictures cut out of a skin, and the window's outline
// made from its visible parts. No widgets: the window hands in what it shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <vector>

#include "skin/skin.h"

namespace zn {

// The six picture buttons, in the order of the skin's strip.
inline constexpr int kSkinButtonCount = 6;

struct SkinCut {
    QImage window;       // the window picture, pixel for pixel; its top-left is the key colour
    QImage windowShown;  // the same at the screen's density; null at ratio 1
    std::array<ButtonPictures, kSkinButtonCount> buttons;  // at the screen's density
};

// Cuts `skin` (with `skin2x`, its 2x drawing, or null) for a window of
// `under`'s size whose current picture is `under` (null: black), on a screen
// of `ratio` device pixels per pixel.
SkinCut CutSkin(const QImage& skin, const QImage& skin2x, const QImage& under, QSize window,
                qreal ratio);

// The window part of `skin2x` (at devicePixelRatio 2) for a window of
// `window`'s size; null when there is no 2x skin.
QImage WindowPart2x(const QImage& skin2x, QSize window);

// The colour outside the window's outline: the window picture's top-left pixel.
QRgb KeyColourOf(const QImage& window);

// One visible part of the window: an image adds its picture less the key
// colour (at twice the size when `dense` is set, for the finer edge), any
// other control its bounds.
struct ShapePart {
    QRect bounds;
    QImage picture;
    QImage dense;
};

// The window region: what lies outside the client area of `frame` (nothing,
// for a frameless window) and every part, moved by the frame's offsets.
QRegion BuildWindowShape(QRect frame, QRect client, const std::vector<ShapePart>& parts, QRgb key);

}  // namespace zn
