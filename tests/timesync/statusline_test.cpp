#include "timesync/statusline.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <map>

#include "core/localefmt.h"
#include "fakeserver.h"

namespace zn {
namespace {

// A few of the status line's texts in German, as a translation gives them;
// counted texts in their two German forms.
class German : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        static const std::map<std::string, const char*> words = {
            {"ClockUpdater/Clock updated using %1 Check Date & Time settings for status report",
             "Uhr mit %1 gestellt, Bericht in den Einstellungen für Datum und Uhrzeit"},
            {"ClockUpdater/Clock updated using %1  (Correction: %2 seconds)",
             "Uhr mit %1 gestellt  (Korrektur: %2 Sekunden)"},
            {"ClockUpdater/Unable to update system clock", "Systemuhr nicht gestellt"},
            {"ClockUpdater/%1 failed", "%1 fehlgeschlagen"},
            {"ClockUpdater/Unable to access server %1", "Server %1 nicht erreichbar"},
            {"ClockUpdater/%1  (%2)", "%1 – %2"},
            {"ClockUpdater/No time service answered.", "Kein Zeitdienst hat geantwortet."},
            {"zn::TimeServers/System time service", "Zeitdienst des Systems"},
        };
        const std::string key = std::string(context) + "/" + source;
        if (key == "ClockUpdater/The server did not answer within %n second(s).")
            return n == 1 ? QStringLiteral("Keine Antwort binnen %n Sekunde.")
                          : QStringLiteral("Keine Antwort binnen %n Sekunden.");
        const auto found = words.find(key);
        return found == words.end() ? QString() : QString::fromUtf8(found->second);
    }
};

// The line the "Log" keeps, read back and shown in German, with the German
// locale's digits and decimal comma; French and Spanish decimals too. A line
// written under the C locale shows its time anew; a reason without a
// translation stays in the words of the line.
TEST(ShownStatusLine, EachMessageInTheUsersLanguage) {
    test::EnsureQtApp();
    German german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    struct Case {
        const char* locale;
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"de_DE", "31.12.26 20:01:19  Unable to update system clock  (no time service)",
         "31.12.26 20:01:19  Systemuhr nicht gestellt – Kein Zeitdienst hat geantwortet."},
        {"de_DE", "31.12.26 20:01:19  Unable to update system clock",
         "31.12.26 20:01:19  Systemuhr nicht gestellt"},
        {"de_DE", "31.12.26 20:01:19  Clock updated using time.example  (Correction: 3.25 seconds)",
         "31.12.26 20:01:19  Uhr mit time.example gestellt  (Korrektur: 3,25 Sekunden)"},
        {"fr_FR", "31/12/2026 20:01:19  Clock updated using x%2.org  (Correction: -0.500 seconds)",
         "31/12/2026 20:01:19  Uhr mit x%2.org gestellt  (Korrektur: -0,500 Sekunden)"},
        {"es_ES",
         "31/12/26 20:01:19  Clock updated using a  b  (Correction: 1.00 seconds)  (Correction: "
         "127.00 seconds)",
         "31/12/26 20:01:19  Uhr mit a  b  (Correction: 1.00 seconds) gestellt  (Korrektur: "
         "127,00 Sekunden)"},
        {"de_DE",
         "31.12.26 20:01:19  Clock updated using Windows Time Service Check Date & Time settings "
         "for status report",
         "31.12.26 20:01:19  Uhr mit Zeitdienst des Systems gestellt, Bericht in den "
         "Einstellungen für Datum und Uhrzeit"},
        // An earlier version's words for the same message.
        {"de_DE",
         "31.12.26 20:01:19  Clock updated using Windows Time Service Check Control Panel, Date "
         "and Time for status report",
         "31.12.26 20:01:19  Uhr mit Zeitdienst des Systems gestellt, Bericht in den "
         "Einstellungen für Datum und Uhrzeit"},
        {"de_DE", "31.12.26 20:01:19  Windows Time Service failed",
         "31.12.26 20:01:19  Zeitdienst des Systems fehlgeschlagen"},
        {"de_DE", "31.12.26 20:01:19  Unable to access server 127.0.0.99",
         "31.12.26 20:01:19  Server 127.0.0.99 nicht erreichbar"},
        {"de_DE", "31.12.26 20:01:19  Unable to access server 127.0.0.99  (no answer within 4 s)",
         "31.12.26 20:01:19  Server 127.0.0.99 nicht erreichbar – Keine Antwort binnen 4 "
         "Sekunden."},
        {"de_DE", "31.12.26 20:01:19  Unable to access server 127.0.0.99  (no answer within 1 s)",
         "31.12.26 20:01:19  Server 127.0.0.99 nicht erreichbar – Keine Antwort binnen 1 "
         "Sekunde."},
        {"de_DE", "31.12.26 20:01:19  Unable to access server ntp:x  (no such port)",
         "31.12.26 20:01:19  Server ntp:x nicht erreichbar – no such port"},
        {"de_DE", "31.12.26 20:01:19  Unable to update system clock  (a reason of a later version)",
         "31.12.26 20:01:19  Systemuhr nicht gestellt – a reason of a later version"},
        // At midnight the time is left out.
        {"de_DE", "31.12.26  Unable to update system clock", "31.12.26  Systemuhr nicht gestellt"},
        {"de_DE", "2 Jan 2004 13:05:09  Unable to update system clock",
         "02.01.04 13:05:09  Systemuhr nicht gestellt"},
        {"de_DE", "2 Jan 2004  Unable to update system clock",
         "02.01.04  Systemuhr nicht gestellt"},
        // Another locale's time is not told apart: it stays as written.
        {"de_DE", "12/31/26 8:01:19 PM  Unable to update system clock",
         "12/31/26 8:01:19 PM  Systemuhr nicht gestellt"},
        {"ar_EG",
         "٣١‏/١٢‏/٢٠٢٦ ٨:٠١:١٩ م  Clock updated using t  (Correction: 3.25 "
         "seconds)",
         "٣١‏/١٢‏/٢٠٢٦ ٨:٠١:١٩ م  Uhr mit t gestellt  (Korrektur: ٣٫٢٥ "
         "Sekunden)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ShownStatusLine(c.line, QLocale(QString::fromLatin1(c.locale))).toStdString(),
                  c.shown);
    }
    QCoreApplication::removeTranslator(&german);
}

