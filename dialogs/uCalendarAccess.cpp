/*
 * Presents the calendar's painted days to assistive technology as a tree: the day grid, twelve
 * month tables, and the days as cells. CalendarAccess makes the month and day parts on first
 * request, registers them with Qt and keeps only their ids. A part stores just its month and day
 * numbers and works out names, places and states from the calendar at each question, so it
 * outlives a change of year. Changes travel the other way: the calendar's Announce methods call
 * CalendarAccess, which sends Qt events for the days concerned.
 */
#include "dialogs/uCalendarAccess.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QWidget>
#include <QWindow>

#include "dialogs/calendargrid.h"
#include "dialogs/uCalendar.h"

namespace zn {

namespace {

// The calendar of a day grid; none once the calendar is being destroyed.
TznCalendar* CalendarOf(const QWidget* grid) {
    // While QWidget's destructor deletes the children, the parent is no longer a TznCalendar to
    // the meta-object system, so this cast gives null where a static one would give a
    // half-destroyed calendar.
    return grid ? qobject_cast<TznCalendar*>(grid->parentWidget()) : nullptr;
}

CalendarAccess* AccessOf(const QWidget* grid);

// Moves a rectangle from the calendar's coordinates to the screen's: with the calendar at (200,
// 100), a cell at (10, 20) lands at (210, 120). An empty rectangle stays empty, so it contains no
// point.
QRect OnScreen(const TznCalendar* calendar, const QRect& inWindow) {
    return inWindow.translated(calendar->mapToGlobal(QPoint(0, 0)));
}

// The days of the year: a grouping of the twelve month tables.
class DayGridInterface : public QAccessibleWidget {
public:
    explicit DayGridInterface(QWidget* grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}

    // No children without a calendar, which also keeps the loops below from asking for any.
    int childCount() const override { return AccessOf(widget()) ? 12 : 0; }
    QAccessibleInterface* child(int index) const override {
        CalendarAccess* access = AccessOf(widget());
        return access && index >= 0 && index < 12 ? access->Month(index + 1) : nullptr;
    }
    // Comparing pointers is enough, since Month() returns the same registered interface for a
    // month at every call.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* month = child(i); month->rect().contains(x, y)) return month;
        return nullptr;
    }
    // The chosen day, while the days have the focus.
    QAccessibleInterface* focusChild() const override {
        CalendarAccess* access = AccessOf(widget());
        if (!access || !widget()->hasFocus()) return nullptr;
        return access->Day(access->Calendar()->SelectedDay);
    }
};

// A part of the days (a month or a day) without an object of its own.
class DayPart : public QAccessibleInterface {
public:
    // The access is borrowed, not owned: its destructor deletes the parts, so they do not outlive
    // it. Months count from 1.
    DayPart(CalendarAccess* access, int month) : access_(access), month_(month) {}

    bool isValid() const override { return CalendarOf(Grid()) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return access_->Calendar()->windowHandle(); }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QWidget* Grid() const { return access_->Calendar()->DayGrid; }
    TznCalendar* Calendar() const { return access_->Calendar(); }
    // Counted anew at each call because the part stays while the year changes: February has 28
    // days in 2027 and 29 in 2028.
    int DaysShown() const { return DaysInMonth(Calendar()->ShownYear, month_); }

