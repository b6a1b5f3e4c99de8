// The calendar window on the offscreen platform: its designed controls, the
// year from the clock, the arrows and their bounds, the drawn grid and the
// names in the user's language.
#include <QtTest>

#include "core/localefmt.h"
#include "dialogs/uCalendar.h"

using namespace zn;

namespace {

// An owner with a font face of its own, as the main window has.
QWidget* MakeOwner() {
    auto* owner = new QWidget;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(12);
    owner->setFont(font);
    return owner;
}

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 100;
}

// Whether any pixel in the rectangle is dark.
bool HasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image.pixel(x, y))) return true;
    return false;
}

}  // namespace

class CalendarWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> owner_;
    TDateTime now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 0, 0);

    std::unique_ptr<TznCalendar> Open() {
        return std::make_unique<TznCalendar>(owner_.get(), [this] { return now_; });
    }

private slots:
    void init() {
        owner_.reset(MakeOwner());
        now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 0, 0);
    }
    void cleanup() { owner_.reset(); }

    void windowAndControlsAsDesigned() {
        auto c = Open();
        QCOMPARE(c->windowTitle(), QString("Zonaria - Calendar"));
        QCOMPARE(c->size(), QSize(576, 405));
        QCOMPARE(c->minimumSize(), c->maximumSize());
        QCOMPARE(c->lbYear->geometry(), QRect(240, 0, 110, 32));
        QCOMPARE(c->lbYear->font().family(), QString("Arial"));
        QCOMPARE(c->lbYear->font().pixelSize(), 27);
        QVERIFY(c->lbYear->font().bold());
        QCOMPARE(c->LeftBtn->geometry(), QRect(208, 0, 32, 32));
        QCOMPARE(c->RightBtn->geometry(), QRect(352, 0, 32, 32));
        const int lefts[] = {8, 152, 296, 440}, tops[] = {32, 152, 272};
        for (int m = 1; m <= 12; ++m) {
            QLabel* label = c->MonthLabels[m - 1];
            QCOMPARE(label->objectName(), QString("Label%1").arg(m));
            QCOMPARE(label->geometry(), QRect(lefts[(m - 1) % 4], tops[(m - 1) / 4], 137, 16));
            QCOMPARE(label->font().family(), owner_->font().family());
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->font().bold());
        }
        // The form takes the owner's face at its own size.
        QCOMPARE(c->font().family(), owner_->font().family());
        QCOMPARE(c->font().pixelSize(), 11);
        QVERIFY(!c->font().bold());
        // Centred on the screen.
        const QRect screen = c->screen()->geometry();
        QCOMPARE(c->pos(), QPoint((screen.width() - 576) / 2, (screen.height() - 405) / 2));
    }

    void layoutFollowsTheMonthLabels() {
        auto c = Open();
        QCOMPARE(c->Layout(), (CalendarLayout{8, 48, 144, 120, 18, 15}));
        // A scaled form: the grid is worked out from where the labels stand.
        c->MonthLabels[1]->move(8 + 160, 32);
        c->MonthLabels[4]->move(8, 32 + 136);
        QCOMPARE(c->Layout(), (CalendarLayout{8, 48, 160, 136, 20, 17}));
    }

    void yearComesFromTheClockWithinTheCalendarsYears_data() {
        QTest::addColumn<double>("now");
        QTest::addColumn<int>("year");
        QTest::newRow("today") << EncodeDate(2026, 12, 16) << 2026;
        QTest::newRow("last millisecond of the year")
            << EncodeDate(2027, 1, 1) - 1.0 / 86400000 << 2026;
        QTest::newRow("beyond 9999") << EncodeDate(12000, 6, 1) << 9999;
        QTest::newRow("before year 1") << EncodeDate(-5, 6, 1) << 1;
    }
    void yearComesFromTheClockWithinTheCalendarsYears() {
        QFETCH(double, now);
        QFETCH(int, year);
        now_ = now;
        auto c = Open();
        QCOMPARE(int{c->ShownYear}, year);
    }

    void paintShowsYearMonthsAndHeaders() {
        auto c = Open();
        c->grab();
        QCOMPARE(c->lbYear->text(), QString("2026"));
        QCOMPARE(c->MonthLabels[0]->text(), QString("January"));
        QCOMPARE(c->MonthLabels[11]->text(), QString("December"));
        QCOMPARE(WeekdayHeaders(), QStringList({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
    }

    // Headers tell the seven days apart: two characters of the short names
    // where that is enough, else the narrow names, else the short names.
    void weekdayHeadersAreAllDifferent_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("en_US") << "en_US" << QStringList{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        QTest::newRow("de_DE") << "de_DE" << QStringList{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        QTest::newRow("ja_JP") << "ja_JP" << QStringList{"日", "月", "火", "水", "木", "金", "土"};
        QTest::newRow("zh_CN") << "zh_CN" << QStringList{"周日", "周一", "周二", "周三",
                                                         "周四", "周五", "周六"};
        // Every Arabic short name begins with the article "ال".
        QTest::newRow("ar_EG") << "ar_EG" << QStringList{"ح", "ن", "ث", "ر", "خ", "ج", "س"};
        // Six Hebrew short names begin with "יום" (day).
        QTest::newRow("he_IL") << "he_IL" << QStringList{"א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "ש׳"};
        // Neither two characters (do, se, te, qu, qu, se, sá) nor the narrow
        // names (D, S, T, Q, Q, S, S) are all different.
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"dom.", "seg.", "ter.", "qua.",
                                                         "qui.", "sex.", "sáb."};
    }
    void weekdayHeadersAreAllDifferent() {
        QFETCH(QString, locale);
        QFETCH(QStringList, headers);
        const QStringList shown = WeekdayHeaders(QLocale(locale));
        QCOMPARE(shown, headers);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 7);
    }

    // Two characters as a reader counts them: a vowel sign stays with its
    // letter (Hindi "रवि", Sunday, is two letters but three code units).
    void weekdayHeadersKeepLettersWhole() {
        const QLocale hindi("hi_IN");
        const QStringList headers = WeekdayHeaders(hindi);
        QCOMPARE(headers.first(), QString("रवि"));
        for (int i = 0; i < 7; ++i) {
            const QString name = hindi.standaloneDayName(i == 0 ? 7 : i, QLocale::ShortFormat);
            QVERIFY2(name.startsWith(headers[i]), qPrintable(name));
            // Never cut just before a mark that belongs to the last letter.
            const QChar next = headers[i].size() < name.size() ? name[headers[i].size()] : QChar();
            QVERIFY2(!next.isMark(), qPrintable(headers[i] + " of " + name));
        }
    }

    void arrowsStepTheYearAndComeBack() {
        auto c = Open();
        QTest::mouseClick(c->LeftBtn, Qt::LeftButton);
        QCOMPARE(int{c->ShownYear}, 2025);
        c->grab();
        QCOMPARE(c->lbYear->text(), QString("2025"));
        QTest::mouseClick(c->RightBtn, Qt::LeftButton);
        QCOMPARE(int{c->ShownYear}, 2026);
        c->grab();
        QCOMPARE(c->lbYear->text(), QString("2026"));
    }

    void arrowsStopAtYears1And9999() {
        auto c = Open();
        for (int i = 0; i < 3000; ++i) c->LeftBtn->click();
        QCOMPARE(int{c->ShownYear}, 1);
        c->grab();
        QCOMPARE(c->lbYear->text(), QString("1"));
        for (int i = 0; i < 10000; ++i) c->RightBtn->click();
        QCOMPARE(int{c->ShownYear}, 9999);
        c->grab();
        QCOMPARE(c->lbYear->text(), QString("9999"));
        // A thousand more clicks either way at each end change nothing.
        for (int i = 0; i < 1000; ++i) c->RightBtn->click();
        QCOMPARE(int{c->ShownYear}, 9999);
        c->LeftBtn->click();
        QCOMPARE(int{c->ShownYear}, 9998);
    }

    // The chosen day: today's at first, moved by the keys on the days (the
    // year follows it, and it the arrows), marked while the days have the
    // focus; Enter and a double click ask for it.
    void aDayIsChosenByKeysOrMouse() {
        auto c = Open();
        QCOMPARE(c->SelectedDay, (CivilDate{2026, 12, 16}));
        QList<QDate> chosen;
        connect(c.get(), &TznCalendar::dayChosen, c.get(), [&](QDate d) { chosen << d; });
        c->show();
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.get()));
        c->DayGrid->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
            QTest::keyClick(c->DayGrid, key);
        QCOMPARE(c->SelectedDay, (CivilDate{2027, 1, 1}));
        QCOMPARE(int{c->ShownYear}, 2027);
        QCOMPARE(c->DayGrid->accessibleName(), FormatLongDate(EncodeDate(2027, 1, 1)));
        QTest::keyClick(c->DayGrid, Qt::Key_PageUp);
        QTest::keyClick(c->DayGrid, Qt::Key_Up);
        QCOMPARE(c->SelectedDay, (CivilDate{2025, 12, 25}));
        QTest::keyClick(c->DayGrid, Qt::Key_Return);
        QCOMPARE(chosen, QList<QDate>{QDate(2025, 12, 25)});

        const CalendarLayout l = c->Layout();
        const TextSpot christmas = MonthDaySpots(l, 2025, 12).days[24];
        const QImage shot = c->grab().toImage();
        QCOMPARE(shot.pixelColor(christmas.x - l.CW / 2 + 1, christmas.y + 1),
                 c->palette().color(QPalette::Highlight));

        const TextSpot march14 = MonthDaySpots(l, 2025, 3).days[13];
        QTest::mouseDClick(c->DayGrid, Qt::LeftButton, {},
                           c->DayGrid->mapFrom(c.get(), QPoint(march14.x, march14.y + l.CH / 2)));
        QCOMPARE(chosen.last(), QDate(2025, 3, 14));
        QCOMPARE(chosen.size(), 2);
        c->RightBtn->click();
        QCOMPARE(c->SelectedDay, (CivilDate{2026, 3, 14}));
        // Right to left, Left is the next day.
        c->setLayoutDirection(Qt::RightToLeft);
        QTest::keyClick(c->DayGrid, Qt::Key_Left);
        QCOMPARE(c->SelectedDay, (CivilDate{2026, 3, 15}));
    }

    // The painted days fill as many rows as the month takes, and no more.
    void drawnMonthsTakeTheirRows_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("rows");
        QTest::newRow("March 2003") << 2003 << 3 << 6;
        QTest::newRow("December 2001") << 2001 << 12 << 6;
        QTest::newRow("February 2009") << 2009 << 2 << 4;
        QTest::newRow("February 2004") << 2004 << 2 << 5;
        QTest::newRow("January 2001") << 2001 << 1 << 5;
    }
    void drawnMonthsTakeTheirRows() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, rows);
        auto c = Open();
        c->ShownYear = static_cast<std::uint16_t>(year);
        const QImage shot = c->grab().toImage();
        const CalendarLayout l = c->Layout();
        const TextSpot corner = MonthCorner(l, month);
        const int firstRowY = corner.y + 2 + l.CH;
        const auto rowBand = [&](int row) {
            // The cells of one week row, short of the next label's text.
            return QRect(corner.x, firstRowY + row * l.CH, 7 * l.CW, l.CH - 4);
        };
        QVERIFY(HasInk(shot, rowBand(0)));
        QVERIFY2(HasInk(shot, rowBand(rows - 1)), "the last row is empty");
        if (rows < 6) QVERIFY2(!HasInk(shot, rowBand(rows)), "a row too many");
        // The header is drawn above the first row.
        QVERIFY(HasInk(shot, QRect(corner.x, corner.y + 2, 7 * l.CW, l.CH - 4)));
    }

    // Day 1 of January 2001 is a Monday: its column has ink, Sunday's not.
    void firstDayStandsInItsWeekdayColumn() {
        auto c = Open();
        c->ShownYear = 2001;
        const QImage shot = c->grab().toImage();
        QVERIFY(!HasInk(shot, QRect(8, 65, 18, 11)));
        QVERIFY(HasInk(shot, QRect(8 + 18, 65, 18, 11)));
    }

    // Run once in English and once in German (see CMakeLists.txt).
    void namesFollowTheSystemLocale() {
        auto c = Open();
        c->grab();
        const QLocale::Language language = QLocale::system().language();
        if (language == QLocale::German) {
            QCOMPARE(c->MonthLabels[0]->text(), QString("Januar"));
            QCOMPARE(c->MonthLabels[2]->text(), QString("März"));
            QCOMPARE(WeekdayHeaders(), QStringList({"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}));
        } else if (language == QLocale::English) {
            QCOMPARE(c->MonthLabels[2]->text(), QString("March"));
            QCOMPARE(WeekdayHeaders().first(), QString("Su"));
        } else {
            QSKIP("no expectations for this language");
        }
    }
};

QTEST_MAIN(CalendarWindowTest)
#include "calendar_window_test.moc"
