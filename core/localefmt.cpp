#include "core/localefmt.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace zn {

namespace {

// A format's parts: a field (a run of one of Qt's pattern letters, "AP" as
// one), a quoted literal, or the text between them. Any other letter is
// text, as Qt shows it.
struct Part {
    enum Kind { Field, Quoted, Text } kind;
    QString text;
};

bool IsFieldLetter(QChar c) {
    return QStringView(u"dMyhHmszaAt").contains(c);
}

QList<Part> SplitFormat(const QString& format) {
    QList<Part> parts;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        Part::Kind kind = Part::Text;
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            end = close < 0 ? format.size() : close + 1;
            kind = Part::Quoted;
        } else if (IsFieldLetter(c)) {
            while (end < format.size() && format[end] == c) ++end;
            // "AP", "ap": the day period is one field.
            if (c.toLower() == QLatin1Char('a') && end < format.size() &&
                format[end].toLower() == QLatin1Char('p'))
                ++end;
            kind = Part::Field;
        } else {
            while (end < format.size() && format[end] != QLatin1Char('\'') &&
                   !IsFieldLetter(format[end]))
                ++end;
        }
        parts.append({kind, format.mid(i, end - i)});
        i = end;
    }
    return parts;
}

QString JoinFormat(const QList<Part>& parts) {
    QString out;
    for (const Part& p : parts) out += p.text;
    return out.trimmed();
}

bool IsField(const QList<Part>& parts, qsizetype i, QChar letter) {
    return i >= 0 && i < parts.size() && parts[i].kind == Part::Field &&
           parts[i].text.front() == letter;
}

// The first field of `letter`; -1 when there is none.
qsizetype FindField(const QList<Part>& parts, QChar letter) {
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (IsField(parts, i, letter)) return i;
    return -1;
}

// Text without letters separates fields (":", ". "); quoted text and text
// with letters names something ("分", "'min'", "'Uhr'").
bool IsSeparator(const Part& p) {
    return p.kind == Part::Text &&
           std::none_of(p.text.begin(), p.text.end(), [](QChar c) { return c.isLetter(); });
}
bool IsBlank(const Part& p) {
    return p.kind == Part::Text && p.text.trimmed().isEmpty();
}
bool IsWord(const Part& p) {
    return !IsSeparator(p) && p.kind != Part::Field;
}

// The part after i, past blanks; parts.size() when there is none.
qsizetype NextPastBlanks(const QList<Part>& parts, qsizetype i) {
    ++i;
    if (i < parts.size() && IsBlank(parts[i])) ++i;
    return i;
}

// Whether the field at i is labelled by a word after it ("mm分", "mm 'min'").
bool LabelledField(const QList<Part>& parts, qsizetype i) {
    const qsizetype next = NextPastBlanks(parts, i);
    return next < parts.size() && IsWord(parts[next]);
}

// What is left of the separator before a field taken out at the end: the
// full stop of an abbreviation stays ("'ч'. t"), a comma goes ("ss, t").
QString EndSeparator(const QString& text) {
    static const QRegularExpression kept(QStringLiteral("^\\.(?=\\s|$)"));
    return kept.match(text).hasMatch() ? QStringLiteral(".") : QString();
}

// The separators left on both sides of a field taken out, as one: brackets
// that held the field alone go with it, blanks become one, and at either end
// of the format nothing is left.
QString Rejoined(QString left, QString right, bool atStart, bool atEnd) {
    static const QString opening = QStringLiteral(u"([\uFF08\u3010"),
                         closing = QStringLiteral(u")]\uFF09\u3011");
    const QString l = QStringView(left).trimmed().toString(),
                  r = QStringView(right).trimmed().toString();
    if (!l.isEmpty() && !r.isEmpty()) {
        const qsizetype open = opening.indexOf(l.back());
        if (open >= 0 && r.front() == closing[open]) {
            left = left.left(left.lastIndexOf(l.back()));
            right = right.mid(right.indexOf(r.front()) + 1);
        }
    }
    if (atEnd) return EndSeparator(left);
    if (atStart) return {};
    if (left.trimmed() == right.trimmed()) right.clear();  // ", t, " leaves one ", "
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(left + right).replace(blanks, QStringLiteral(" "));
}