    CalendarAccess* access_;
    int month_;
};

// A month: a table of its week rows by the seven weekdays.
class MonthTable : public DayPart, public QAccessibleTableInterface {
public:
    using DayPart::DayPart;

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Grid());
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < DaysShown() ? access_->Day(month_, index + 1) : nullptr;
    }
    int childCount() const override { return DaysShown(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int d = 1; d <= DaysShown(); ++d)
            if (access_->Day(month_, d) == child) return d - 1;
        return -1;
    }
    // A point on the month's name or in a blank cell hits no day and gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int d = 1; d <= DaysShown(); ++d)
            if (QAccessibleInterface* day = access_->Day(month_, d); day->rect().contains(x, y))
                return day;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? MonthNames(Calendar()->locale())[month_ - 1] : QString();
    }
    // The month's name, its heads and its weeks.
    QRect rect() const override {
        const int year = Calendar()->ShownYear;
        // Day 1 lies in the first week and the last day in the last, so with the label they give
        // the box its top and bottom. DaysShown() keeps the last date real, as DayRect() returns
        // an empty rectangle for a day past the month's end.
        const QRect box = Calendar()->MonthLabels[month_ - 1]->geometry() |
                          Calendar()->DayRect({year, month_, 1}) |
                          Calendar()->DayRect({year, month_, DaysShown()});
        return OnScreen(Calendar(), box);
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !Calendar()->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result loses its type as a void pointer, and the table base lies at another address
        // than the object's start, so the cast must come before the conversion.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    // The table: the chosen day is its one selected cell, where it is in it.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Finds the day by trying each one's place. With Monday first, 1 January 2027 is a Friday in
    // column 4, so columns 0 to 3 of its row hold no day and give null.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int firstDay = Calendar()->FirstDay();
        for (int d = 1; d <= DaysShown(); ++d)
            if (DayPlace({Calendar()->ShownYear, month_, d}, firstDay) == GridPlace{row, column})
                return access_->Day(month_, d);
        return nullptr;
    }
    int selectedCellCount() const override { return Chosen() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (!Chosen()) return {};
        return {access_->Day(Calendar()->SelectedDay)};
    }
    // Uses the same column-to-weekday step as the painted heads, but gives the long name where
    // those are shortened to fit.
    QString columnDescription(int column) const override {
        const int weekday = WeekdayOfColumn(Calendar()->FirstDay(), column);
        return Calendar()->locale().standaloneDayName(IsoFromWeekday(weekday));
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    // Depends on the first weekday too: January 2027 touches five weeks when they start on Monday,
    // six when they start on Sunday.
    int rowCount() const override {
        return WeekRows(Calendar()->ShownYear, month_, Calendar()->FirstDay());
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Only a single day can be chosen, so requests for whole rows and columns are refused.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    bool Chosen() const { return Calendar()->SelectedDay.month == month_; }
};

// A day of the shown year: a cell of its month's table.
class DayCellItem : public DayPart, public QAccessibleTableCellInterface {
public:
    DayCellItem(CalendarAccess* access, int month, int day) : DayPart(access, month), day_(day) {}

    // The part for 29 February stays registered when a common year is shown; it is then invalid
    // and has no name until a leap year returns.
    bool isValid() const override { return DayPart::isValid() && day_ <= DaysShown(); }
    QAccessibleInterface* parent() const override { return access_->Month(month_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Calendar()->SpokenDay(Date()) : QString();
    }
    QRect rect() const override { return OnScreen(Calendar(), Calendar()->DayRect(Date())); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // The days are no widgets, so the grid's focus stands for the chosen day's, in agreement
        // with focusChild().
        s.focused = s.selected && Grid()->hasFocus();
        s.invisible = !Calendar()->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return Calendar()->SelectedDay == Date(); }
    // The weekday is in every cell's name: no header cells.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Taken from the same DayPlace() that cellAt() searches with, so a cell's indexes lead back to
    // it.
    int columnIndex() const override { return DayPlace(Date(), Calendar()->FirstDay()).column; }
    int rowIndex() const override { return DayPlace(Date(), Calendar()->FirstDay()).row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return access_->Month(month_); }

private:
    // The year is read at each call, so one part stands for the same month and day in whichever
    // year is shown.
    CivilDate Date() const { return {Calendar()->ShownYear, month_, day_}; }

    int day_;
};

// Qt offers objects of many classes here, so the object name and the parent pick out the grid;
// null leaves the rest to other factories. Qt keeps the interface it first obtains for an object,
// so both must be set before the grid is first asked about.
QAccessibleInterface* DayGridFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->objectName() != QStringLiteral("DayGrid") || !CalendarOf(widget))
        return nullptr;
    return new DayGridInterface(widget);
}

}  // namespace

CalendarAccess::CalendarAccess(TznCalendar* calendar) : calendar_(calendar) {}

