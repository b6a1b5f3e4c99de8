#include "timesync/statusline.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/localefmt.h"
#include "core/timeservers.h"

namespace zn {

namespace {

// The places filled in one pass: a server's name that holds "%2" stays as it is.
QString Fill(const QString& text, const QString& server, const QString& correction) {
    if (!text.contains(QLatin1String("%2")))
        return text.contains(QLatin1String("%1")) ? text.arg(server) : text;
    return text.arg(server, correction);
}

// The time-service entry by the name the server list shows.
QString ShownServer(const std::string& server) {
    if (server == kTimeServiceEntry)
        return QCoreApplication::translate("zn::TimeServers", "System time service");
    return QString::fromStdString(server);
}

// A correction as FormatCorrection writes it ("-0.50"); the integer part
// bounded, so that its digits survive the way through a double.
const QRegularExpression& CorrectionPattern() {
    static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,15}\\.(\\d{1,3})$"));
    return pattern;
}

// The correction in the locale's digits, decimal sign and minus sign, its
// digits ungrouped as the "Log" has them; one not of that form, as it stands.
QString ShownCorrection(const std::string& correction, QLocale locale) {
    const QString text = QString::fromStdString(correction);
    const QRegularExpressionMatch m = CorrectionPattern().match(text);
    if (!m.hasMatch()) return text;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString size =
        locale.toString(std::abs(text.toDouble()), 'f', static_cast<int>(m.capturedLength(1)));
    return negative ? locale.negativeSign() + size : size;
}

}  // namespace

std::string EnglishText(const StatusMessage& message) {
    return Fill(QString::fromUtf8(message.source), QString::fromStdString(message.server),
                QString::fromStdString(message.correction))
        .toStdString();
}

QString ShownText(const StatusMessage& message) {
    return ShownText(message, FormatLocale());
}

QString ShownText(const StatusMessage& message, const QLocale& locale) {
    return Fill(QCoreApplication::translate("ClockUpdater", message.source),
                ShownServer(message.server), ShownCorrection(message.correction, locale));
}

