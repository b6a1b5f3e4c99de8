#include "dialogs/calendargrid.h"

#include "core/datetime.h"

namespace zn {

TextSpot MonthCorner(const CalendarLayout& layout, int month) {
    const int column = (month - 1) % 4;  // [0, 3]
    const int row = (month - 1) / 4;     // [0, 2]
    return {layout.X0 + column * layout.DX, layout.Y0 + row * layout.DY};
}

std::array<TextSpot, 7> WeekdayHeaderSpots(const CalendarLayout& layout, int month) {
    const TextSpot corner = MonthCorner(layout, month);
    std::array<TextSpot, 7> spots{};
    for (int i = 0; i < 7; ++i) spots[i] = {corner.x + layout.CW / 2 + i * layout.CW, corner.y + 2};
    return spots;
}

namespace {

// The empty cells before day 1 in its first week row.
int LeadingCells(int year, int month, int firstDay) {
    return (WeekdayFromDays(DaysFromCivil(year, month, 1)) - firstDay + 7) % 7;  // [0, 6]
}

}  // namespace

GridPlace DayPlace(CivilDate date, int firstDay) {
    const int cell = LeadingCells(date.year, date.month, firstDay) + date.day - 1;  // [0, 36]
    return {cell / 7, cell % 7};
}

int WeekRows(int year, int month, int firstDay) {
    return (LeadingCells(year, month, firstDay) + DaysInMonth(year, month) + 6) / 7;  // [4, 6]
}

MonthDays MonthDaySpots(const CalendarLayout& layout, int year, int month, int firstDay) {
    const TextSpot corner = MonthCorner(layout, month);
    const int firstX = corner.x + layout.CW / 2;
    const int firstY = corner.y + 2 + layout.CH;
    MonthDays out;
    out.count = DaysInMonth(year, month);
    out.rows = WeekRows(year, month, firstDay);
    for (int d = 1; d <= out.count; ++d) {
        const GridPlace place = DayPlace({year, month, d}, firstDay);
        out.days[d - 1] = {firstX + place.column * layout.CW, firstY + place.row * layout.CH};
    }
    return out;
}

CellBox DayCell(const CalendarLayout& layout, const TextSpot& day) {
    return {day.x - layout.CW / 2, day.y, layout.CW, layout.CH};
}

std::optional<CivilDate> CalendarDayAt(const CalendarLayout& layout, int year, TextSpot point,
                                       int firstDay) {
    for (int month = 1; month <= 12; ++month) {
        const MonthDays days = MonthDaySpots(layout, year, month, firstDay);
        for (int d = 1; d <= days.count; ++d) {
            const CellBox cell = DayCell(layout, days.days[d - 1]);
            if (point.x >= cell.left && point.x < cell.left + cell.width && point.y >= cell.top &&
                point.y < cell.top + cell.height)
                return CivilDate{year, month, d};
        }
    }
    return std::nullopt;
}

CivilDate StepCalendarDay(CivilDate date, int days) {
    const std::int64_t first = DaysFromCivil(kFirstCalendarYear, 1, 1);
    const std::int64_t last = DaysFromCivil(kLastCalendarYear, 12, 31);
    const std::int64_t day = DaysFromCivil(date.year, date.month, date.day) + days;
    return CivilFromDays(day < first ? first : day > last ? last : day);
}

CivilDate SameDayIn(CivilDate date, int year) {
    const int days = DaysInMonth(year, date.month);
    return {year, date.month, date.day > days ? days : date.day};
}

}  // namespace zn