// Qt's cache would otherwise keep parts pointing at a deleted access. An id of zero marks a part
// that was not made.
CalendarAccess::~CalendarAccess() {
    for (std::array<QAccessible::Id, 31>& month : days_)
        for (QAccessible::Id id : month)
            if (id) QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : months_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void CalendarAccess::InstallFactory() {
    // The static's initialiser runs at the first call only, however many calendars are made.
    static const bool installed = [] {
        QAccessible::installFactory(DayGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* CalendarAccess::Month(int month) {
    if (month < 1 || month > 12) return nullptr;
    QAccessible::Id& id = months_[month - 1];
    // Registered at once: the cache owns it, and its id stays the month's.
    if (!id) id = QAccessible::registerAccessibleInterface(new MonthTable(this, month));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* CalendarAccess::Day(int month, int day) {
    // The month is tested before DaysInMonth() uses it. The shown year's length also hides a 29
    // February made earlier, though its id remains in the table.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(calendar_->ShownYear, month))
        return nullptr;
    QAccessible::Id& id = days_[month - 1][day - 1];
    if (!id) id = QAccessible::registerAccessibleInterface(new DayCellItem(this, month, day));
    return QAccessible::accessibleInterface(id);
}

// Accepts null, so callers can pass on what Day() returns untested. The event lives on the stack:
// Announce must be done with it on return.
void CalendarAccess::Notify(QAccessibleInterface* target, QAccessible::Event event) {
    if (!target) return;
    QAccessibleEvent notice(target, event);
    Announce(&notice);
}

// Call once ShownYear holds the new year. The loop looks at the id before calling Day(), which
// would otherwise make and register a part for every day of the year.
void CalendarAccess::YearShown(int before) {
    if (before == calendar_->ShownYear) return;
    // Only the days a reader has met can be known to it. (February's 29th
    // comes and goes with the year; a reader asks the table's cells anew.)
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (days_[m - 1][d - 1] && Day(m, d)) Notify(Day(m, d), QAccessible::NameChanged);
}

void CalendarAccess::DayChosen(CivilDate before) {
    // Day() ignores the date's year, hence the test: on moving from 31 December 2026 to 1 January
    // 2027, with 2027 shown, the removal would otherwise be reported for 31 December 2027.
    if (before.year == calendar_->ShownYear) Notify(Day(before), QAccessible::SelectionRemove);
    Notify(Day(calendar_->SelectedDay), QAccessible::SelectionAdd);
    if (calendar_->DayGrid->hasFocus()) GridFocused();
}

void CalendarAccess::GridFocused() {
    // Tested here as well, so that a call without focus announces nothing.
    if (!calendar_->DayGrid->hasFocus()) return;
    Notify(Day(calendar_->SelectedDay), QAccessible::Focus);
}

// Both days change their spoken name, one losing "today" and the other gaining it. If midnight
// starts 2027 while 2026 is shown, only 31 December is reported.
void CalendarAccess::TodayMoved(CivilDate before) {
    for (const CivilDate date : {before, calendar_->Today})
        if (date.year == calendar_->ShownYear) Notify(Day(date), QAccessible::NameChanged);
}

namespace {

CalendarAccess* AccessOf(const QWidget* grid) {
    TznCalendar* calendar = CalendarOf(grid);
    return calendar ? calendar->Access() : nullptr;
}

}  // namespace

// Deletes where the class is complete, so that its destructor runs even for a holder that knows
// only its declaration.
void CalendarAccessDeleter::operator()(CalendarAccess* access) const {
    delete access;
}

// Before the day grid is made: the factory gives it its interface.
void TznCalendar::MakeDaysAccessible() {
    CalendarAccess::InstallFactory();
    // Must precede the Announce methods below, which use access_ without testing it.
    access_.reset(new CalendarAccess(this));
}

void TznCalendar::AnnounceYear(int before) {
    access_->YearShown(before);
}

void TznCalendar::AnnounceChosenDay(CivilDate before) {
    access_->DayChosen(before);
}

void TznCalendar::AnnounceDaysFocused() {
    access_->GridFocused();
}

void TznCalendar::AnnounceToday(CivilDate before) {
    access_->TodayMoved(before);
}

}  // namespace zn
