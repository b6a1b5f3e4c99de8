// The calendar's day grid: the designed layout, the months the design names,
// and every day's row and column held against two independent calendars:
// the system's `cal` (from 1753, where its Gregorian calendar begins) and
// C++20 <chrono> for every year from 1 to 9999.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <map>

#include "dialogs/calendargrid.h"

using namespace zn;

namespace {

// The designed month labels: January at (8, 32), February at (152, 32), May
// at (8, 152), each 16 pixels high.
constexpr CalendarLayout kDesigned = LayoutFromLabels({8, 32, 16}, {152, 32, 16}, {8, 152, 16});

struct Place {
    int row;     // week row, 0 first
    int column;  // 0 = Sunday .. 6 = Saturday
    friend bool operator==(const Place&, const Place&) = default;
};

std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "row " << p.row << " column " << p.column;
}

// Where day d stands, read back from the pixels the grid gives.
Place PlaceOf(const CalendarLayout& layout, int month, const TextSpot& spot) {
    const TextSpot corner = MonthCorner(layout, month);
    const int firstRowY = corner.y + 2 + layout.CH;
    const int firstColumnX = corner.x + layout.CW / 2;
    EXPECT_EQ((spot.y - firstRowY) % layout.CH, 0);
    EXPECT_EQ((spot.x - firstColumnX) % layout.CW, 0);
    return {(spot.y - firstRowY) / layout.CH, (spot.x - firstColumnX) / layout.CW};
}

// `cal MONTH YEAR`: the day numbers by place, from its Sunday-first grid of
// three-character columns under the title and the weekday line.
std::map<int, Place> CalPlaces(int month, int year) {
    QProcess cal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cal.setProcessEnvironment(env);
    cal.start(QStringLiteral("cal"), {QString::number(month), QString::number(year)});
    if (!cal.waitForFinished(10000) || cal.exitCode() != 0) {
        ADD_FAILURE() << "cal " << month << " " << year << " did not run (Debian package ncal)";
        return {};
    }
    const QStringList lines = QString::fromUtf8(cal.readAllStandardOutput()).split('\n');
    std::map<int, Place> places;
    for (int row = 0; row + 2 < lines.size(); ++row) {
        const QString& line = lines[row + 2];
        for (int column = 0; column < 7; ++column) {
            bool ok = false;
            const int day = line.mid(column * 3, 2).trimmed().toInt(&ok);
            if (ok) places[day] = {row, column};
        }
    }
    return places;
}

}  // namespace

TEST(CalendarLayout, DesignedLabelsGiveTheDesignedValues) {
    EXPECT_EQ(kDesigned, (CalendarLayout{8, 48, 144, 120, 18, 15}));
    // The cell sizes are whole pixels by integer division.
    EXPECT_EQ(LayoutFromLabels({10, 40, 20}, {180, 40, 20}, {10, 190, 20}),
              (CalendarLayout{10, 60, 170, 150, 21, 18}));
}

TEST(CalendarLayout, HeadersAndFirstRowsStandWhereDesigned) {
    const auto january = WeekdayHeaderSpots(kDesigned, 1);
    const int centres[] = {17, 35, 53, 71, 89, 107, 125};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(january[i], (TextSpot{centres[i], 50})) << i;
    EXPECT_EQ(WeekdayHeaderSpots(kDesigned, 5)[0], (TextSpot{17, 170}));
    EXPECT_EQ(WeekdayHeaderSpots(kDesigned, 12)[6], (TextSpot{440 + 9 + 6 * 18, 290}));
    // 1 January 2026 is a Thursday.
    EXPECT_EQ(MonthDaySpots(kDesigned, 2026, 1).days[0], (TextSpot{89, 65}));
}

struct MonthCase {
    const char* name;
    int year, month;
    int days, rows;
    int firstColumn;  // of day 1, 0 = Sunday
    TextSpot last;    // where the last day stands with the designed layout
};