// A line the program did not write is shown as it stands: hand-edited, from
// another program, hostile.
TEST(ShownStatusLine, ALineOfAnotherKindAsItStands) {
    test::EnsureQtApp();
    German german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const std::string lines[] = {
        "",
        "Unable to update system clock",
        "  Unable to update system clock",
        "yesterday  Unable to update system clock",
        "31.12.26 20:01:19 Unable to update system clock",
        "31.12.26 20:01:19   Unable to update system clock",
        "31.12.26 20:01:19  Unable to update system clock ",
        "31.12.26 20:01:19  unable to update system clock",
        "31.12.26 20:01:19  Something else happened",
        "31.12.26 20:01:19  Unable to access server ",
        "31.12.26 20:01:19   failed",
        "31.12.26 20:01:19  Unable to update system clock  ()",
        "31.12.26 20:01:19  Clock updated using x  (Correction: 1e5 seconds)",
        "31.12.26 20:01:19  Clock updated using x  (Correction: 3,25 seconds)",
        "31.12.26 20:01:19  Clock updated using x  (Correction: 1234567890123456.00 seconds)",
        "31.12.26 20:01:19  Clock updated using x  (Correction: 3.25 seconds)  (why)",
        "<b>31.12.26 20:01:19</b>  Unable to update system clock",
        "31.12.26 20:01:19  Unable to update system clock\n<b>fake</b>",
        "31.12.26 20:01:19  Unable to access server \x1b[31mred",
        "31.12.26 20:01:19  Unable to access server \xff\xfe",
        "31.12.26 20:01:19  Unable to access server \u202Egro.elpmaxe",
        "31.12.26 20:01:19  Unable to access server a\u2028b",
        "31.12.26 20:01:19  Unable to access server " + std::string(2000, 'x'),
        std::string(90, '1') + "  Unable to update system clock",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 80));
        EXPECT_FALSE(ParseStatusLine(line));
        EXPECT_EQ(ShownStatusLine(line, QLocale(QStringLiteral("de_DE"))),
                  QString::fromStdString(line));
    }
    QCoreApplication::removeTranslator(&german);
}

// The parts of a line, whatever the server's name holds.
TEST(ParseStatusLine, GivesTheTimeMessageAndReason) {
    struct Case {
        const char* line;
        const char* when;
        const char* source;
        const char* server;
        const char* correction;
        const char* reason;
    };
    const Case cases[] = {
        {"2 Jan 2004 13:05:09  Unable to access server a  (b)  (c)", "2 Jan 2004 13:05:09",
         kNoServer, "a", "", "b)  (c"},
        {"x1  Clock updated using %1%2  (Correction: -0.50 seconds)", "x1", kServerUpdated, "%1%2",
         "-0.50", ""},
        {"x1  failed failed", "x1", kServiceFailed, "failed", "", ""},
        {"x1  Unable to update system clock  (the server's time is 1096 days off; set the clock "
         "by hand)",
         "x1", kClockNotSet, "", "", "the server's time is 1096 days off; set the clock by hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<StatusLineParts> parts = ParseStatusLine(c.line);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->when, c.when);
        EXPECT_STREQ(parts->message.source, c.source);
        EXPECT_EQ(parts->message.server, c.server);
        EXPECT_EQ(parts->message.correction, c.correction);
        EXPECT_EQ(parts->reason, c.reason);
    }
}

// Every locale Qt knows: the line as the program writes it there is read
// back, and without a translation it is shown as written.
TEST(ShownStatusLine, EveryLocalesLineIsReadBack) {
    test::EnsureQtApp();
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const TDateTime at = EncodeDate(2026, 12, 31) + EncodeTime(20, 1, 19, 0);
    const StatusMessage message{kNoServer, "time.example"};
    for (const QLocale& locale : all) {
        for (const bool withTime : {true, false}) {
            const std::string when = FormatDateTimeShort(at, locale, withTime).toStdString();
            const std::string line = when + "  " + EnglishText(message) + "  (no such port)";
            SCOPED_TRACE(locale.name().toStdString() + ": " + line);
            const std::optional<StatusLineParts> parts = ParseStatusLine(line);
            ASSERT_TRUE(parts);
            EXPECT_EQ(parts->when, when);
            EXPECT_EQ(parts->reason, "no such port");
            EXPECT_EQ(ShownStatusLine(line, locale).toStdString(), line);
        }
    }
}

}  // namespace
}  // namespace zn
