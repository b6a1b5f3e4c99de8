#include "core/localefmt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace zn {
namespace {

// City labels are redrawn once a minute: their time shows hours and minutes.
// The locales are Qt's own data, so the results do not depend on the
// machine's installed locales.
TEST(ShortTimeFormat, HoursAndMinutesOnly) {
    struct Case {
        QLocale locale;
        const char* expected;  // the time 14:05:09 in the short format
    };
    const Case cases[] = {
        {QLocale::c(), "14:05"},  // "HH:mm:ss" in Qt's data
        {QLocale(QLocale::German, QLocale::Germany), "14:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         nullptr},  // "2:05 PM", spacing by version
    };
    const QTime t(14, 5, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const QString format = ShortTimeFormat(c.locale);
        const QString text = c.locale.toString(t, format);
        EXPECT_FALSE(format.contains(QLatin1Char('s'))) << format.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("09"))) << text.toStdString();
        if (c.expected) {
            EXPECT_EQ(text, QString::fromLatin1(c.expected));
        } else {
            EXPECT_EQ(format, c.locale.timeFormat(QLocale::ShortFormat));  // nothing to drop
            EXPECT_TRUE(text.startsWith(QLatin1String("2:05"))) << text.toStdString();
        }
    }
}

TEST(WithoutSeconds, DropsTheFieldAndItsSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"HH:mm:ss", "HH:mm"},
        {"h:mm:ss AP", "h:mm AP"},
        {"HH.mm.ss.zzz", "HH.mm"},
        {"H:mm:s", "H:mm"},
        {"HH:mm", "HH:mm"},
        {"'s' HH:mm", "'s' HH:mm"},  // a quoted s is text, not a field
        // Where the minutes have a word, the seconds' word goes too; a word
        // for the whole time stays.
        {"H時mm分ss秒", "H時mm分"},
        {"AP h시 m분 s초", "AP h시 m분"},
        {"H 'h' mm 'min' ss 's'", "H 'h' mm 'min'"},
        {"HH.mm:ss 'h'", "HH.mm 'h'"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(WithoutSeconds(QString::fromUtf8(format)).toStdString(), expected) << format;
    }
}

// The clock panel shows the local time alone: the zone goes with its
// brackets and blanks, wherever the locale puts it ("19:56:56 ()" before).
TEST(WithoutZone, DropsTheZoneWithItsBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"H:mm:ss (t)", "H:mm:ss"},       {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},   {"t HH:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss [tttt]", "HH:mm:ss"},  {"HH:mm:ss ( t )", "HH:mm:ss"},
        {"HH 'at' mm", "HH 'at' mm"},     {"HH:mm:ss", "HH:mm:ss"},
        {"H:mm (t) 'Uhr'", "H:mm 'Uhr'"}, {"HH:mm:ss, t", "HH:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},  {"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},  // an abbreviation's
        {"'at' t HH:mm", "'at' HH:mm"},   {"HH:mm 'ut'", "HH:mm 'ut'"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(WithoutZone(QString::fromUtf8(format)).toStdString(), expected) << format;
    for (const char* name : {"es_ES", "fa_IR", "de_DE", "ja_JP", "ko_KR", "zh_CN", "ar_EG"}) {
        const QString format = LongTimeFormat(QLocale(QString::fromLatin1(name)));
        EXPECT_FALSE(format.contains(QLatin1Char('(')) || format.contains(QLatin1Char('t')))
            << name << ": " << format.toStdString();
    }
}

// Every locale Qt knows, in its long and short time formats and the forms
// made of them: nothing is left of the zone (no empty brackets, no separator
// at either end, no doubled blank), every time field is still there and
// shown, and no letter Qt cannot fill in stands in the text.
TEST(TimeFormats, EveryLocaleLeavesNoTraceOfWhatWasTakenOut) {
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 300);
    static const QRegularExpression leftovers(QStringLiteral(
        u"\\(\\s*\\)|\\[\\s*\\]|\uFF08\\s*\uFF09|  |^[\\s,;:/\\-()\\[\\]]|[\\s,;:/\\-(\\[]$"));
    // Outside quotes, only the letters of Qt's time fields.
    static const QRegularExpression unknownLetters(QStringLiteral("[^hHmsaApP\\W\\d_]"));
    const QTime t(19, 58, 46);
    int formats = 0;
    for (const QLocale& locale : all) {
        const QString hour24 = locale.toString(19), hour12 = locale.toString(7),
                      minutes = locale.toString(58), seconds = locale.toString(46);
        struct Form {
            const char* name;
            QString format;
            bool withSeconds;
        };
        const Form forms[] = {
            {"long", LongTimeFormat(locale), true},
            {"short", TimeFormatOf(locale, QLocale::ShortFormat),
             locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'))},
            {"short without seconds", ShortTimeFormat(locale), false},
            {"short with seconds", TimeWithSecondsFormat(locale), true},
        };
        for (const Form& form : forms) {
            if (form.format.isEmpty()) continue;  // no such form ("HH 'h' mm")
            ++formats;
            const QString text = locale.toString(t, form.format);
            const std::string where = locale.name().toStdString() + " " + form.name + " [" +
                                      form.format.toStdString() + "] " + text.toStdString();
            EXPECT_FALSE(leftovers.match(text).hasMatch()) << where;
            EXPECT_FALSE(leftovers.match(form.format).hasMatch()) << where;
            QString unquoted = form.format;
            unquoted.remove(QRegularExpression(QStringLiteral("'[^']*'")));
            EXPECT_FALSE(unknownLetters.match(unquoted).hasMatch()) << where;
            EXPECT_TRUE(text.contains(hour24) || text.contains(hour12)) << where;
            EXPECT_TRUE(text.contains(minutes)) << where;
            EXPECT_EQ(text.contains(seconds), form.withSeconds) << where;
        }
    }
    EXPECT_GT(formats, 3 * all.size());
}

