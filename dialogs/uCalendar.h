// The year calendar: the twelve months of one year, four across and three
// down, in weeks of the user's locale, with two arrows stepping the year,
// today framed, and a day to choose: Enter or a double click on it asks for
// the meeting planner on that day. A screen reader finds each month as a table
// of its days. A modal dialog created on demand by the main window and
// destroyed when it closes; it writes nothing. Names, digits and the first day
// of the week come from the window's locale (the user's, unless set).
#pragma once

#include <QDate>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QStaticText>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/datetime.h"
#include "desktop/rgnbutton.h"
#include "dialogs/calendargrid.h"

class QPainter;
class QTimer;

namespace zn {

class CalendarAccess;
// Deletes the days' accessible parts where they are defined.
struct CalendarAccessDeleter {
    void operator()(CalendarAccess* access) const;
};

// The weekday heads of a locale, its first day of the week first, as they fit
// day columns: the texts and the font to draw them in.
struct WeekdayHeads {
    QStringList texts;
    QFont font;
};
// The short names where all seven fit columnWidth with room between, else
// the narrow names, in a smaller font where even those do not fit.
WeekdayHeads FittedWeekdayHeads(const QLocale& locale, const QFont& font, int columnWidth);

class TznCalendar : public QDialog {
    Q_OBJECT
public:
    // owner is the main window, whose font face the calendar takes; nowLocal
    // gives the PC's local date-time: today, whose year is shown first. The
    // calendar asks it again every second, never while painting.
    explicit TznCalendar(QWidget* owner, std::function<TDateTime()> nowLocal = NowLocal);
    ~TznCalendar() override;

    // Handlers, named as the window binds them.
    void FormCreate();
    void LeftBtnClick();
    void RightbtnClick();
    // Every second: moves today's frame when the local date has changed, at
    // midnight or after the clock was set.
    void TodayTimerTimer();

    // Drawing during a paint, after the background is cleared.
    void DrawYear(QPainter& canvas);
    void DrawMonth(QPainter& canvas, int month);

    // The layout values as the month labels stand now.
    CalendarLayout Layout() const;
    // The first day of the week in the calendar's locale, 1 = Sunday .. 7.
    int FirstDay() const;
    // A day's cell in the shown year, in window pixels, as drawn (mirrored at
    // right to left).
    QRect DayRect(CivilDate day) const;
    // A day as a screen reader says it: "Friday, 1 January 2027, today".
    QString SpokenDay(CivilDate day) const;
    // The year and a day's number in the locale's digits.
    QString YearText() const;
    QString DayText(int day) const;
    // The days' accessible parts.
    CalendarAccess* Access() const { return access_.get(); }

    // The year shown; the arrows keep it within 1..9999.
    std::uint16_t ShownYear = 0;
    // The chosen day, today's at first; it follows the year shown. Marked
    // while the days have the keyboard focus.
    CivilDate SelectedDay{1, 1, 1};
    void SelectDay(CivilDate day);
    // The local date when the window opened, or when the timer last found it
    // changed: framed. Nothing else reads the clock.
    CivilDate Today{1, 1, 1};

    QLabel* lbYear = nullptr;
    TEzRgnBtn* LeftBtn = nullptr;
    TEzRgnBtn* RightBtn = nullptr;
    // Label1 to Label12: MonthLabels[m - 1] is month m's label.
    std::array<QLabel*, 12> MonthLabels{};
    // The days, as one control for the focus and the mouse: the arrow keys
    // move the chosen day, Page Up and Page Down the year.
    QWidget* DayGrid = nullptr;
    QTimer* TodayTimer = nullptr;

signals:
    // A day double-clicked, or Enter on the chosen one.
    void dayChosen(QDate day);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Page Up and Page Down step the year, as do the arrow keys, which
    // follow the arrows' sides.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void PlaceControls();
    // A control's place: as designed at left to right, mirrored inside the
    // window at right to left.
    QRect Placed(const QRect& designed) const;
    TextSpot Shown(const TextSpot& spot) const;
    void ShowYearNames();
    bool StepYearByKey(int key);
    bool DayGridEvent(QEvent* event);
    bool StepDayByKey(int key);
    // The day under a point of the day grid, if any.
    std::optional<CivilDate> DayUnder(const QPoint& gridPoint) const;
    void DrawSelectedDay(QPainter& canvas, const TextSpot& spot, int day);
    void DrawTodayFrame(QPainter& canvas, const TextSpot& spot, bool selected);
    // A cell of the grid as drawn, from its spot worked out at left to right.
    QRect ShownCell(const CalendarLayout& layout, const TextSpot& spot) const;
    void DrawArrowFocus(QPainter& canvas);
    void CenterOnScreen();

    // A text laid out once, with its advance width, for drawing centred.
    struct PreparedText {
        QString source;
        QStaticText text;
        int width = 0;
    };
    void PrepareTexts();
    static void DrawCentred(QPainter& canvas, const TextSpot& spot, const PreparedText& text);

    std::function<TDateTime()> nowLocal_;
    QString ownerFace_;
    // Worked out at every paint by DrawYear, for its DrawMonth calls.
    CalendarLayout layout_{};
    // The heads and day numbers are the same in every month and every
    // paint: chosen and laid out once per font, locale and column width.
    QFont preparedFont_;
    QLocale preparedLocale_;
    int preparedColumn_ = 0;
    WeekdayHeads heads_;
    std::array<PreparedText, 7> headerTexts_;
    std::array<PreparedText, 31> dayTexts_;
    bool keyboardFocus_ = false;  // an arrow got the focus from the keyboard
    // The days' accessible parts, and what they are told (uCalendarAccess.cpp).
    void MakeDaysAccessible();
    void AnnounceYear(int before);
    void AnnounceChosenDay(CivilDate before);
    void AnnounceDaysFocused();
    void AnnounceToday(CivilDate before);
    std::unique_ptr<CalendarAccess, CalendarAccessDeleter> access_;
};

// The user's locale's full month names, January first; or a locale's.
QStringList MonthNames();
QStringList MonthNames(const QLocale& locale);

}  // namespace zn
