// The year calendar: the twelve months of one year, four across and three
// down, with two arrows stepping the year, and a day to choose: Enter or a
// double click on it asks for the meeting planner on that day. A modal dialog
// created on demand by the main window and destroyed when it closes; it
// writes nothing.
#pragma once

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QStaticText>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/datetime.h"
#include "desktop/rgnbutton.h"
#include "dialogs/calendargrid.h"

class QPainter;

namespace zn {

class TznCalendar : public QDialog {
    Q_OBJECT
public:
    // owner is the main window, whose font face the calendar takes; nowLocal
    // gives the PC's local date-time, of which the year is shown first.
    explicit TznCalendar(QWidget* owner, std::function<TDateTime()> nowLocal = NowLocal);

    // Handlers, named as the window binds them.
    void FormCreate();
    void LeftBtnClick();
    void RightbtnClick();

    // Drawing during a paint, after the background is cleared.
    void DrawYear(QPainter& canvas);
    void DrawMonth(QPainter& canvas, int month);

    // The layout values as the month labels stand now.
    CalendarLayout Layout() const;

    // The year shown; the arrows keep it within 1..9999.
    std::uint16_t ShownYear = 0;
    // The chosen day, today's at first; it follows the year shown. Marked
    // while the days have the keyboard focus.
    CivilDate SelectedDay{1, 1, 1};
    void SelectDay(CivilDate day);

    QLabel* lbYear = nullptr;
    TEzRgnBtn* LeftBtn = nullptr;
    TEzRgnBtn* RightBtn = nullptr;
    // Label1 to Label12: MonthLabels[m - 1] is month m's label.
    std::array<QLabel*, 12> MonthLabels{};
    // The days, as one control for the focus and the mouse: the arrow keys
    // move the chosen day, Page Up and Page Down the year.
    QWidget* DayGrid = nullptr;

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
    void DrawArrowFocus(QPainter& canvas);
    void CenterOnScreen();

    // A text laid out once, with its advance width, for drawing centred.
    struct PreparedText {
        QString source;
        QStaticText text;
        int width = 0;
    };
    void PrepareTexts(const QStringList& headers);
    static void DrawCentred(QPainter& canvas, const TextSpot& spot, const PreparedText& text);

    std::function<TDateTime()> nowLocal_;
    QString ownerFace_;
    // Worked out at every paint by DrawYear, for its DrawMonth calls.
    CalendarLayout layout_{};
    // The headers and day numbers are the same in every month and every
    // paint: laid out once per font and language.
    QFont preparedFont_;
    std::array<PreparedText, 7> headerTexts_;
    std::array<PreparedText, 31> dayTexts_;
    bool keyboardFocus_ = false;  // an arrow got the focus from the keyboard
};

// The user's locale's weekday headers, Sunday first: the first two characters
// of each abbreviated weekday name, or where those are not all different, the
// narrow names, or where those are not all different either, the short names.
QStringList WeekdayHeaders();
QStringList WeekdayHeaders(const QLocale& locale);

// The user's locale's full month names, January first.
QStringList MonthNames();

}  // namespace zn
