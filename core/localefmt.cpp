#include "core/localefmt.h"

#include <QLocale>
#include <QRegularExpression>

namespace zn {

namespace {

// Letters make a format's fields and quotes its literal texts; anything else
// separates them.
bool IsSeparator(QChar c) {
    return !c.isLetter() && c != QLatin1Char('\'');
}

struct Formats {
    QLocale locale = QLocale::system();
    QString longTime = LongTimeFormat(locale);
    QString shortTime = ShortTimeFormat(locale);
    QString longDate = LongDateFormat(locale);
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

QString WithoutSeconds(const QString& format) {
    // Walks the format's fields; quoted literals are kept as they are. A
    // seconds field ("s", "ss", with a fraction "zzz" after it) goes together
    // with the separator that leads up to it: "h:mm:ss AP" becomes "h:mm AP".
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end;
            continue;
        }
        if (c != QLatin1Char('s')) {
            out += c;
            ++i;
            continue;
        }
        while (i < format.size() && format[i] == QLatin1Char('s')) ++i;
        // A fraction of the second goes with it ("ss.zzz").
        qsizetype j = i;
        while (j < format.size() && IsSeparator(format[j])) ++j;
        if (j < format.size() && format[j] == QLatin1Char('z')) {
            while (j < format.size() && format[j] == QLatin1Char('z')) ++j;
            i = j;
        }
        while (!out.isEmpty() && IsSeparator(out.back())) out.chop(1);
    }
    return out.trimmed();
}

QString ShortTimeFormat(const QLocale& locale) {
    return WithoutSeconds(WithoutZone(locale.timeFormat(QLocale::ShortFormat)));
}

// Qt's long time format may carry the time zone ("t"); the clock panel shows
// the local time alone, so that part is dropped with the blanks around it,
// and with the brackets some locales put it in ("H:mm:ss (t)").
QString WithoutZone(QString format) {
    static const QRegularExpression zone(
        QStringLiteral("\\s*(\\(\\s*t+\\s*\\)|\\[\\s*t+\\s*\\]|\\bt+\\b)\\s*"));
    return format.replace(zone, QStringLiteral(" ")).trimmed();
}

QString LongTimeFormat(const QLocale& locale) {
    return WithoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString LongDateFormat(const QLocale& locale) {
    return locale.dateFormat(QLocale::LongFormat);
}

QString MediumDateFormat(const QLocale& locale) {
    return LongDateFormat(locale)
        .replace(QStringLiteral("dddd"), QStringLiteral("ddd"))
        .replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
}

QStringList PanelDateTexts(TDateTime t) {
    const Formats& f = UserFormats();
    const QDate date = ToQDate(t);
    return {f.locale.toString(date, f.longDate),
            f.locale.toString(date, MediumDateFormat(f.locale)),
            f.locale.toString(date, f.shortDate)};
}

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

QString LeftWhole(const QString& text, qsizetype count) {
    if (count >= text.size()) return text;
    if (count <= 0) return {};
    return text.left(text[count - 1].isHighSurrogate() ? count - 1 : count);
}

QString EnglishPlural(QString shown, int n) {
    return shown.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace zn
