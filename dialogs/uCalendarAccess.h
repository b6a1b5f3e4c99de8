// What a screen reader finds among the calendar's days, which are painted: the
// day grid holds one table per month, of week rows by weekday columns, whose
// cells are the days of the shown year, each named as the calendar says it
// ("Friday, 1 January 2027, today"); the chosen day is the selected cell, and
// the focused one while the days have the focus.
#pragma once

#include <QAccessible>
#include <array>
#include <functional>

#include "core/datetime.h"

class QAccessibleInterface;
class QWidget;

namespace zn {

class TznCalendar;

// The month and day interfaces of one calendar, made when a reader first asks
// and deleted with the calendar.
class CalendarAccess {
public:
    explicit CalendarAccess(TznCalendar* calendar);
    ~CalendarAccess();
    CalendarAccess(const CalendarAccess&) = delete;
    CalendarAccess& operator=(const CalendarAccess&) = delete;

    // Makes the day grid, once created, report its months; before it is named.
    static void InstallFactory();

    TznCalendar* Calendar() const { return calendar_; }
    // Month m's table (1..12); day d of it in the shown year, none past its end.
    QAccessibleInterface* Month(int month);
    QAccessibleInterface* Day(int month, int day);
    QAccessibleInterface* Day(CivilDate date) { return Day(date.month, date.day); }

    // Tell readers what changed: the days of another year are shown; the
    // chosen day moved; the days got the focus; today moved at midnight.
    void YearShown(int before);
    void DayChosen(CivilDate before);
    void GridFocused();
    void TodayMoved(CivilDate before);

    // Where the notices go: to the screen readers, or to a test.
    std::function<void(QAccessibleEvent*)> Announce = QAccessible::updateAccessibility;

private:
    void Notify(QAccessibleInterface* target, QAccessible::Event event);

    TznCalendar* calendar_;
    std::array<QAccessible::Id, 12> months_{};
    std::array<std::array<QAccessible::Id, 31>, 12> days_{};
};

}  // namespace zn
