// Texts in labels of a fixed size, such as the clock panel's: a text too wide
// for its label is drawn condensed, then smaller, so that none of it is cut
// off, while a text that fits keeps the label's designed font.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

class QLabel;

namespace zn {

// designed itself when text fits in width pixels; otherwise the largest pixel
// size of it, condensed no further than needed (down to 80 %), that fits.
QFont FontToFit(const QFont& designed, const QString& text, int width);

// The first of texts, longest form first, that fits in width pixels in font;
// the last when none does.
QString FirstThatFits(const QStringList& texts, const QFont& font, int width);

// The first of formats (time formats, longest first) in which every time of
// the day, in locale, fits in width pixels in font; the last when none does.
// Chosen once for all times, the panel's time keeps one form all day.
QString FirstTimeFormatThatFits(const QStringList& formats, const QLocale& locale,
                                const QFont& font, int width);

// Shows text in label with FontToFit of designed for the label's width. A
// smaller size is set down so that its baseline stays where the designed
// font's would be, in line with the neighbouring labels.
void SetFittedText(QLabel* label, const QString& text, const QFont& designed);

}  // namespace zn
