// Where a window restored at a saved place is shown: a place saved on
// another monitor, at another scale or by hand may lie partly or wholly off
// every screen the window system has now.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace zn {

// The top-left corner for a window of `size` saved at `saved`, given the
// screens' available areas with the primary screen first. A window that lies
// wholly on one screen stays where it was saved. Any other is moved the
// least distance onto the screen it overlaps most (the primary one when it
// overlaps none); on a screen smaller than the window its top-left corner
// lies on the screen's. With no screens the saved place is kept.
QPoint PlaceOnScreens(QPoint saved, QSize size, const std::vector<QRect>& screens);

}  // namespace zn
