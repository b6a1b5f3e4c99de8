#include "desktop/fittext.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QTime>

#include "core/localefmt.h"
#include "desktop/pixelfont.h"

namespace zn {
namespace {

// The clock panel's font and the widths of its time and date labels.
const QFont kPanelFont = PixelFont(QStringLiteral("Arial"), 11);
constexpr int kTimeWidth = 64;
constexpr int kDateWidth = 164;

int Advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Every long date of a year and every long time of a day, in languages with
// long names, other scripts and right-to-left text, fits the panel's labels.
// The locales are Qt's own data; none needs to be installed.
TEST(FontToFit, EveryLongDateAndTimeFitsThePanel) {
    const char* const locales[] = {"en_US", "en_GB", "de_DE", "fr_FR", "pt_BR",
                                   "fi_FI", "ru_RU", "el_GR", "ja_JP", "zh_CN",
                                   "ko_KR", "ar_EG", "he_IL", "th_TH", "ta_IN"};
    int shrunk = 0;
    for (const char* name : locales) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        const QString dateFormat = LongDateFormat(locale), timeFormat = LongTimeFormat(locale);
        for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
            const QString text = QLatin1Char(' ') + locale.toString(d, dateFormat);
            const QFont font = FontToFit(kPanelFont, text, kDateWidth);
            ASSERT_LE(Advance(font, text), kDateWidth) << text.toStdString();
            if (font != kPanelFont) ++shrunk;
        }
        for (int second = 0; second < 24 * 3600; second += 599) {
            const QString text = locale.toString(QTime(0, 0).addSecs(second), timeFormat);
            ASSERT_LE(Advance(FontToFit(kPanelFont, text, kTimeWidth), text), kTimeWidth)
                << text.toStdString();
        }
    }
    EXPECT_GT(shrunk, 0);  // the table holds dates that need it
}

TEST(FontToFit, KeepsWhatFitsAndShrinksNoMoreThanNeeded) {
    // Fits as designed: the very same font.
    const QString fits = QStringLiteral(" Friday, May 1, 2026");
    ASSERT_LE(Advance(kPanelFont, fits), kDateWidth);
    EXPECT_EQ(FontToFit(kPanelFont, fits, kDateWidth), kPanelFont);

    // A little too wide: condensed at the designed height, as wide as allowed.
    const QString over = QStringLiteral(" Wednesday, September 30, 2026");
    ASSERT_GT(Advance(kPanelFont, over), kDateWidth);  // Arial's metrics
    const QFont condensed = FontToFit(kPanelFont, over, kDateWidth);
    EXPECT_EQ(condensed.pixelSize(), 11);
    EXPECT_LT(condensed.stretch(), 100);
    EXPECT_GE(condensed.stretch(), 80);
    QFont wider = condensed;
    wider.setStretch(condensed.stretch() + 1);
    EXPECT_GT(Advance(wider, over), kDateWidth);

    // Far too wide: smaller as well, and still whole.
    const QString far = over.repeated(2);
    const QFont smaller = FontToFit(kPanelFont, far, kDateWidth);
    EXPECT_LT(smaller.pixelSize(), 11);
    EXPECT_LE(Advance(smaller, far), kDateWidth);
    EXPECT_EQ(smaller.family(), kPanelFont.family());
}

// A long date too wide for the panel gives way to the medium form, then the
// short one: every date of the year is shown whole in the designed font.
TEST(FirstThatFits, EveryDateFitsThePanelAsDesignedInOneOfItsForms) {
    for (const char* name : {"en_US", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        int medium = 0;
        for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
            const QStringList forms = {
                QLatin1Char(' ') + locale.toString(d, LongDateFormat(locale)),
                QLatin1Char(' ') + locale.toString(d, MediumDateFormat(locale)),
                QLatin1Char(' ') + locale.toString(d, QLocale::ShortFormat)};
            const QString shown = FirstThatFits(forms, kPanelFont, kDateWidth);
            ASSERT_LE(Advance(kPanelFont, shown), kDateWidth) << shown.toStdString();
            if (shown == forms[0]) continue;
            EXPECT_GT(Advance(kPanelFont, forms[0]), kDateWidth) << forms[0].toStdString();
            if (shown == forms[1]) ++medium;
        }
        if (QString::fromLatin1(name) == QLatin1String("en_US")) {
            EXPECT_GT(medium, 0);  // "Wednesday, September 30, 2026" among them
        }
    }
    EXPECT_EQ(
        FirstThatFits({QStringLiteral("a very long text"), QStringLiteral("xx")}, kPanelFont, 1),
        QStringLiteral("xx"));  // none fits: the last, to be condensed
}

