// The meeting planner: one day of the PC's hours across the displayed
// cities, coloured by work, waking and night hours, with a day chooser
// above and the selected hour in words below, which Copy puts on the
// clipboard. A dialog created on demand by the main window and destroyed
// when it closes; it writes nothing and reads the clock only through its
// context.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

#include "cities/citydata.h"
#include "cities/meetingday.h"
#include "core/datetime.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace zn {

class PlannerModel;
class PlannerTable;

// What the planner is given by the window that opens it.
struct PlannerContext {
    TCitySlots cities{};                      // the current view's display list
    PcOffsetFn pcOffset = PcOffsetSecondsAt;  // the PC's zone
    std::function<TDateTime()> nowUtc;        // the clock's now, UTC: today's date and hour
    WorkHours workHours;
    // The instant of the selected hour, at every change of the selection
    // and once as the planner opens.
    std::function<void(TDateTime utc)> selectedMomentChanged;
    std::function<void()> closed;  // the planner closed, by any way
    // The work hours changed in the planner, for the opener to keep.
    std::function<void(WorkHours)> workHoursChanged;
};

class TznPlanner : public QDialog {
    Q_OBJECT
public:
    TznPlanner(QWidget* owner, PlannerContext context);
    ~TznPlanner() override;

    // The day shown, the column selected and the column in words.
    QDate ShownDate() const;
    int SelectedColumn() const { return selectedColumn_; }
    const MeetingDay& Day() const;
    QString Line() const;

    // Shows `date`, keeping the PC's hour selected where the day has it.
    void ShowDate(QDate date);
    void StepDay(int days);
    void SelectColumn(int column);
    // The line in words on the clipboard, as plain text.
    void CopyLine();

    QToolButton* btnPrevDay = nullptr;
    QDateEdit* edDate = nullptr;
    QToolButton* btnNextDay = nullptr;
    PlannerTable* Table = nullptr;
    QLabel* lbLine = nullptr;
    // The working day, from its first hour to the hour it ends.
    QSpinBox* edWorkStart = nullptr;
    QSpinBox* edWorkEnd = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void done(int result) override;

protected:
    // Page Up and Page Down step the day wherever the focus is but in the
    // date field, which steps its own part.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateLayout();
    void ConnectControls();
    void ShowArrows();
    void ColumnChosen(int column);
    void WorkHoursEdited();
    void FitToScreen();

    PlannerContext context_;
    PlannerModel* model_ = nullptr;
    int selectedColumn_ = -1;
    bool centreOnShow_ = false;
};

}  // namespace zn
