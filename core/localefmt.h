// Date and time texts in the user's locale, for the program's date-time value:
// the long time ("tt", with seconds), the long date ("dddddd"), the short time
// ("t") and the short date and time together ("c").
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "core/datetime.h"

namespace zn {

QDateTime ToQDateTime(TDateTime t);

// The short time format of locale, in hours and minutes only: labels that are
// redrawn once a minute would show seconds that stand still. Some locales (C
// among them) carry seconds in their short format; those are dropped.
QString ShortTimeFormat(const QLocale& locale);
// format without its seconds field and the separator that leads up to it.
QString WithoutSeconds(const QString& format);
// The long time format of locale ("tt"), without the time zone that Qt's
// format may carry, and its long date format ("dddddd").
QString LongTimeFormat(const QLocale& locale);
// `format` without its time zone field, its brackets and the blanks around it.
QString WithoutZone(QString format);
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

// A counted text (tr with %n) as shown: where no translation holds it, Qt
// gives the English source, whose "(s)" becomes the plural's "s", or nothing
// for one.
QString EnglishPlural(QString shown, int n);

// The first `count` UTF-16 units of `text`, one fewer where the cut would
// fall inside a surrogate pair: a character is kept whole or left out.
QString LeftWhole(const QString& text, qsizetype count);

}  // namespace zn
