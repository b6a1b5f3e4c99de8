// Date and time texts in the user's locale, for the program's date-time value:
// the long time ("tt", with seconds), the long date ("dddddd"), the short time
// ("t") and the short date and time together ("c").
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/datetime.h"

namespace zn {

QDateTime ToQDateTime(TDateTime t);

// The short time format of locale, in hours and minutes only: labels that are
// redrawn once a minute would show seconds that stand still. Some locales (C
// among them) carry seconds in their short format; those are dropped.
QString ShortTimeFormat(const QLocale& locale);
// format without its seconds field, the separator that leads up to it, and
// its word where the minutes have one too ("H時mm分ss秒" becomes "H時mm分").
QString WithoutSeconds(const QString& format);
// The long time format of locale ("tt"), without the time zone that Qt's
// format may carry, and its long date format ("dddddd").
QString LongTimeFormat(const QLocale& locale);
// `format` without its time zone field, its brackets and the separators
// around it: nothing is left of it, whatever side the locale puts it on.
QString WithoutZone(QString format);
// `format` with the day period Qt does not know ("B", Taiwan's "Bh:mm")
// written as AM/PM ("AP"): Qt would show the letter itself.
QString WithDayPeriodAsAmPm(const QString& format);
// locale's time format of the given length as the program uses it: without
// the zone, every field one Qt knows.
QString TimeFormatOf(const QLocale& locale, QLocale::FormatType type);
// The short time format of locale with seconds ("H:mm" becomes "H:mm:ss");
// empty where the short form has no plain separator to repeat ("HH 'h' mm").
QString TimeWithSecondsFormat(const QLocale& locale);
// The time formats the clock panel may show, longest first: the long one,
// then the short one with seconds where there is one.
QStringList PanelTimeFormats(const QLocale& locale);
QString LongDateFormat(const QLocale& locale);
// The long date format with the names of day and month in their short forms
// ("ddd", "MMM"): the medium form between the long and the short one, which
// the locale data does not give.
QString MediumDateFormat(const QLocale& locale);
// The date as the clock panel may show it, longest first: the long, medium
// and short forms of the user's locale.
QStringList PanelDateTexts(TDateTime t);

QString FormatLongTime(TDateTime t);
QString FormatLongDate(TDateTime t);
QString FormatShortTime(TDateTime t);
QString FormatShortDate(TDateTime t);
QString FormatDateTimeShort(TDateTime t);
// t in the user's locale with a time format of PanelTimeFormats.
QString FormatTime(TDateTime t, const QString& format);

// The locale of all the texts above: the user's, read once.
const QLocale& FormatLocale();

// The date-time format "c" of locale: its short date, then, withTime, a
// blank and its long time.
QString FormatDateTimeShort(TDateTime t, const QLocale& locale, bool withTime);
// A text of that format read back, whole seconds; withTime tells whether it
// held the time. Nothing when text is not of that format.
struct ParsedDateTime {
    TDateTime value;
    bool withTime;
};
std::optional<ParsedDateTime> ParseDateTimeShort(const QString& text, const QLocale& locale);

// A counted text (tr with %n) as shown: where no translation holds it, Qt
// gives the English source, whose "(s)" becomes the plural's "s", or nothing
// for one.
QString EnglishPlural(QString shown, int n);

// The first `count` UTF-16 units of `text`, one fewer where the cut would
// fall inside a surrogate pair: a character is kept whole or left out.
QString LeftWhole(const QString& text, qsizetype count);

}  // namespace zn
