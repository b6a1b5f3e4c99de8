// Date and time texts in the user's locale, for the program's date-time value:
// the long time ("tt", with seconds), the long date ("dddddd"), the short time
// ("t") and the short date and time together ("c").
#pragma once

#include <QDateTime>
#include <QString>

#include "platform/datetime.h"

namespace zn {

QDateTime ToQDateTime(TDateTime t);

QString FormatLongTime(TDateTime t);
QString FormatLongDate(TDateTime t);
QString FormatShortTime(TDateTime t);
QString FormatShortDate(TDateTime t);
QString FormatDateTimeShort(TDateTime t);

}  // namespace zn
