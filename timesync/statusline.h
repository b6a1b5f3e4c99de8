// The words of a clock update's report: its status messages, the reasons a
// failed one gives, spans of time; the status line that the settings file's
// "Log" keeps in English, and that line read back and shown in the user's
// language.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/datetime.h"

namespace zn {

// The status messages, in the words the "Log" keeps: %1 stands for the
// server, %2 for the correction in seconds.
inline constexpr const char* kServiceUpdated = QT_TRANSLATE_NOOP(
    "ClockUpdater", "Clock updated using %1 Check Date & Time settings for status report");
//: %2 is a number of seconds with two or three decimals ("3.25", "-0.500"):
//: the form of the word that goes with a decimal number.
inline constexpr const char* kServerUpdated =
    QT_TRANSLATE_NOOP("ClockUpdater", "Clock updated using %1  (Correction: %2 seconds)");
inline constexpr const char* kClockNotSet =
    QT_TRANSLATE_NOOP("ClockUpdater", "Unable to update system clock");
inline constexpr const char* kServiceFailed = QT_TRANSLATE_NOOP("ClockUpdater", "%1 failed");
inline constexpr const char* kNoServer =
    QT_TRANSLATE_NOOP("ClockUpdater", "Unable to access server %1");

// An attempt's status message: one of those texts with its server (and
// correction). The "Log" keeps the English; the user reads it translated,
// the time-service entry by the name the server list gives it, the
// correction in the user's digits and decimal sign.
struct StatusMessage {
    const char* source = "";
    std::string server = {};
    std::string correction = {};
};
std::string EnglishText(const StatusMessage& message);
QString ShownText(const StatusMessage& message);
QString ShownText(const StatusMessage& message, const QLocale& locale);

// A span of time in words, in the largest unit it holds at least one of
// (days, else hours, minutes or seconds), rounded to a whole number of that
// unit; the sign is left out. EnglishSpan for the "Log" ("1096 days",
// "1 hour"), ShownSpan in the user's language.
std::string EnglishSpan(double seconds);
QString ShownSpan(double seconds);

// The reason the status line gives in brackets ("not authorised"), as a
// sentence in the user's language for the result box ("The system asked for
// an administrator's password, and it was not given."); a reason without
// words of its own is given as it stands.
QString ShownReason(const std::string& reason);

// The correction in seconds: fixed, two decimals ("3.25", "-0.50", "127.00")
// for the Time Protocol's whole seconds; NTP's measured offset takes three.
std::string FormatCorrection(double seconds, int decimals = 2);

// The "Log" line: reportTime in the user's short date and long time (the time
// left out at exactly midnight), two blanks, the message; then, when there is
// one, two blanks and the reason in parentheses, as the correction follows a
// successful update's message.
std::string FormatStatusLine(TDateTime reportTime, const std::string& message,
                             const std::string& reason = {});

// A "Log" line read back: the report time as written, the message and the
// reason. Nothing for a line this program does not write: another message,
// a control character, no time in front.
struct StatusLineParts {
    std::string when;
    StatusMessage message;
    std::string reason;
};
std::optional<StatusLineParts> ParseStatusLine(std::string_view line);

// The "Log" line as the user reads it: in the user's language, the time and
// the correction in the locale's form (a time written under the C locale
// too); a line it cannot read, as it stands.
QString ShownStatusLine(const std::string& line);
QString ShownStatusLine(const std::string& line, const QLocale& locale);

}  // namespace zn