class MonthRows : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthRows, DaysRowsAndPlaces) {
    const MonthCase& c = GetParam();
    const MonthDays m = MonthDaySpots(kDesigned, c.year, c.month);
    EXPECT_EQ(m.count, c.days);
    EXPECT_EQ(m.rows, c.rows);
    EXPECT_EQ(PlaceOf(kDesigned, c.month, m.days[0]), (Place{0, c.firstColumn}));
    EXPECT_EQ(m.days[m.count - 1], c.last);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeMonths, MonthRows,
    testing::Values(
        // 1 January 2001 is a Monday: second column, five rows.
        MonthCase{"January2001", 2001, 1, 31, 5, 1, {8 + 9 + 3 * 18, 65 + 4 * 15}},
        // 1 and 29 February 2004 are Sundays: 29 days in five rows.
        MonthCase{"February2004", 2004, 2, 29, 5, 0, {152 + 9, 65 + 4 * 15}},
        MonthCase{"February2001", 2001, 2, 28, 5, 4, {152 + 9 + 3 * 18, 65 + 4 * 15}},
        // 1 February 2009 is a Sunday: exactly four rows.
        MonthCase{"February2009", 2009, 2, 28, 4, 0, {152 + 9 + 6 * 18, 65 + 3 * 15}},
        // A 31-day month starting on a Saturday takes six rows; in the top
        // row of months the sixth row stands at y = 140.
        MonthCase{"March2003", 2003, 3, 31, 6, 6, {296 + 9 + 18, 140}},
        MonthCase{"December2001", 2001, 12, 31, 6, 6, {440 + 9 + 18, 288 + 2 + 15 + 5 * 15}},
        // The ends of the calendar's years.
        MonthCase{"January1", 1, 1, 31, 5, 1, {8 + 9 + 3 * 18, 65 + 4 * 15}},
        MonthCase{"December9999", 9999, 12, 31, 5, 3, {440 + 9 + 5 * 18, 288 + 2 + 15 + 4 * 15}},
        // Century years: 1900 is no leap year, 2000 is.
        MonthCase{"February1900", 1900, 2, 28, 5, 4, {152 + 9 + 3 * 18, 65 + 4 * 15}},
        MonthCase{"February2000", 2000, 2, 29, 5, 2, {152 + 9 + 2 * 18, 65 + 4 * 15}}),
    [](const testing::TestParamInfo<MonthCase>& info) { return info.param.name; });

TEST(CalendarAgainstCal, EveryDayOfASpreadOfYearsStandsWhereCalPutsIt) {
    std::vector<int> years = {1753, 1800, 1899, 1900, 1999, 2000, 2001, 2003,
                              2004, 2009, 2026, 2100, 2400, 9998, 9999};
    for (int y = 1753; y <= 9999; y += 331) years.push_back(y);
    for (int year : years) {
        for (int month = 1; month <= 12; ++month) {
            const std::map<int, Place> cal = CalPlaces(month, year);
            const MonthDays m = MonthDaySpots(kDesigned, year, month);
            ASSERT_EQ(static_cast<int>(cal.size()), m.count) << year << "-" << month;
            for (int d = 1; d <= m.count; ++d)
                ASSERT_EQ(PlaceOf(kDesigned, month, m.days[d - 1]), cal.at(d))
                    << year << "-" << month << "-" << d;
        }
    }
}

// Every day of every year, in weeks that begin on each of the seven days.
TEST(CalendarAgainstChrono, EveryDayOfEveryYearFrom1To9999) {
    using namespace std::chrono;
    for (int firstDay = kSunday; firstDay <= kSaturday; ++firstDay) {
        for (int y = 1; y <= 9999; ++y) {
            for (unsigned mo = 1; mo <= 12; ++mo) {
                const year_month ym{year{y}, month{mo}};
                const unsigned weekday1 = weekday{sys_days{ym / 1}}.c_encoding();  // 0 = Sunday
                const int lead = static_cast<int>(weekday1 + 7 - (firstDay - 1)) % 7;
                const int days = static_cast<int>(unsigned{(ym / last).day()});
                const MonthDays m = MonthDaySpots(kDesigned, y, static_cast<int>(mo), firstDay);
                ASSERT_EQ(m.count, days) << y << "-" << mo;
                ASSERT_EQ(m.rows, (lead + days + 6) / 7) << y << "-" << mo << " from " << firstDay;
                for (int d = 1; d <= days; ++d) {
                    const int n = lead + d - 1;
                    const Place want{n / 7, n % 7};
                    const Place got = PlaceOf(kDesigned, static_cast<int>(mo), m.days[d - 1]);
                    if (got != want)
                        FAIL() << y << "-" << mo << "-" << d << " from weekday " << firstDay << ": "
                               << got << ", want " << want;
                }
            }
        }
    }
}

