// Where the year calendar puts each month and each day. Twelve months stand
// four across and three down; under a header of weekday names, a month's days
// run in week rows from Sunday to Saturday. The layout values come from the
// positions of the month labels, so the grid follows any scaling of the
// window; nothing here paints or reads the clock.
#pragma once

#include <array>
#include <optional>

#include "core/datetime.h"

namespace zn {

inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;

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

// The seven weekday headers of month m, Sunday first.
std::array<TextSpot, 7> WeekdayHeaderSpots(const CalendarLayout& layout, int month);

struct MonthDays {
    int count = 0;                  // days in the month, 28..31
    std::array<TextSpot, 31> days;  // days[d - 1] is day d
    int rows = 0;                   // week rows the month takes, 4..6
};

// The days of month m of a year (1..9999) in the proleptic Gregorian calendar.
MonthDays MonthDaySpots(const CalendarLayout& layout, int year, int month);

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
std::optional<CivilDate> CalendarDayAt(const CalendarLayout& layout, int year, TextSpot point);
// `date` moved by `days`, kept within the calendar's years.
CivilDate StepCalendarDay(CivilDate date, int days);
// The same month and day in `year`; 29 February becomes the 28th where the
// year has none.
CivilDate SameDayIn(CivilDate date, int year);

}  // namespace zn
