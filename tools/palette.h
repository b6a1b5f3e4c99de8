// Colour reduction for the 8-bit built-in skin.
#pragma once

#include <QImage>

namespace zn::tools {

// Reduces an RGB picture to at most 256 colours (median cut, refined by a
// few rounds of nearest-mean), without dithering, so that equal colours
// always get the same entry: a button picture cut from the window picture's
// background stays an exact match. Entry 0 is the key colour, kept exact and
// given only to pixels of exactly that colour. Same input, same output.
QImage QuantiseWithKey(const QImage& rgb, QRgb key);

}  // namespace zn::tools
