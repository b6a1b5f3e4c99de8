#include "dialogs/planner.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "desktop/accessibility.h"
#include "dialogs/plannertable.h"

namespace zn {

namespace {

// The window takes at most this share of the screen; the table scrolls.
constexpr double kScreenShare = 0.9;

QDate ToQDate(CivilDate d) {
    return QDate(d.year, d.month, d.day);
}

CivilDate ToCivil(QDate d) {
    return {d.year(), d.month(), d.day()};
}

}  // namespace

TznPlanner::TznPlanner(QWidget* owner, PlannerContext context)
    : QDialog(owner), context_(std::move(context)) {
    InstallAccessibility();  // its labels' and buttons' names without marks
    setWindowTitle(tr("Plan a meeting"));
    CreateControls();
    CreateLayout();
    ConnectControls();
    const std::int64_t now = context_.nowUtc ? ToUnixMSecs(context_.nowUtc()) : 0;
    const QDate today = ToQDate(PcDateAt(now, context_.pcOffset));
    {
        const QSignalBlocker quiet(edDate);
        edDate->setDate(today);
    }
    ShowDate(edDate->date());
    SelectColumn(ColumnAt(Day(), now));
    FitToScreen();
    // The hour of now in the middle, with the hours around it on both sides.
    centreOnShow_ = true;
}

TznPlanner::~TznPlanner() = default;

void TznPlanner::CreateControls() {
    btnPrevDay = new QToolButton(this);
    btnPrevDay->setAccessibleName(tr("Previous day"));
    btnPrevDay->setToolTip(tr("Show the day before (Page Up)"));
    btnPrevDay->setAccessibleDescription(btnPrevDay->toolTip());
    btnNextDay = new QToolButton(this);
    btnNextDay->setAccessibleName(tr("Next day"));
    btnNextDay->setToolTip(tr("Show the day after (Page Down)"));
    btnNextDay->setAccessibleDescription(btnNextDay->toolTip());
    for (QToolButton* arrow : {btnPrevDay, btnNextDay}) {
        arrow->setFocusPolicy(Qt::StrongFocus);
        arrow->setAutoRaise(false);
    }
    ShowArrows();

    // The locale's own short date format, which QDateEdit takes by default.
    edDate = new QDateEdit(this);
    edDate->setCalendarPopup(true);
    edDate->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 30));
    edDate->setAccessibleName(tr("Day"));

    model_ = new PlannerModel(this);
    Table = new PlannerTable(this);
    Table->setModel(model_);
    Table->setAccessibleName(tr("Hours here and in the cities"));
    Table->setAccessibleDescription(
        tr("One column per hour of the day here, one row per city; Left and Right choose the "
           "hour, Page Up and Page Down the day"));

    // Whole hours; the start stays before the end.
    edWorkStart = new QSpinBox(this);
    edWorkStart->setRange(0, 23);
    edWorkStart->setValue(context_.workHours.start);
    edWorkStart->setAccessibleName(tr("Work starts at"));
    edWorkEnd = new QSpinBox(this);
    edWorkEnd->setRange(1, 24);
    edWorkEnd->setValue(context_.workHours.end);
    edWorkEnd->setAccessibleName(tr("Work ends at"));
    for (QSpinBox* hour : {edWorkStart, edWorkEnd}) hour->setSuffix(tr(":00", "a whole hour"));

    lbLine = new QLabel(this);
    lbLine->setWordWrap(true);
    lbLine->setTextFormat(Qt::PlainText);
    lbLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its name is the line itself, which a screen reader reads out.
    lbLine->setAccessibleDescription(tr("The selected hour"));

    btnCopy = new QPushButton(tr("&Copy"), this);
    btnCopy->setToolTip(tr("Copy the selected hour in words (Ctrl+C)"));
    btnCopy->setAccessibleDescription(btnCopy->toolTip());
    btnClose = new QPushButton(tr("Close"), this);
    // Enter in the table would otherwise press one of them.
    btnCopy->setAutoDefault(false);
    btnClose->setAutoDefault(false);
}

void TznPlanner::CreateLayout() {
    auto* dayRow = new QHBoxLayout;
    dayRow->addStretch();
    dayRow->addWidget(btnPrevDay);
    dayRow->addWidget(edDate);
    dayRow->addWidget(btnNextDay);
    dayRow->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* workLabel = new QLabel(tr("&Work hours:"), this);
    workLabel->setBuddy(edWorkStart);
    auto* toLabel = new QLabel(tr("to", "work hours: from one hour to another"), this);
    buttons->addWidget(workLabel);
    buttons->addWidget(edWorkStart);
    buttons->addWidget(toLabel);
    buttons->addWidget(edWorkEnd);
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dayRow);
    layout->addWidget(Table, 1);
    layout->addWidget(lbLine);
    layout->addLayout(buttons);
    setTabOrder(btnPrevDay, edDate);
    setTabOrder(edDate, btnNextDay);
    setTabOrder(btnNextDay, Table);
    setTabOrder(Table, edWorkStart);
    setTabOrder(edWorkStart, edWorkEnd);
    setTabOrder(edWorkEnd, btnCopy);
    setTabOrder(btnCopy, btnClose);
}