// The twelve languages the program speaks, in their main locales, with the
// fonts the tests install: the clock panel's time, in the form the panel
// chooses, fits its label as designed at every time of the day, and the date
// in the first of its forms that fits, on every day of a year. The long time
// is kept wherever it fits; Japanese "19時57分13秒" does not, and takes the
// short form with seconds.
TEST(ClockPanelTexts, FitAsDesignedInEveryShippedLanguage) {
    struct Row {
        const char* locale;
        const char* otherTime;  // 19:57:13 as the panel shows it when not in the long form
    };
    const Row rows[] = {
        {"de_DE", nullptr}, {"fr_FR", nullptr}, {"es_ES", nullptr}, {"ja_JP", "19:57:13"},
        {"ar_EG", nullptr}, {"he_IL", nullptr}, {"it_IT", nullptr}, {"pt_BR", nullptr},
        {"ru_RU", nullptr}, {"zh_CN", nullptr}, {"pl_PL", nullptr}, {"nl_NL", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        const QLocale locale(QString::fromLatin1(row.locale));
        const QStringList formats = PanelTimeFormats(locale);
        const QString chosen = FirstTimeFormatThatFits(formats, locale, kPanelFont, kTimeWidth);
        const QTime t(19, 57, 13);
        if (row.otherTime) {
            EXPECT_EQ(locale.toString(t, chosen), QString::fromUtf8(row.otherTime));
            EXPECT_GT(Advance(kPanelFont, locale.toString(t, formats.front())), kTimeWidth);
        } else {
            EXPECT_EQ(chosen, LongTimeFormat(locale));
        }
        for (int second = 0; second < 24 * 3600; second += 97) {
            const QString text = locale.toString(QTime(0, 0).addSecs(second), chosen);
            ASSERT_LE(Advance(kPanelFont, text), kTimeWidth) << text.toStdString();
        }
        for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
            const QStringList forms = {
                QLatin1Char(' ') + locale.toString(d, LongDateFormat(locale)),
                QLatin1Char(' ') + locale.toString(d, MediumDateFormat(locale)),
                QLatin1Char(' ') + locale.toString(d, QLocale::ShortFormat)};
            const QString shown = FirstThatFits(forms, kPanelFont, kDateWidth);
            ASSERT_LE(Advance(kPanelFont, shown), kDateWidth) << shown.toStdString();
        }
    }
}

TEST(FirstTimeFormatThatFits, TheFirstThatFitsAllDayElseTheLast) {
    const QLocale c = QLocale::c();
    const QStringList formats = {QStringLiteral("'a long word' HH:mm:ss"),
                                 QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm")};
    EXPECT_EQ(FirstTimeFormatThatFits(formats, c, kPanelFont, kTimeWidth), formats[1]);
    // "H:mm:ss" is narrower before 10:00: the hours that do not fit decide.
    const int before10 = Advance(kPanelFont, QStringLiteral("9:59:59"));
    EXPECT_EQ(FirstTimeFormatThatFits({QStringLiteral("H:mm:ss"), QStringLiteral("HH:mm")}, c,
                                      kPanelFont, before10),
              QStringLiteral("HH:mm"));
    EXPECT_EQ(FirstTimeFormatThatFits(formats, c, kPanelFont, 1), formats.back());
}

}  // namespace
}  // namespace zn