// The locale's first day: Monday in most of Europe, Saturday in Egypt. The
// columns' weekdays follow it round the week.
TEST(CalendarFirstDay, ColumnsAndRowsFollowTheFirstDayOfTheWeek) {
    static_assert(WeekdayFromIso(1) == kMonday && WeekdayFromIso(6) == kSaturday &&
                  WeekdayFromIso(7) == kSunday);
    for (int iso = 1; iso <= 7; ++iso) EXPECT_EQ(IsoFromWeekday(WeekdayFromIso(iso)), iso);
    EXPECT_EQ(WeekdayOfColumn(kMonday, 0), kMonday);
    EXPECT_EQ(WeekdayOfColumn(kMonday, 6), kSunday);
    EXPECT_EQ(WeekdayOfColumn(kSaturday, 1), kSunday);
    EXPECT_EQ(WeekdayOfColumn(kSaturday, 6), 6);  // Friday
    struct Case {
        CivilDate day;
        int firstDay;
        GridPlace place;
        int rows;
    } const cases[] = {
        // 1 January 2001 is a Monday.
        {{2001, 1, 1}, kMonday, {0, 0}, 5},
        {{2001, 1, 1}, kSaturday, {0, 2}, 5},
        // 1 March 2003 is a Saturday: six rows from Sunday or Monday, five
        // from Saturday.
        {{2003, 3, 31}, kMonday, {5, 0}, 6},
        {{2003, 3, 31}, kSaturday, {4, 2}, 5},
        // 1 February 2009 is a Sunday: four rows from Sunday, five from Monday.
        {{2009, 2, 28}, kSunday, {3, 6}, 4},
        {{2009, 2, 1}, kMonday, {0, 6}, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayPlace(c.day, c.firstDay), c.place) << c.day.month << " " << c.firstDay;
        EXPECT_EQ(WeekRows(c.day.year, c.day.month, c.firstDay), c.rows) << c.day.month;
        const TextSpot spot =
            MonthDaySpots(kDesigned, c.day.year, c.day.month, c.firstDay).days[c.day.day - 1];
        EXPECT_EQ(PlaceOf(kDesigned, c.day.month, spot), (Place{c.place.row, c.place.column}));
        EXPECT_EQ(CalendarDayAt(kDesigned, c.day.year, {spot.x, spot.y + 1}, c.firstDay), c.day);
    }
}

namespace zn {

std::ostream& operator<<(std::ostream& os, const CivilDate& d) {
    return os << d.year << "-" << d.month << "-" << d.day;
}

}  // namespace zn

// Every day of a leap year found back from its cell's middle and corners;
// the empty cells, the headers and the gaps hold none.
TEST(CalendarDayAt, EachCellGivesItsDayAndNothingElseDoes) {
    for (int month = 1; month <= 12; ++month) {
        const MonthDays days = MonthDaySpots(kDesigned, 2024, month);
        for (int d = 1; d <= days.count; ++d) {
            const CellBox cell = DayCell(kDesigned, days.days[d - 1]);
            const CivilDate expected{2024, month, d};
            for (const TextSpot point :
                 {TextSpot{cell.left + cell.width / 2, cell.top + cell.height / 2},
                  TextSpot{cell.left, cell.top},
                  TextSpot{cell.left + cell.width - 1, cell.top + cell.height - 1}})
                EXPECT_EQ(CalendarDayAt(kDesigned, 2024, point), expected) << expected;
        }
    }
    // 1 January 2026 is a Thursday, its cell 80..97 by 65..79: Wednesday's is empty.
    EXPECT_EQ(CalendarDayAt(kDesigned, 2026, {80, 65}), (CivilDate{2026, 1, 1}));
    EXPECT_EQ(CalendarDayAt(kDesigned, 2026, {79, 65}), std::nullopt);
    EXPECT_EQ(CalendarDayAt(kDesigned, 2026, {89, 64}), std::nullopt);  // the header
    EXPECT_EQ(CalendarDayAt(kDesigned, 2026, {0, 0}), std::nullopt);
    EXPECT_EQ(CalendarDayAt(kDesigned, 2026, {-5000, 1 << 30}), std::nullopt);
}

TEST(CalendarDaySteps, StayWithinTheCalendarsYears) {
    struct Case {
        CivilDate from;
        int days;
        CivilDate to;
    } const cases[] = {
        {{2026, 12, 31}, 1, {2027, 1, 1}},   {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2026, 1, 3}, -7, {2025, 12, 27}},  {{9999, 12, 31}, 1, {9999, 12, 31}},
        {{9999, 12, 28}, 7, {9999, 12, 31}}, {{1, 1, 1}, -1, {1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(StepCalendarDay(c.from, c.days), c.to) << c.from;
    EXPECT_EQ(SameDayIn({2024, 2, 29}, 2025), (CivilDate{2025, 2, 28}));
    EXPECT_EQ(SameDayIn({2024, 2, 29}, 2028), (CivilDate{2028, 2, 29}));
    EXPECT_EQ(SameDayIn({2026, 3, 31}, 1), (CivilDate{1, 3, 31}));
}