void TznPlanner::ConnectControls() {
    connect(btnPrevDay, &QToolButton::clicked, this, [this] { StepDay(-1); });
    connect(btnNextDay, &QToolButton::clicked, this, [this] { StepDay(1); });
    connect(edDate, &QDateEdit::dateChanged, this, &TznPlanner::ShowDate);
    connect(Table, &PlannerTable::dayStepAsked, this, &TznPlanner::StepDay);
    connect(Table, &PlannerTable::copyAsked, this, &TznPlanner::CopyLine);
    connect(Table->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ColumnChosen(current.column());
            });
    connect(edWorkStart, &QSpinBox::valueChanged, this, &TznPlanner::WorkHoursEdited);
    connect(edWorkEnd, &QSpinBox::valueChanged, this, &TznPlanner::WorkHoursEdited);
    connect(btnCopy, &QPushButton::clicked, this, &TznPlanner::CopyLine);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+C anywhere but in the date field, which copies its own text.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TznPlanner::CopyLine);
}

void TznPlanner::ShowArrows() {
    // The previous day lies where a line begins: on the left, and right to left on the right.
    const bool mirrored = isRightToLeft();
    btnPrevDay->setArrowType(mirrored ? Qt::RightArrow : Qt::LeftArrow);
    btnNextDay->setArrowType(mirrored ? Qt::LeftArrow : Qt::RightArrow);
}

void TznPlanner::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!centreOnShow_) return;
    centreOnShow_ = false;
    Table->scrollTo(Table->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TznPlanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange && btnPrevDay) ShowArrows();
    QDialog::changeEvent(event);
}

QDate TznPlanner::ShownDate() const {
    return ToQDate(Day().date);
}

const MeetingDay& TznPlanner::Day() const {
    return model_->Day();
}

QString TznPlanner::Line() const {
    return MeetingLine(Day(), selectedColumn_);
}

void TznPlanner::ShowDate(QDate date) {
    if (!date.isValid()) return;
    if (edDate->date() != date) {
        // The field's own change brings this back once.
        edDate->setDate(date);
        return;
    }
    // The hour chosen stays chosen: its first column in the new day, or the
    // same place where the day does not have it (an hour the clocks skip).
    const int oldColumn = selectedColumn_;
    const auto& oldColumns = Day().columns;
    const int hour = oldColumn >= 0 && oldColumn < static_cast<int>(oldColumns.size())
                         ? oldColumns[oldColumn].pcHour
                         : -1;
    model_->SetDay(
        PlanMeetingDay(ToCivil(date), context_.pcOffset, context_.cities, context_.workHours));
    Table->horizontalHeader()->setDefaultSectionSize(Table->ColumnWidth());
    const auto& columns = Day().columns;
    const auto same = std::find_if(columns.begin(), columns.end(),
                                   [hour](const MeetingColumn& c) { return c.pcHour == hour; });
    selectedColumn_ = -1;
    if (oldColumn < 0) return;  // the constructor selects the hour of now
    SelectColumn(same != columns.end() ? static_cast<int>(same - columns.begin())
                                       : std::min(oldColumn, static_cast<int>(columns.size()) - 1));
}

void TznPlanner::StepDay(int days) {
    ShowDate(edDate->date().addDays(days));
}

void TznPlanner::SelectColumn(int column) {
    if (column < 0 || column >= model_->columnCount()) return;
    const QModelIndex current = Table->currentIndex();
    const QModelIndex index = model_->index(current.isValid() ? current.row() : 0, column);
    Table->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    // A column already current (a new day, the same place) changes nothing
    // the view reports.
    if (selectedColumn_ != column) ColumnChosen(column);
}

void TznPlanner::ColumnChosen(int column) {
    selectedColumn_ = column;
    Table->scrollTo(model_->index(Table->currentIndex().row(), column));
    lbLine->setText(Line());
    if (context_.selectedMomentChanged)
        context_.selectedMomentChanged(FromUnixMSecs(Day().columns[column].utcMSecs));
}

void TznPlanner::WorkHoursEdited() {
    WorkHours hours{edWorkStart->value(), edWorkEnd->value()};
    // The field moved pushes the other along, so the day never ends before it starts.
    if (hours.end <= hours.start) {
        const QSignalBlocker quietStart(edWorkStart), quietEnd(edWorkEnd);
        if (sender() == edWorkEnd)
            hours.start = hours.end - 1;
        else
            hours.end = hours.start + 1;
        edWorkStart->setValue(hours.start);
        edWorkEnd->setValue(hours.end);
    }
    if (hours == context_.workHours) return;
    context_.workHours = hours;
    ShowDate(edDate->date());  // the cells take their new classes; the hour stays chosen
    if (context_.workHoursChanged) context_.workHoursChanged(hours);
}

void TznPlanner::CopyLine() {
    QGuiApplication::clipboard()->setText(Line());
}

void TznPlanner::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        StepDay(event->key() == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TznPlanner::done(int result) {
    QDialog::done(result);
    if (context_.closed) context_.closed();
}

void TznPlanner::FitToScreen() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    QSize size = sizeHint();
    if (screen) {
        const QSize room = screen->availableGeometry().size() * kScreenShare;
        size = size.boundedTo(room);
    }
    resize(size);
    // The table has the focus from the start: the arrow keys choose the hour.
    Table->setFocus(Qt::OtherFocusReason);
}

}  // namespace zn