// The short form with seconds repeats the separator of hours and minutes.
TEST(TimeWithSecondsFormat, RepeatsTheShortFormsSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP", "H:mm:ss"},   {"en_US", "h:mm:ss AP"}, {"da_DK", "HH.mm.ss"},
        {"zh_TW", "APh:mm:ss"},  // Qt's "Bh:mm": a day period Qt would show as "B"
        {"C", "HH:mm:ss"},       // it has its seconds already
        {"fr_CA", ""},           // "HH 'h' mm": no separator to repeat
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TimeWithSecondsFormat(QLocale(QString::fromLatin1(name))).toStdString(), expected)
            << name;
    EXPECT_EQ(PanelTimeFormats(QLocale(QStringLiteral("ja_JP"))),
              QStringList({QString::fromUtf8("H時mm分ss秒"), QStringLiteral("H:mm:ss")}));
    EXPECT_EQ(PanelTimeFormats(QLocale(QStringLiteral("de_DE"))),
              QStringList({QStringLiteral("HH:mm:ss")}));
}

// The date-time format "c" read back, with or without its time; a text of
// another form is none.
TEST(ParseDateTimeShort, ReadsTheFormatBack) {
    const QLocale c = QLocale::c(), de(QStringLiteral("de_DE"));
    const TDateTime day = EncodeDate(2004, 1, 2), at = day + EncodeTime(13, 5, 9, 0);
    EXPECT_EQ(FormatDateTimeShort(at, c, true), QStringLiteral("2 Jan 2004 13:05:09"));
    EXPECT_EQ(FormatDateTimeShort(at, de, true), QStringLiteral("02.01.04 13:05:09"));
    EXPECT_EQ(FormatDateTimeShort(at, de, false), QStringLiteral("02.01.04"));
    const std::optional<ParsedDateTime> both =
        ParseDateTimeShort(QStringLiteral("2 Jan 2004 13:05:09"), c);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->value, at);
    EXPECT_TRUE(both->withTime);
    const std::optional<ParsedDateTime> date = ParseDateTimeShort(QStringLiteral("2 Jan 2004"), c);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->value, day);
    EXPECT_FALSE(date->withTime);
    for (const char* other : {"02.01.04 13:05:09", "2 Jan 2004 13:05", "yesterday", ""})
        EXPECT_FALSE(ParseDateTimeShort(QString::fromLatin1(other), c)) << other;
}

// The medium form keeps the long form's order and shortens its names.
TEST(MediumDateFormat, ShortensTheNamesOfTheLongForm) {
    struct Row {
        const char* locale;
        const char* text;
    };
    const Row rows[] = {
        {"en_US", "Wed, Sep 30, 2026"},
        {"de_DE", "Mi., 30. Sept. 2026"},
        {"ja_JP", "2026年9月30日水"},
    };
    for (const Row& row : rows) {
        const QLocale locale(QString::fromLatin1(row.locale));
        EXPECT_EQ(locale.toString(QDate(2026, 9, 30), MediumDateFormat(locale)),
                  QString::fromUtf8(row.text))
            << row.locale;
    }
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// A cut keeps a character of two UTF-16 units whole or leaves it out.
TEST(LeftWhole, NeverSplitsASurrogatePair) {
    const QString clef = QString::fromUtf8("ab\U0001D11Ec");  // a, b, the pair, c: 5 units
    const std::pair<qsizetype, const char*> cases[] = {
        {-1, ""},
        {0, ""},
        {2, "ab"},
        {3, "ab"},
        {4, "ab\U0001D11E"},
        {5, "ab\U0001D11Ec"},
        {99, "ab\U0001D11Ec"},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(LeftWhole(clef, count).toStdString(), expected) << count;
}

}  // namespace
}  // namespace zn