namespace {

// `source` in the user's language, counting n where it has "%n";
// `translated` tells whether a translation gave the words (untranslated, Qt
// gives the source back, its "%n" filled in).
QString Translated(const char* source, int n, bool* translated) {
    const QString shown = QCoreApplication::translate("ClockUpdater", source, nullptr, n);
    if (translated)
        *translated =
            shown != QString::fromLatin1(source).replace(QLatin1String("%n"), QString::number(n));
    return shown;
}

// The units of a span in words, largest first; the translated texts carry
// the plural forms of each language.
struct SpanUnit {
    double seconds;
    const char* one;
    const char* many;
    const char* shown;
};
constexpr SpanUnit kSpanUnits[] = {
    {kSecondsPerDay, "day", "days", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n day(s)")},
    {3600, "hour", "hours", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n hour(s)")},
    {60, "minute", "minutes", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n minute(s)")},
    {1, "second", "seconds", QT_TRANSLATE_N_NOOP("ClockUpdater", "%n second(s)")},
};

struct Span {
    const SpanUnit* unit;
    long long count;
};

Span SpanOf(double seconds) {
    const double size = std::abs(seconds);
    const SpanUnit* unit = std::find_if(std::begin(kSpanUnits), std::end(kSpanUnits) - 1,
                                        [size](const SpanUnit& u) { return size >= u.seconds; });
    return {unit, std::llround(size / unit->seconds)};
}

}  // namespace

std::string EnglishSpan(double seconds) {
    const Span span = SpanOf(seconds);
    return std::to_string(span.count) + " " + (span.count == 1 ? span.unit->one : span.unit->many);
}

QString ShownSpan(double seconds) {
    const Span span = SpanOf(seconds);
    const int n = static_cast<int>(std::min<long long>(span.count, INT_MAX));
    bool translated = false;
    const QString shown = Translated(span.unit->shown, n, &translated);
    // Untranslated, the source has its "(s)": English has its own words.
    return translated ? shown : QString::fromStdString(EnglishSpan(seconds));
}

namespace {

// The reasons the status line gives in brackets, as sentences for the
// result box; "%1" stands for the part that varies.
struct ReasonWords {
    const char* english;
    const char* shown;
    bool counted = false;  // "%1" is a whole number, shown as "%n" with its plural
};
constexpr ReasonWords kReasonWords[] = {
    {"not authorised",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The system asked for an administrator's password, and it was not given.")},
    {"no time service", QT_TRANSLATE_NOOP("ClockUpdater", "No time service answered.")},
    {"the system keeps its clock by NTP",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "The system keeps its clock right by NTP itself and lets no program set it.")},
    {"the time service did not answer",
     QT_TRANSLATE_NOOP("ClockUpdater", "The time service did not answer in time.")},
    {"the time service gave an unexpected answer",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The time service gave an answer this program does not understand.")},
    {"the answer did not come from the time service",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "An answer came from another program than the time service and was not trusted.")},
    {"the time service refused",
     QT_TRANSLATE_NOOP("ClockUpdater", "The time service refused to set the clock.")},
    {"the time service refused, exit status %1",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The time service refused to set the clock (exit status %1).")},
    {"no right to set the clock",
     QT_TRANSLATE_NOOP("ClockUpdater", "This program has no right to set the system clock.")},
    {"the system does not accept this time",
     QT_TRANSLATE_NOOP("ClockUpdater", "The system does not accept the server's time.")},
    {"this system offers no way to set the clock",
     QT_TRANSLATE_NOOP("ClockUpdater", "This system offers no way to set its clock.")},
    {"the system refused: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The system refused to set the clock: %1")},
    {"the user declined", QT_TRANSLATE_NOOP("ClockUpdater", "You chose not to set the clock.")},
    {"the server's time is %1 off; set the clock by hand",
     QT_TRANSLATE_NOOP(
         "ClockUpdater",
         "The server's time is %1 off this PC's: if it is right, set the clock by hand.")},
    {"the server asks not to be asked again: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server asks not to be asked again (%1).")},
    {"the request could not be sent",
     QT_TRANSLATE_NOOP("ClockUpdater", "The request could not be sent to the server.")},
    {"no answer within %1 s",
     QT_TRANSLATE_N_NOOP("ClockUpdater", "The server did not answer within %n second(s)."), true},
    {"the server's name is not known",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's name is not known.")},
    {"no such port", QT_TRANSLATE_NOOP("ClockUpdater", "The server's address names no such port.")},
    {"the server's time is out of range",
     QT_TRANSLATE_NOOP("ClockUpdater",
                       "The server's time is out of the range a clock can be set to.")},
    {"the server answered with kiss code %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server refused to give its time (%1).")},
    {"the server's clock is not synchronised: %1",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's own clock is not synchronised (%1).")},
    {"the answer carries no time",
     QT_TRANSLATE_NOOP("ClockUpdater", "The server's answer carries no time.")},
};

// The English span of a reason ("1096 days") in the user's language.
QString ShownEnglishSpan(const std::string& english) {
    const auto space = english.find(' ');
    if (space == std::string::npos) return QString::fromStdString(english);
    const std::string count = english.substr(0, space), unit = english.substr(space + 1);
    for (const SpanUnit& u : kSpanUnits)
        if (unit == u.one || unit == u.many)
            return ShownSpan(std::strtod(count.c_str(), nullptr) * u.seconds);
    return QString::fromStdString(english);
}

// What a reason says in a sentence of the user's language; `translated`
// tells whether a translation gave the words. Nothing for a reason without
// words of its own.
std::optional<QString> SentenceOf(const std::string& reason, bool* translated = nullptr) {
    for (const ReasonWords& words : kReasonWords) {
        const std::string_view pattern = words.english;
        const auto hole = pattern.find("%1");
        if (hole == std::string_view::npos) {
            if (reason != pattern) continue;
            return Translated(words.shown, -1, translated);
        }
        const std::string_view before = pattern.substr(0, hole), after = pattern.substr(hole + 2);
        if (reason.size() < before.size() + after.size() || !reason.starts_with(before) ||
            !reason.ends_with(after))
            continue;
        const std::string part =
            reason.substr(before.size(), reason.size() - before.size() - after.size());
        if (words.counted) {
            int n = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
            if (ec != std::errc() || end != part.data() + part.size() || n < 0) continue;
            return EnglishPlural(Translated(words.shown, n, translated), n);
        }
        const QString shown = Translated(words.shown, -1, translated);
        const bool span = before.starts_with("the server's time is");
        // One pass: a part holding "%1" stays as it is.
        return shown.arg(span ? ShownEnglishSpan(part) : QString::fromStdString(part));
    }
    return std::nullopt;
}

}  // namespace

QString ShownReason(const std::string& reason) {
    return SentenceOf(reason).value_or(QString::fromStdString(reason));
}

std::string FormatCorrection(double seconds, int decimals) {
    char buf[400];  // room for any double in fixed notation
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string FormatStatusLine(TDateTime reportTime, const std::string& message,
                             const std::string& reason) {
    // The date-time format "c": the time is left out at exactly midnight.
    const QString when = DecodeTime(reportTime) == ClockTime{0, 0, 0, 0}
                             ? FormatShortDate(reportTime)
                             : FormatDateTimeShort(reportTime);
    return when.toStdString() + "  " + message + (reason.empty() ? "" : "  (" + reason + ")");
}

namespace {

// Longer lines than any this program writes, and longer times, are not read.
constexpr std::size_t kLongestLine = 1024;
constexpr qsizetype kLongestWhen = 80;

// A line that holds any of these was not written by this program: control
// characters, line breaks, a byte that is no UTF-8, and the marks that turn
// the direction of what follows.
bool IsForeignCharacter(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return c == 0xFFFD || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    }
}

bool HasForeignCharacters(const QString& text) {
    const QList<uint> points = text.toUcs4();
    return std::any_of(points.cbegin(), points.cend(),
                       [](uint c) { return IsForeignCharacter(char32_t(c)); });
}

// A report time as some locale writes it: digits of any script, words and
// punctuation, no symbol ("<b>"), no blank at either end.
bool LooksLikeATime(const QString& when) {
    if (when.isEmpty() || when.size() > kLongestWhen || when.front().isSpace() ||
        when.back().isSpace())
        return false;
    const QList<uint> points = when.toUcs4();
    const auto isSymbol = [](uint c) {
        const QChar::Category category = QChar::category(char32_t(c));
        return category >= QChar::Symbol_Math && category <= QChar::Symbol_Other;
    };
    return std::none_of(points.cbegin(), points.cend(), isSymbol) &&
           std::any_of(points.cbegin(), points.cend(),
                       [](uint c) { return QChar::isDigit(char32_t(c)); });
}

// The words of each message in the "Log", the message they are read as, and
// whether it may carry a reason (only failures do).
struct MessageForm {
    const char* source;
    const char* english;
    bool failure;
};
constexpr MessageForm kMessageForms[] = {
    {kServiceUpdated, kServiceUpdated, false},
    // Earlier versions sent the user to a place Linux does not have.
    {kServiceUpdated, "Clock updated using %1 Check Control Panel, Date and Time for status report",
     false},
    {kServerUpdated, kServerUpdated, false},
    {kNoServer, kNoServer, true},
    {kClockNotSet, kClockNotSet, true},
    {kServiceFailed, kServiceFailed, true},
};

// The message in text, read by form: its server and correction; nothing when
// text is not of that form.
std::optional<StatusMessage> Match(const MessageForm& form, QStringView text) {
    const QString pattern = QString::fromLatin1(form.english);
    const qsizetype hole = pattern.indexOf(QLatin1String("%1"));
    if (hole < 0) return text == pattern ? std::optional(StatusMessage{form.source}) : std::nullopt;
    const QStringView before = QStringView(pattern).left(hole),
                      after = QStringView(pattern).mid(hole + 2);
    if (!text.startsWith(before)) return std::nullopt;
    QStringView server = text.mid(before.size()), correction;
    if (const qsizetype second = after.indexOf(QLatin1String("%2")); second >= 0) {
        const QStringView lead = after.left(second), tail = after.mid(second + 2);
        if (!server.endsWith(tail)) return std::nullopt;
        server.chop(tail.size());
        // The correction is the last thing before the tail: a name may hold the lead.
        const qsizetype at = server.lastIndexOf(lead);
        if (at < 0) return std::nullopt;
        correction = server.mid(at + lead.size());
        server = server.left(at);
        if (!CorrectionPattern().match(correction.toString()).hasMatch()) return std::nullopt;
    } else {
        if (!server.endsWith(after)) return std::nullopt;
        server.chop(after.size());
    }
    if (server.trimmed().isEmpty()) return std::nullopt;  // a server has a name
    return StatusMessage{form.source, server.toString().toStdString(),
                         correction.toString().toStdString()};
}

std::optional<StatusMessage> MatchAny(QStringView text, bool failuresOnly) {
    for (const MessageForm& form : kMessageForms) {
        if (failuresOnly && !form.failure) continue;
        if (std::optional<StatusMessage> message = Match(form, text)) return message;
    }
    return std::nullopt;
}

// The reason in the user's language where a translation gives its words;
// else as the "Log" has it, the words the status line always had in English.
QString ReasonInLine(const std::string& reason) {
    bool translated = false;
    const std::optional<QString> sentence = SentenceOf(reason, &translated);
    return sentence && translated ? *sentence : QString::fromStdString(reason);
}

// The report time in the locale's form. A line holds it in the form of the
// locale it was written under; only the C locale's (a session without one)
// is told apart from the others, and is shown anew.
QString ShownWhen(const QString& when, const QLocale& locale) {
    const std::optional<ParsedDateTime> c = ParseDateTimeShort(when, QLocale::c());
    return c ? FormatDateTimeShort(c->value, locale, c->withTime) : when;
}

}  // namespace

std::optional<StatusLineParts> ParseStatusLine(std::string_view line) {
    if (line.size() > kLongestLine) return std::nullopt;
    const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    if (HasForeignCharacters(text)) return std::nullopt;
    const qsizetype gap = text.indexOf(QLatin1String("  "));
    if (gap < 0) return std::nullopt;
    const QString when = text.left(gap);
    if (!LooksLikeATime(when)) return std::nullopt;
    const QStringView rest = QStringView(text).mid(gap + 2);
    // A failure's reason in brackets at the end, from the first place where
    // it may begin; else the message alone.
    if (rest.endsWith(QLatin1Char(')'))) {
        for (qsizetype at = rest.indexOf(QLatin1String("  (")); at >= 0;
             at = rest.indexOf(QLatin1String("  ("), at + 1)) {
            const QStringView reason = rest.mid(at + 3).chopped(1);
            if (reason.trimmed().isEmpty()) continue;
            if (std::optional<StatusMessage> message = MatchAny(rest.left(at), true))
                return StatusLineParts{when.toStdString(), *message,
                                       reason.toString().toStdString()};
        }
    }
    if (std::optional<StatusMessage> message = MatchAny(rest, false))
        return StatusLineParts{when.toStdString(), *message, {}};
    return std::nullopt;
}

QString ShownStatusLine(const std::string& line) {
    return ShownStatusLine(line, FormatLocale());
}

QString ShownStatusLine(const std::string& line, const QLocale& locale) {
    const std::optional<StatusLineParts> parts = ParseStatusLine(line);
    if (!parts) return QString::fromStdString(line);
    QString message = ShownText(parts->message, locale);
    if (!parts->reason.empty())
        message = QCoreApplication::translate(
                      "ClockUpdater", "%1  (%2)",
                      "the status line: a clock update's message, then why it failed")
                      .arg(message, ReasonInLine(parts->reason));
    return ShownWhen(QString::fromStdString(parts->when), locale) + QStringLiteral("  ") + message;
}

}  // namespace zn
