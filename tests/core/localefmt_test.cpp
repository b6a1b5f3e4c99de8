#include "core/localefmt.h"

#include <gtest/gtest.h>

#include <QDate>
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
        {"HH:mm:ss", "HH:mm"},     {"h:mm:ss AP", "h:mm AP"},
        {"HH.mm.ss.zzz", "HH.mm"}, {"H:mm:s", "H:mm"},
        {"HH:mm", "HH:mm"},        {"'s' HH:mm", "'s' HH:mm"},  // a quoted s is text, not a field
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(WithoutSeconds(QString::fromLatin1(format)), QString::fromLatin1(expected))
            << format;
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
        {"H:mm (t) 'Uhr'", "H:mm 'Uhr'"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(WithoutZone(QString::fromUtf8(format)).toStdString(), expected) << format;
    for (const char* name : {"es_ES", "fa_IR", "de_DE", "ja_JP", "ko_KR", "zh_CN", "ar_EG"}) {
        const QString format = LongTimeFormat(QLocale(QString::fromLatin1(name)));
        EXPECT_FALSE(format.contains(QLatin1Char('(')) || format.contains(QLatin1Char('t')))
            << name << ": " << format.toStdString();
    }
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
