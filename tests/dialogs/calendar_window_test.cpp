// The calendar window on the offscreen platform: its designed controls, the
// year from the clock, the arrows and their bounds, the drawn grid, today's
// frame, and the names, digits, weekday heads and first day of the week of
// the locale. Also run at twice the scale (see CMakeLists.txt): pictures are
// read in the window's pixels.
#include <QStyle>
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

// The picture's pixels that make up a window pixel's area.
QRect DevicePixels(const QImage& image, const QRect& area) {
    const qreal r = image.devicePixelRatio();
    const QPoint from(qFloor(area.left() * r), qFloor(area.top() * r));
    const QPoint to(qCeil((area.right() + 1) * r) - 1, qCeil((area.bottom() + 1) * r) - 1);
    return QRect(from, to).intersected(image.rect());
}

// Whether any pixel in the rectangle (of window pixels) is dark; `ink`
// says what counts as dark.
bool HasInk(const QImage& image, const QRect& area, int gray = 100) {
    const QRect pixels = DevicePixels(image, area);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(image.pixel(x, y)) < gray) return true;
    return false;
}

// The colour at the middle of a window pixel.
QColor ColourAt(const QImage& image, QPoint at) {
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(qFloor((at.x() + 0.5) * r), qFloor((at.y() + 0.5) * r));
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

bool RightToLeft(const QLocale& locale) {
    return locale.textDirection() == Qt::RightToLeft;
}

// A calendar in a locale, laid out as the program lays it out there.
void SetLocale(TznCalendar& c, const QLocale& locale) {
    c.setLocale(locale);
    c.setLayoutDirection(RightToLeft(locale) ? Qt::RightToLeft : Qt::LeftToRight);
}

// Column `column`'s cell (of month 1 at the designed place) in row `row`,
// mirrored at right to left.
QRect JanuaryCell(const TznCalendar& c, int row, int column) {
    const CalendarLayout l = c.Layout();
    const QRect designed(l.X0 + column * l.CW, l.Y0 + 2 + (row + 1) * l.CH, l.CW, l.CH);
    return QStyle::visualRect(c.layoutDirection(), c.rect(), designed);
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
        QCOMPARE(c->SpokenDay(c->SelectedDay), QString("Friday, January 1, 2027"));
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

    // The week begins on the locale's first day, at the right where the
    // locale writes right to left: 1 January 2001, a Monday, stands in the
    // second column from Sunday, the first from Monday, the third from
    // Saturday; the columns before it are empty.
    void weeksBeginOnTheLocalesFirstDay_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("firstDay");
        QTest::newRow("en_US") << "en_US" << kSunday;
        QTest::newRow("de_DE") << "de_DE" << kMonday;
        QTest::newRow("ar_EG") << "ar_EG" << kSaturday;
        QTest::newRow("he_IL") << "he_IL" << kSunday;
    }
    void weeksBeginOnTheLocalesFirstDay() {
        QFETCH(QString, locale);
        QFETCH(int, firstDay);
        auto c = Open();
        SetLocale(*c, QLocale(locale));
        QCOMPARE(c->FirstDay(), firstDay);
        c->SelectDay({2001, 1, 1});
        const QImage shot = c->grab().toImage();
        const int column = (kMonday - firstDay + 7) % 7;
        for (int i = 0; i <= column; ++i) {
            const QRect cell = JanuaryCell(*c, 0, i).adjusted(0, 0, 0, -4);
            QVERIFY2(HasInk(shot, cell) == (i == column), qPrintable(QString::number(i)));
        }
        QCOMPARE(c->DayRect({2001, 1, 1}), JanuaryCell(*c, 0, column));
        // The head over the first column names the first day.
        const QLocale l(locale);
        const QString head = FittedWeekdayHeads(l, Bold(c->font()), c->Layout().CW).texts[0];
        const int iso = IsoFromWeekday(firstDay);
        QVERIFY2(head == l.standaloneDayName(iso, QLocale::ShortFormat) ||
                     head == l.standaloneDayName(iso, QLocale::NarrowFormat),
                 qPrintable(head));
        // A click finds the day where it is drawn.
        c->SelectDay({2001, 6, 1});
        QTest::mouseClick(c->DayGrid, Qt::LeftButton, {},
                          c->DayGrid->mapFrom(c.get(), JanuaryCell(*c, 0, column).center()));
        QCOMPARE(c->SelectedDay, (CivilDate{2001, 1, 1}));
    }

    // The seven heads of a month stand apart, each centred in its column
    // with blank pixels on either side, in every shipped language's locale,
    // in a sans and a serif face, in the designed columns and in narrower
    // ones: their boxes by the font's measure, and their ink in the picture.
    void headsStayApart_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pitch");  // of the months, DX: 144 as designed
        for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES", "ja_JP", "ar_EG", "he_IL",
                                   "it_IT", "pt_BR", "ru_RU", "zh_CN", "pl_PL", "nl_NL"})
            for (const char* face : {"DejaVu Sans", "DejaVu Serif"})
                for (int pitch : {144, 112})
                    QTest::addRow("%s %s %d", locale, face, pitch) << locale << face << pitch;
    }
    void headsStayApart() {
        QFETCH(QString, locale);
        QFETCH(QString, face);
        QFETCH(int, pitch);
        QFont ownerFont(face);
        ownerFont.setPixelSize(12);
        owner_->setFont(ownerFont);
        auto c = Open();
        SetLocale(*c, QLocale(locale));
        c->MonthLabels[1]->setGeometry(
            QStyle::visualRect(c->layoutDirection(), c->rect(), QRect(8 + pitch, 32, 137, 16)));
        const CalendarLayout l = c->Layout();
        QCOMPARE(l.DX, pitch);
        const QImage shot = c->grab().toImage();
        const WeekdayHeads heads = FittedWeekdayHeads(c->locale(), Bold(c->font()), l.CW);
        QCOMPARE(heads.texts.size(), 7);
        const QFontMetrics metrics(heads.font);
        const int top = l.Y0 + 2;
        for (int i = 0; i < 7; ++i) {
            const QString& text = heads.texts[i];
            QVERIFY(!text.isEmpty());
            // Left to right, as the grid is laid out before mirroring.
            const QRect cell(l.X0 + i * l.CW, top, l.CW, l.CH);
            const int left = cell.left() + l.CW / 2 - metrics.horizontalAdvance(text) / 2;
            const QRect box = metrics.boundingRect(text).translated(left, 0);
            QVERIFY2(box.left() > cell.left() && box.right() < cell.right(),
                     qPrintable(QString("'%1' spans %2..%3 in %4..%5")
                                    .arg(text)
                                    .arg(box.left())
                                    .arg(box.right())
                                    .arg(cell.left())
                                    .arg(cell.right())));
            // Drawn: ink in the column, none on its edges, so two pixels or
            // more stand blank between two heads.
            const QRect shown = QStyle::visualRect(c->layoutDirection(), c->rect(), cell);
            const auto inkAt = [&](int x) {
                return HasInk(shot, QRect(x, top - 2, 1, l.CH + 1), 200);
            };
            QVERIFY2(HasInk(shot, shown.adjusted(1, -2, -1, 0), 200), qPrintable(text));
            QVERIFY2(!inkAt(shown.left()) && !inkAt(shown.right()),
                     qPrintable(text + " reaches the edge of its column"));
        }
    }

    // Today's cell has a frame in the selection colour, in the year it is in;
    // at midnight the frame moves, while the window is open. On the chosen
    // day's filled cell the frame stands inside in the colour of its number.
    void todayIsFramed() {
        now_ = EncodeDate(2026, 12, 16) + EncodeTime(23, 59, 59, 0);
        auto c = Open();
        QCOMPARE(c->Today, (CivilDate{2026, 12, 16}));
        const auto framed = [&c](const QImage& shot, CivilDate day, QPalette::ColorRole role,
                                 int inset) {
            const QRect r = c->DayRect(day).adjusted(inset, inset, -inset, -inset);
            const QColor frame = c->palette().color(role);
            const QPoint sides[] = {{r.center().x(), r.top()},
                                    {r.center().x(), r.bottom()},
                                    {r.left(), r.center().y()},
                                    {r.right(), r.center().y()}};
            return std::all_of(std::begin(sides), std::end(sides),
                               [&](QPoint p) { return ColourAt(shot, p) == frame; });
        };
        QImage shot = c->grab().toImage();
        QVERIFY(framed(shot, {2026, 12, 16}, QPalette::Highlight, 0));
        for (const CivilDate other : {CivilDate{2026, 12, 15}, CivilDate{2026, 12, 17}})
            QVERIFY(!framed(shot, other, QPalette::Highlight, 0));
        c->LeftBtn->click();
        shot = c->grab().toImage();
        QVERIFY(!framed(shot, {2025, 12, 16}, QPalette::Highlight, 0));
        c->RightBtn->click();

        now_ = EncodeDate(2026, 12, 17) + EncodeTime(0, 0, 0, 500);
        QTRY_COMPARE(c->Today, (CivilDate{2026, 12, 17}));
        shot = c->grab().toImage();
        QVERIFY(framed(shot, {2026, 12, 17}, QPalette::Highlight, 0));
        QVERIFY(!framed(shot, {2026, 12, 16}, QPalette::Highlight, 0));

        c->show();
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.get()));
        c->DayGrid->setFocus(Qt::TabFocusReason);
        c->SelectDay({2026, 12, 17});
        shot = c->grab().toImage();
        QVERIFY(framed(shot, {2026, 12, 17}, QPalette::Highlight, 0));  // the filled cell
        QVERIFY(framed(shot, {2026, 12, 17}, QPalette::HighlightedText, 1));
    }

    // The locale's digits in the year, the days and their spoken names:
    // Arabic-Indic in Egyptian Arabic, as the rest of the program shows them.
    void digitsOfTheLocale() {
        auto c = Open();
        QCOMPARE(c->YearText(), QString("2026"));  // no group separator
        auto arabic = Open();
        SetLocale(*arabic, QLocale("ar_EG"));
        QCOMPARE(arabic->lbYear->text(), QString("٢٠٢٦"));
        QCOMPARE(arabic->DayText(31), QString("٣١"));
        const QString name = arabic->SpokenDay({2026, 12, 31});
        QVERIFY2(name.contains("٣١") && name.contains("٢٠٢٦"), qPrintable(name));
        QVERIFY2(!name.contains(QRegularExpression("[0-9]")), qPrintable(name));
        // Drawn: the 5th's cell in Arabic differs from the 5th's in English,
        // each cropped at its place.
        const auto fifth = [](TznCalendar& cal) {
            const QImage shot = cal.grab().toImage();
            return shot.copy(DevicePixels(shot, cal.DayRect({2026, 12, 5})));
        };
        QVERIFY(fifth(*arabic) != fifth(*c));
    }

    // Run once in English and once in German (see CMakeLists.txt).
    void namesFollowTheSystemLocale() {
        auto c = Open();
        c->grab();
        const QLocale::Language language = QLocale::system().language();
        if (language == QLocale::German) {
            QCOMPARE(c->MonthLabels[0]->text(), QString("Januar"));
            QCOMPARE(c->MonthLabels[2]->text(), QString("März"));
            QCOMPARE(c->FirstDay(), kMonday);
        } else if (language == QLocale::English) {
            QCOMPARE(c->MonthLabels[2]->text(), QString("March"));
            QCOMPARE(c->FirstDay(), kSunday);
        } else {
            QSKIP("no expectations for this language");
        }
    }
};

QTEST_MAIN(CalendarWindowTest)
#include "calendar_window_test.moc"
