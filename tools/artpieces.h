// Pieces of artwork shared by the skin and the icon drawings.
#pragma once

#include <QImage>
#include <QPointF>

#include "tools/artwork.h"

namespace zn::tools {

// A shaded globe with the continents and a faint graticule, lit from the
// top left, painted over img (antialiased at its rim). centreLon is the
// east longitude that faces the viewer. Centre and radius here and in
// DrawClockHands are in img's own pixels, whatever its density.
void DrawGlobe(QImage& img, QPointF centre, double radius, double centreLon);

// Clock hands at ten past ten, with a shadow, over a point.
void DrawClockHands(QImage& img, QPointF centre, double radius);

// A button's picture over its background: img already holds the window
// picture behind the button; the face and icon for the state go on top. An
// img of devicePixelRatio 2 gets the same picture drawn at twice the size.
void DrawButton(QImage& img, skin::Button button, skin::ButtonState state);

}  // namespace zn::tools
