/*
 * Shows one year in a fixed-size dialog and keeps the shown year, the chosen day and today's date
 * in step with the keys, the mouse and the clock. The arrows, the year and day keys and a click on
 * a day all end in SelectDay, which sets the day and the year together, rewrites the labels, asks
 * for a repaint and then tells the accessible parts. An event filter on the arrows and the day
 * grid sees their events first and decides who gets a key. Positions are designed left to right
 * and mirrored at the last moment for right-to-left windows.
 */
#include "dialogs/uCalendar.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "core/localefmt.h"
#include "desktop/pixelfont.h"

namespace zn {

namespace {

constexpr int kClientWidth = 576;
constexpr int kClientHeight = 405;
constexpr int kMonthLabelWidth = 137;
constexpr int kMonthLabelHeight = 16;

// The arrow pictures are built in; a missing one leaves the button blank but
// still clickable.
// On a denser screen they are the pictures drawn at twice the size.
void LoadArrow(TEzRgnBtn* button, const QString& side) {
    const QString stem = QStringLiteral(":/zonaria/arrow_") + side;
    // Any ratio other than 1 counts as dense, so a screen at 1.25 also takes the doubled pictures.
    const bool dense = button->devicePixelRatioF() != 1.0;
    const auto picture = [&](const char* state) {
        if (!dense) return QImage(stem + QLatin1String(state) + QStringLiteral(".bmp"));
        QImage pic(stem + QLatin1String(state) + QStringLiteral("@2x.png"));
        // Without this the doubled picture would count as twice as wide and high in window units.
        pic.setDevicePixelRatio(2);
        return pic;
    };
    button->SetPicIdle(picture("_idle"));
    button->SetPicUp(picture("_up"));
    button->SetPicDown(picture("_down"));
    button->SetPaintMode(TEzRgnBtn::PaintMode::Transparent);
}

}  // namespace

QStringList MonthNames() {
    return MonthNames(QLocale::system());
}

QStringList MonthNames(const QLocale& locale) {
    // The standalone form is the name a label shows on its own (the
    // nominative where a language also has a form for dates).
    QStringList names;
    // QLocale counts months from 1 while the list counts from 0, so January ends up at index 0.
    for (int m = 1; m <= 12; ++m) names << locale.standaloneMonthName(m, QLocale::LongFormat);
    return names;
}

// The order of the steps matters: the controls must exist before their signals are connected, and
// FormCreate must set ShownYear before ShowYearNames formats it. With no owner the face stays
// empty and the fonts set here remain.
TznCalendar::TznCalendar(QWidget* owner, std::function<TDateTime()> nowLocal)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      nowLocal_(std::move(nowLocal)),
      ownerFace_(owner ? owner->font().family() : QString()) {
    setWindowTitle(tr("Zonaria - Calendar"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(PixelFont(QStringLiteral("Arial"), 11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    CreateControls();
    connect(LeftBtn, &QAbstractButton::clicked, this, &TznCalendar::LeftBtnClick);
    connect(RightBtn, &QAbstractButton::clicked, this, &TznCalendar::RightbtnClick);
    TodayTimer = new QTimer(this);
    // One second bounds how late the frame moves after midnight; a tick that finds the same date
    // repaints nothing.
    TodayTimer->setInterval(1000);
    connect(TodayTimer, &QTimer::timeout, this, &TznCalendar::TodayTimerTimer);
    TodayTimer->start();
    FormCreate();
    ShowYearNames();
    CenterOnScreen();
}

// Its interfaces go first, while the calendar they ask is whole.
TznCalendar::~TznCalendar() {
    access_.reset();
}

// At left to right the rectangle comes back unchanged. At right to left x becomes 576 - x - width:
// the left arrow at 208, 32 wide, lands at 336. Applying it twice gives the first rectangle again,
// which Layout relies on.
QRect TznCalendar::Placed(const QRect& designed) const {
    return QStyle::visualRect(layoutDirection(), QRect(0, 0, kClientWidth, kClientHeight),
                              designed);
}

void TznCalendar::CreateControls() {
    lbYear = new QLabel(this);
    lbYear->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbYear->setFont(PixelFont(QStringLiteral("Arial"), 27, true));
    lbYear->setAccessibleDescription(tr("The year shown"));

    LeftBtn = new TEzRgnBtn(this);
    LeftBtn->setAccessibleName(tr("Previous year"));
    LeftBtn->setAccessibleDescription(tr("Show the year before (Page Up)"));
    RightBtn = new TEzRgnBtn(this);
    RightBtn->setAccessibleName(tr("Next year"));
    RightBtn->setAccessibleDescription(tr("Show the year after (Page Down)"));
    // The arrows are reached with Tab; Space and Enter press them.
    for (TEzRgnBtn* arrow : {LeftBtn, RightBtn}) {
        arrow->setFocusPolicy(Qt::StrongFocus);
        arrow->SetDrawsFocusMark(false);  // the calendar frames it itself
        arrow->installEventFilter(this);
    }

    for (int m = 1; m <= 12; ++m) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(m));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(PixelFont(QStringLiteral("Arial"), 13, true));
        MonthLabels[m - 1] = label;
    }

    // Last in the focus chain, so the window opens with an arrow focused and
    // the months drawn as ever.
    MakeDaysAccessible();
    // Made after the month labels, the grid lies above them and receives the mouse everywhere
    // below the year line.
    DayGrid = new QWidget(this);
    DayGrid->setObjectName(QStringLiteral("DayGrid"));
    DayGrid->setFocusPolicy(Qt::StrongFocus);
    DayGrid->setAccessibleName(tr("Days", "the calendar's days of the year, a group of months"));
    DayGrid->setAccessibleDescription(
        tr("The chosen day: the arrow keys move it; Enter or a double click opens the meeting "
           "planner on it"));
    DayGrid->installEventFilter(this);
    PlaceControls();
}

// Runs once while the controls are made and again when the layout direction changes, so it must
// stay repeatable. All the controls have to exist by then.
void TznCalendar::PlaceControls() {
    lbYear->setGeometry(Placed({240, 0, 110, 32}));
    // Right to left the years run the other way: the previous year's arrow
    // stands on the right and points right.
    const bool mirrored = isRightToLeft();
    LoadArrow(LeftBtn, mirrored ? QStringLiteral("right") : QStringLiteral("left"));
    LeftBtn->setGeometry(Placed({208, 0, 32, 32}));
    LoadArrow(RightBtn, mirrored ? QStringLiteral("left") : QStringLiteral("right"));
    RightBtn->setGeometry(Placed({352, 0, 32, 32}));
    // Month m takes column (m - 1) % 4 and row (m - 1) / 4: July gives column 2 and row 1, so its
    // label stands at 296, 152.
    constexpr int kLefts[] = {8, 152, 296, 440};
    constexpr int kTops[] = {32, 152, 272};
    for (int m = 1; m <= 12; ++m)
        MonthLabels[m - 1]->setGeometry(
            Placed({kLefts[(m - 1) % 4], kTops[(m - 1) / 4], kMonthLabelWidth, kMonthLabelHeight}));
    DayGrid->setGeometry(Placed({0, 32, kClientWidth, kClientHeight - 32}));
}

void TznCalendar::changeEvent(QEvent* event) {
    // The null tests here and below skip a change that arrives before the controls are made.
    if (event->type() == QEvent::LayoutDirectionChange && LeftBtn) PlaceControls();
    if (event->type() == QEvent::LocaleChange && lbYear) {
        ShowYearNames();
        update();
    }
    QDialog::changeEvent(event);
}

void TznCalendar::CenterOnScreen() {
    const QWidget* owner = parentWidget();
    // The owner's screen is used so that the calendar opens on the same monitor as the main
    // window; with no screen at all the position is left to the window system.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Placed before the first show, so the dialog is not centred on its owner.
    const QRect area = screen->geometry();
    // The screen's own origin counts when there are several: on one at x 1920 and 1920 wide, the
    // left edge is 1920 + (1920 - 576) / 2 = 2592.
    move(area.x() + (area.width() - kClientWidth) / 2,
         area.y() + (area.height() - kClientHeight) / 2);
}

void TznCalendar::FormCreate() {
    // Only the family is replaced; sizes and weights stay. The month labels have fonts of their
    // own, which the dialog's font does not override, so each is changed in turn. The year label
    // is not among them and keeps its face.
    if (!ownerFace_.isEmpty()) {
        QFont form = font();
        form.setFamily(ownerFace_);
        setFont(form);
        for (QLabel* label : MonthLabels) {
            QFont face = label->font();
            face.setFamily(ownerFace_);
            label->setFont(face);
        }
    }
    // nowLocal_ must hold a function; calling an empty one throws.
    const CivilDate today = DecodeDate(nowLocal_());
    // A clock outside the calendar's years shows the nearest end year with 1 January chosen, while
    // Today keeps the date as read. The clamp also makes the narrowing to 16 bits below lossless.
    const int year = std::clamp(today.year, kFirstCalendarYear, kLastCalendarYear);
    ShownYear = static_cast<std::uint16_t>(year);
    SelectedDay = year == today.year ? today : CivilDate{year, 1, 1};
    Today = today;
}

void TznCalendar::TodayTimerTimer() {
    const CivilDate today = DecodeDate(nowLocal_());
    if (today == Today) return;
    const CivilDate before = Today;
    // Stored before the announcement, so SpokenDay already calls the new date today's. The chosen
    // day and the shown year stay where the user left them.
    Today = today;
    update();
    AnnounceToday(before);
}

// Takes the day as given, with no range check, so callers must pass a real date within the
// calendar's years. The old values are saved first because the announcements at the end need them,
// after the new state is in place.
void TznCalendar::SelectDay(CivilDate day) {
    const CivilDate before = SelectedDay;
    const int yearBefore = ShownYear;
    SelectedDay = day;
    ShownYear = static_cast<std::uint16_t>(day.year);
    ShowYearNames();
    update();
    AnnounceYear(yearBefore);
    AnnounceChosenDay(before);
}

int TznCalendar::FirstDay() const {
    return WeekdayFromIso(locale().firstDayOfWeek());
}

QString TznCalendar::YearText() const {
    QLocale digits = locale();
    // Without this option a locale that groups thousands could show 2027 as "2,027". The change is
    // made on a copy, so the window's own locale keeps its options.
    digits.setNumberOptions(digits.numberOptions() | QLocale::OmitGroupSeparator);
    return digits.toString(ShownYear);
}

QString TznCalendar::DayText(int day) const {
    return locale().toString(day);
}

QString TznCalendar::SpokenDay(CivilDate day) const {
    const QString date =
        locale().toString(QDate(day.year, day.month, day.day), LongDateFormat(locale()));
    if (day != Today) return date;
    return tr("%1, today",
              "a calendar day as a screen reader says it: its long date, then that "
              "it is today's")
        .arg(date);
}

void TznCalendar::LeftBtnClick() {
    // The calendar covers the years 1 to 9999; the arrows stop there.
    if (ShownYear <= kFirstCalendarYear) return;
    // Stepping starts from the chosen day, so the choice moves along with the year.
    SelectDay(SameDayIn(SelectedDay, ShownYear - 1));
}

void TznCalendar::RightbtnClick() {
    if (ShownYear >= kLastCalendarYear) return;
    SelectDay(SameDayIn(SelectedDay, ShownYear + 1));
}

// The year and the month names stand in their labels before any paint, so
// that a screen reader finds them.
void TznCalendar::ShowYearNames() {
    // Uses the window's locale, not the system's, and therefore has to run again after a locale
    // change as well as after a change of year.
    lbYear->setText(YearText());
    const QStringList months = MonthNames(locale());
    for (int m = 0; m < 12; ++m) MonthLabels[m]->setText(months[m]);
}

// Returns true for a key it knows even when the year is already at its limit, so that key is used
// up and goes no further.
bool TznCalendar::StepYearByKey(int key) {
    const bool mirrored = isRightToLeft();
    switch (key) {
        case Qt::Key_PageUp:
            LeftBtnClick();
            return true;
        case Qt::Key_PageDown:
            RightbtnClick();
            return true;
        case Qt::Key_Left:
            // The key follows the side of the arrow on screen: at right to left the left-hand
            // arrow is the next year's.
            mirrored ? RightbtnClick() : LeftBtnClick();
            return true;
        case Qt::Key_Right:
            mirrored ? LeftBtnClick() : RightbtnClick();
            return true;
        default:
            return false;
    }
}

void TznCalendar::keyPressEvent(QKeyEvent* event) {
    // Other keys keep their usual dialog meaning, such as Escape closing the window.
    if (!StepYearByKey(event->key())) QDialog::keyPressEvent(event);
}

bool TznCalendar::StepDayByKey(int key) {
    // Only the sideways keys turn round: at right to left, Left means one day later. Up and Down
    // move a whole week in both directions of layout, keeping the weekday.
    const int ahead = isRightToLeft() ? -1 : 1;
    int days = 0;
    switch (key) {
        case Qt::Key_Left:
            days = -ahead;
            break;
        case Qt::Key_Right:
            days = ahead;
            break;
        case Qt::Key_Up:
            days = -7;
            break;
        case Qt::Key_Down:
            days = 7;
            break;
        default:
            return false;
    }
    SelectDay(StepCalendarDay(SelectedDay, days));
    return true;
}

std::optional<CivilDate> TznCalendar::DayUnder(const QPoint& gridPoint) const {
    // The grid starts 32 pixels down the window, so its point (10, 20) is (10, 52) here, the
    // coordinates the layout is in.
    const QPoint at = DayGrid->mapTo(this, gridPoint);
    const TextSpot designed = Shown({at.x(), at.y()});  // mirrored back
    return CalendarDayAt(Layout(), ShownYear, designed, FirstDay());
}

bool TznCalendar::DayGridEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit dayChosen(QDate(SelectedDay.year, SelectedDay.month, SelectedDay.day));
                return true;
            }
            // The order decides what Left and Right do: the day step takes them first, so of the
            // year keys only Page Up and Page Down get through.
            return StepDayByKey(key) || StepYearByKey(key);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const std::optional<CivilDate> day = DayUnder(mouse->position().toPoint());
            if (!day) return false;
            // Chosen before dayChosen is emitted, so whoever handles the signal finds SelectedDay
            // already set to that day.
            SelectDay(*day);
            if (event->type() == QEvent::MouseButtonDblClick)
                emit dayChosen(QDate(day->year, day->month, day->day));
            return false;  // the press still gives the days the focus
        }
        case QEvent::FocusIn:
            // The mark on the chosen day depends on the focus. update only schedules the paint,
            // which comes after the focus has really moved.
            update();
            // After the days' own focus notice, which follows this event.
            QMetaObject::invokeMethod(
                this, [this] { AnnounceDaysFocused(); }, Qt::QueuedConnection);
            return false;
        case QEvent::FocusOut:
            update();
            return false;
        default:
            return false;
    }
}

