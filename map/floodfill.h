// A seed fill for pictures of any size: iterative, span by span, with its own
// stack on the heap, so no picture can overflow the call stack.
#pragma once

#include <QImage>
#include <vector>

namespace zn {

// A run of pixels on one row, from column Left to Right inclusive.
struct PixelSpan {
    int Y;
    int Left;
    int Right;
};

// Paints fill over every pixel of image (Format_RGB32 or ARGB32) that is
// 4-connected to (x, y) through pixels whose colour is neither border nor
// fill. A seed outside the picture or on such a pixel changes nothing. Every
// painted run is appended to spans when it is given. Returns the number of
// pixels painted.
qint64 FloodFill(QImage& image, int x, int y, QRgb border, QRgb fill,
                 std::vector<PixelSpan>* spans = nullptr);

}  // namespace zn
