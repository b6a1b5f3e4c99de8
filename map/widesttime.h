// The widest time text of a day in the label font, found from a few dozen of
// the day's 1440 texts rather than by formatting and shaping every one.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

namespace zn {

// A day's time texts by minute of the day, 0 (midnight) to 1439.
using DayTimeText = std::function<QString(int minuteOfDay)>;

// The text, of text(0) to text(1439), whose advance in font is the widest.
// An advance is the sum of the glyphs' own, and kerning and shaping act
// between neighbours only, which the separator between the hour's part (its
// digits and day period) and the minute's (its digits) keeps apart: each
// part adds its share whatever the other shows. So the widest hour, taken
// at one minute, and the widest minute, taken at that hour, make the widest
// text: 84 texts measured, each whole, so that kerning and shaping within a
// part count as they do in the label.
QString WidestTimeText(const QFont& font, const DayTimeText& text);

}  // namespace zn
