// The marker in the map's corner while the map shows another moment than
// now: which moment, and how far from now ("Fri 16:15, in 3 h 15 min").
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/datetime.h"

class QPainter;

namespace zn {

// "3 h 15 min", "2 d 5 h", "45 min": a span of whole minutes, its sign dropped.
QString ShiftSpanText(int minutes);
// The marker's text for the PC's local date-time `pcLocal` of the shown
// moment, `shiftMinutes` from now (later positive).
QString MomentMarkerText(TDateTime pcLocal, int shiftMinutes);

// `font`, or a smaller size of it where the text would not fit a map `width`
// pixels wide: the marker is never wider than the map, and its text never
// cut where a smaller size shows it whole (down to 6 pixels).
QFont MomentMarkerFont(const QString& text, const QFont& font, int width);

// Where the marker lies on a map of `map` pixels: the top-left corner, with
// room for text in font.
QRect MomentMarkerRect(const QString& text, const QFont& font, QSize map);

// The marker as the clock panel is drawn: its text in the panel's cyan on
// black, framed, opaque, so that it reads alike over land, sea and ice.
void DrawMomentMarker(QPainter& painter, const QString& text, const QFont& font, const QRect& rect);

}  // namespace zn
