#include "platform/localefmt.h"

#include <QLocale>
#include <QRegularExpression>

namespace zn {

namespace {

// Qt's long time format may carry the time zone ("t"); the clock panel shows
// the local time alone, so that part is dropped with the blanks around it.
QString WithoutZone(QString format) {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    return format.remove(zone).trimmed();
}

struct Formats {
    QLocale locale = QLocale::system();
    QString longTime = WithoutZone(locale.timeFormat(QLocale::LongFormat));
    QString shortTime = WithoutZone(locale.timeFormat(QLocale::ShortFormat));
    QString longDate = locale.dateFormat(QLocale::LongFormat);
    QString shortDate = locale.dateFormat(QLocale::ShortFormat);
};

const Formats& UserFormats() {
    static const Formats formats;
    return formats;
}

QDate ToQDate(TDateTime t) {
    const CivilDate d = DecodeDate(t);
    return QDate(d.year, d.month, d.day);
}

QTime ToQTime(TDateTime t) {
    const ClockTime c = DecodeTime(t);
    return QTime(c.hour, c.minute, c.second, c.msec);
}

}  // namespace

QDateTime ToQDateTime(TDateTime t) {
    return QDateTime(ToQDate(t), ToQTime(t));
}

QString FormatLongTime(TDateTime t) {
    const Formats& f = UserFormats();
    return f.locale.toString(ToQTime(t), f.longTime);
}

QString FormatLongDate(TDateTime t) {
    const Formats& f = UserFormats();
    return f.locale.toString(ToQDate(t), f.longDate);
}

QString FormatShortTime(TDateTime t) {
    const Formats& f = UserFormats();
    return f.locale.toString(ToQTime(t), f.shortTime);
}

QString FormatShortDate(TDateTime t) {
    const Formats& f = UserFormats();
    return f.locale.toString(ToQDate(t), f.shortDate);
}

QString FormatDateTimeShort(TDateTime t) {
    return FormatShortDate(t) + QLatin1Char(' ') + FormatLongTime(t);
}

}  // namespace zn
