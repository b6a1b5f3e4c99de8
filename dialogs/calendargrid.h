// Where the year calendar puts each month and each day. Twelve months stand
// four across and three down; under a header of weekday names, a month's days
// run in week rows from the first day of the week (the locale's) to the day
// before it. The layout values come from the positions of the month labels, so
// the grid follows any scaling of the window; nothing here paints or reads the
// clock.
#pragma once

#include <array>
#include <optional>

#include "core/datetime.h"

namespace zn {

inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;

// Weekdays are numbered 1 = Sunday to 7 = Saturday.
inline constexpr int kSunday = 1;
inline constexpr int kMonday = 2;
inline constexpr int kSaturday = 7;

// From the numbering of ISO 8601 and Qt::DayOfWeek, Monday = 1 to Sunday = 7.
constexpr int WeekdayFromIso(int isoDay) {
    return isoDay % 7 + 1;
}

// To that numbering from ours.
constexpr int IsoFromWeekday(int weekday) {
    return (weekday + 5) % 7 + 1;
}

// The weekday that column (0..6) holds when weeks begin on firstDay.
constexpr int WeekdayOfColumn(int firstDay, int column) {
    return (firstDay - 1 + column) % 7 + 1;
}

// A day's week row (0 first, 0..5) and weekday column (0..6) in its month.
struct GridPlace {
    int row;
    int column;
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};
GridPlace DayPlace(CivilDate date, int firstDay = kSunday);
// The week rows month m of year takes, 4..6.
int WeekRows(int year, int month, int firstDay = kSunday);

// Left edge, top edge and height of a month label, in window pixels.
struct LabelBox {
    int left;
    int top;
    int height;
};

struct CalendarLayout {
    int X0;  // grid left: left of the first month label
    int Y0;  // grid top: bottom of the first month label
    int DX;  // column pitch of months
    int DY;  // row pitch of months
    int CW;  // cell width, DX / 8
    int CH;  // cell height, DY / 8
    friend bool operator==(const CalendarLayout&, const CalendarLayout&) = default;
};

// From the labels of January, February and May.
constexpr CalendarLayout LayoutFromLabels(LabelBox label1, LabelBox label2, LabelBox label5) {
    const int dx = label2.left - label1.left;
    const int dy = label5.top - label1.top;
    return {label1.left, label1.top + label1.height, dx, dy, dx / 8, dy / 8};
}

// A text's place: the x of its horizontal centre and the y of its top.
struct TextSpot {
    int x;
    int y;
    friend bool operator==(const TextSpot&, const TextSpot&) = default;
};

// Top-left corner of month m (1..12).
TextSpot MonthCorner(const CalendarLayout& layout, int month);

// The seven weekday headers of month m, for columns 0 to 6.
std::array<TextSpot, 7> WeekdayHeaderSpots(const CalendarLayout& layout, int month);

struct MonthDays {
    int count = 0;                  // days in the month, 28..31
    std::array<TextSpot, 31> days;  // days[d - 1] is day d
    int rows = 0;                   // week rows the month takes, 4..6
};

// The days of month m of a year (1..9999) in the proleptic Gregorian
// calendar, in weeks that begin on firstDay.
MonthDays MonthDaySpots(const CalendarLayout& layout, int year, int month, int firstDay = kSunday);

// A day's cell: CW wide, centred on its spot, and CH tall from its top.
struct CellBox {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const CellBox&, const CellBox&) = default;
};
CellBox DayCell(const CalendarLayout& layout, const TextSpot& day);
// The day of the year whose cell holds the point, in the grid's left to
// right coordinates; none between the months' days.
std::optional<CivilDate> CalendarDayAt(const CalendarLayout& layout, int year, TextSpot point,
                                       int firstDay = kSunday);
// `date` moved by `days`, kept within the calendar's years.
CivilDate StepCalendarDay(CivilDate date, int days);
// The same month and day in `year`; 29 February becomes the 28th where the
// year has none.
CivilDate SameDayIn(CivilDate date, int year);

}  // namespace zn
