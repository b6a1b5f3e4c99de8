// The widest time text of a day, found from a few of its texts, against the
// widest of all 1440 measured one by one.
#include "map/widesttime.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QTime>
#include <algorithm>

#include "core/localefmt.h"
#include "map/mapdraw.h"

namespace zn {
namespace {

constexpr int kDayMinutes = 24 * 60;
constexpr int kHourMinutes = 60;

int WidestOfEveryMinute(const QFont& font, const DayTimeText& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int minute = 0; minute < kDayMinutes; ++minute)
        widest = std::max(widest, metrics.horizontalAdvance(text(minute)));
    return widest;
}

DayTimeText TimesIn(const QLocale& locale, const QString& format) {
    return [locale, format](int minute) {
        return locale.toString(QTime(minute / kHourMinutes, minute % kHourMinutes), format);
    };
}

// The default label font and the families the tests install.
const char* const kFamilies[] = {
    "Small Fonts",      "DejaVu Sans",       "DejaVu Sans Mono",       "DejaVu Serif",
    "Liberation Sans",  "Liberation Serif",  "Liberation Sans Narrow", "Liberation Mono",
    "Noto Sans CJK JP", "Noto Serif CJK JP",
};
constexpr int kPoints[] = {5, 7, 9, 12, 20};

class WidestTimeInLocale : public ::testing::TestWithParam<const char*> {};

// Every shipped language's locale, in its own short time format and in 12-
// and 24-hour ones, in every label font at several sizes and styles.
TEST_P(WidestTimeInLocale, IsTheWidestOfEveryMinute) {
    for (const char* family : kFamilies) {
        const QString name = QString::fromLatin1(family);
        if (name != QLatin1String("Small Fonts") && QFontInfo(QFont(name)).family() != name)
            GTEST_SKIP() << family << " is not installed (./dev.sh test installs it)";
    }
    const QLocale locale(QString::fromLatin1(GetParam()));
    QStringList formats = {ShortTimeFormat(locale), QStringLiteral("h:mm AP"),
                           QStringLiteral("AP h:mm"), QStringLiteral("HH:mm")};
    formats.removeDuplicates();
    for (const char* family : kFamilies) {
        for (const int points : kPoints) {
            for (const int style : {0, 1, 2, 3}) {
                const QFont font =
                    MakeLabelFont(QString::fromLatin1(family), points, style & 1, style & 2, false);
                for (const QString& format : formats) {
                    const DayTimeText text = TimesIn(locale, format);
                    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(WidestTimeText(font, text)),
                              WidestOfEveryMinute(font, text))
                        << family << " " << points << " pt, style " << style << ", "
                        << format.toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, WidestTimeInLocale,
                         ::testing::Values("de_DE", "fr_FR", "es_ES", "ja_JP", "ar_EG", "it_IT",
                                           "pt_BR", "zh_CN", "he_IL", "ru_RU", "pl_PL", "nl_NL",
                                           "en_US", "C"),
                         [](const auto& info) { return std::string(info.param); });

// The widest hour and the widest minute each lie away from where the search
// starts: neither the first hour nor the first minute is taken for them.
TEST(WidestTimeText, CombinesTheWidestHourAndMinute) {
    const DayTimeText text = [](int minute) {
        const int hour = minute / kHourMinutes;
        return QString::fromLatin1(hour == 17  ? "WW"
                                   : hour == 0 ? "ii"
                                               : "iii") +
               QLatin1Char(':') + QString::fromLatin1(minute % kHourMinutes == 43 ? "MM" : "l");
    };
    const QFont font = MakeLabelFont(QStringLiteral("Small Fonts"), 7, false, false, false);
    EXPECT_EQ(WidestTimeText(font, text), QStringLiteral("WW:MM"));
}

}  // namespace
}  // namespace zn