bool TznCalendar::eventFilter(QObject* watched, QEvent* event) {
    // A true result stops the event before the grid sees it; otherwise the base class has its say.
    if (watched == DayGrid) return DayGridEvent(event) || QDialog::eventFilter(watched, event);
    auto* arrow = qobject_cast<TEzRgnBtn*>(watched);
    if (!arrow) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                arrow->click();
                // Reported as handled, so Enter does not also reach the dialog.
                return true;
            }
            // The arrow keys step the year here too, never move the focus.
            return StepYearByKey(key);
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus gained by a click or by the window becoming active clears the flag. Losing the
            // focus leaves it alone, so it tells only how an arrow last got the focus.
            keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason;
            update();
            break;
        }
        case QEvent::FocusOut:
            update();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

CalendarLayout TznCalendar::Layout() const {
    // The grid is worked out at left to right and mirrored as it is drawn.
    const auto box = [this](const QLabel* l) {
        // The labels already stand mirrored at right to left, and a second mirroring brings them
        // back: January's label goes from 8 to 431 and here to 8 again.
        const QRect designed = Placed(l->geometry());
        return LabelBox{designed.x(), designed.y(), designed.height()};
    };
    // January, the month beside it and the month below it are enough to carry the spacing: 152 - 8
    // = 144 across and 152 - 32 = 120 down.
    return LayoutFromLabels(box(MonthLabels[0]), box(MonthLabels[1]), box(MonthLabels[4]));
}

}  // namespace zn