// Takes out the field at i with the separators around it (Rejoined).
void TakeOutField(QList<Part>& parts, qsizetype i) {
    qsizetype first = i, last = i;
    QString left, right;
    if (i > 0 && IsSeparator(parts[i - 1])) left = parts[--first].text;
    if (i + 1 < parts.size() && IsSeparator(parts[i + 1])) right = parts[++last].text;
    const QString joint = Rejoined(left, right, first == 0, last == parts.size() - 1);
    parts.remove(first, last - first + 1);
    if (!joint.isEmpty()) parts.insert(first, {Part::Text, joint});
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

const QLocale& FormatLocale() {
    return UserFormats().locale;
}

QString WithoutSeconds(const QString& format) {
    // A seconds field ("s", "ss", with a fraction "zzz" after it) goes with
    // the separator that leads up to it ("h:mm:ss AP" becomes "h:mm AP"), and
    // with its word where the minutes have one too ("H時mm分ss秒", "m분 s초").
    QList<Part> parts = SplitFormat(format);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!IsField(parts, i, QLatin1Char('s'))) continue;
        qsizetype last = i;
        if (IsField(parts, last + 1, QLatin1Char('z')))
            ++last;
        else if (last + 2 < parts.size() && IsSeparator(parts[last + 1]) &&
                 IsField(parts, last + 2, QLatin1Char('z')))
            last += 2;
        const qsizetype minutes = FindField(parts, QLatin1Char('m'));
        if (minutes >= 0 && LabelledField(parts, minutes) && LabelledField(parts, last))
            last = NextPastBlanks(parts, last);
        qsizetype first = i;
        if (first > 0 && IsSeparator(parts[first - 1])) --first;
        parts.remove(first, last - first + 1);
        i = first - 1;
    }
    return JoinFormat(parts);
}

// Qt's long time format may carry the time zone ("t"); the clock panel shows
// the local time alone, so that part is dropped with the separators around
// it, and with the brackets some locales put it in ("H:mm:ss (t)",
// "HH:mm:ss, t").
QString WithoutZone(QString format) {
    QList<Part> parts = SplitFormat(format);
    for (qsizetype i = 0; i < parts.size();) {
        if (IsField(parts, i, QLatin1Char('t')))
            TakeOutField(parts, i);
        else
            ++i;
    }
    return JoinFormat(parts);
}

QString WithDayPeriodAsAmPm(const QString& format) {
    static const QRegularExpression dayPeriod(QStringLiteral("B+"));
    QList<Part> parts = SplitFormat(format);
    for (Part& p : parts)
        if (p.kind == Part::Text) p.text.replace(dayPeriod, QStringLiteral("AP"));
    return JoinFormat(parts);
}

QString TimeFormatOf(const QLocale& locale, QLocale::FormatType type) {
    return WithDayPeriodAsAmPm(WithoutZone(locale.timeFormat(type)));
}

QString ShortTimeFormat(const QLocale& locale) {
    return WithoutSeconds(TimeFormatOf(locale, QLocale::ShortFormat));
}

QString TimeWithSecondsFormat(const QLocale& locale) {
    QList<Part> parts = SplitFormat(TimeFormatOf(locale, QLocale::ShortFormat));
    if (FindField(parts, QLatin1Char('s')) >= 0) return JoinFormat(parts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!IsField(parts, i, QLatin1Char('m'))) continue;
        // Only a plain separator ("H:mm", "H.mm") is repeated before the
        // seconds; "HH 'h' mm" has no such form.
        if (!IsSeparator(parts[i - 1]) || IsBlank(parts[i - 1])) return {};
        const Part separator = parts[i - 1];
        parts.insert(i + 1, {Part::Field, QStringLiteral("ss")});
        parts.insert(i + 1, separator);
        return JoinFormat(parts);
    }
    return {};
}

QStringList PanelTimeFormats(const QLocale& locale) {
    QStringList formats = {LongTimeFormat(locale)};
    const QString withSeconds = TimeWithSecondsFormat(locale);
    if (!withSeconds.isEmpty() && withSeconds != formats.front()) formats << withSeconds;
    return formats;
}

QString LongTimeFormat(const QLocale& locale) {
    return TimeFormatOf(locale, QLocale::LongFormat);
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

QString FormatTime(TDateTime t, const QString& format) {
    return FormatLocale().toString(ToQTime(t), format);
}

QString FormatDateTimeShort(TDateTime t, const QLocale& locale, bool withTime) {
    QString text = locale.toString(ToQDate(t), locale.dateFormat(QLocale::ShortFormat));
    if (withTime) text += QLatin1Char(' ') + locale.toString(ToQTime(t), LongTimeFormat(locale));
    return text;
}

std::optional<ParsedDateTime> ParseDateTimeShort(const QString& text, const QLocale& locale) {
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const QDateTime both =
        locale.toDateTime(text, date + QLatin1Char(' ') + LongTimeFormat(locale));
    if (both.isValid()) {
        const QDate d = both.date();
        const QTime c = both.time();
        return ParsedDateTime{EncodeDate(d.year(), d.month(), d.day()) +
                                  EncodeTime(c.hour(), c.minute(), c.second(), 0),
                              true};
    }
    const QDate d = locale.toDate(text, date);
    if (!d.isValid()) return std::nullopt;
    return ParsedDateTime{EncodeDate(d.year(), d.month(), d.day()), false};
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
