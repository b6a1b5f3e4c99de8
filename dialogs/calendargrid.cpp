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

MonthDays MonthDaySpots(const CalendarLayout& layout, int year, int month) {
    const TextSpot corner = MonthCorner(layout, month);
    const int firstX = corner.x + layout.CW / 2;
    MonthDays out;
    out.count = DaysInMonth(year, month);
    int weekday = WeekdayFromDays(DaysFromCivil(year, month, 1));  // 1 = Sunday .. 7
    int x = firstX + (weekday - 1) * layout.CW;
    int y = corner.y + 2 + layout.CH;
    out.rows = 1;
    for (int d = 1;; ++d) {
        out.days[d - 1] = {x, y};
        x += layout.CW;
        if (d == out.count) break;
        const int next = weekday % 7 + 1;
        if (next < weekday) {  // the next day is a Sunday: a new week row
            y += layout.CH;
            x = firstX;
            ++out.rows;
        }
        weekday = next;
    }
    return out;
}

}  // namespace zn
