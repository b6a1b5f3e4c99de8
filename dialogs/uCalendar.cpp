#include "dialogs/uCalendar.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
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
    const bool dense = button->devicePixelRatioF() != 1.0;
    const auto picture = [&](const char* state) {
        if (!dense) return QImage(stem + QLatin1String(state) + QStringLiteral(".bmp"));
        QImage pic(stem + QLatin1String(state) + QStringLiteral("@2x.png"));
        pic.setDevicePixelRatio(2);
        return pic;
    };
    button->SetPicIdle(picture("_idle"));
    button->SetPicUp(picture("_up"));
    button->SetPicDown(picture("_down"));
    button->SetPaintMode(TEzRgnBtn::PaintMode::Transparent);
}

QFont WithBold(QFont font, bool bold) {
    font.setBold(bold);
    return font;
}

// The first count characters as a reader sees them: a letter with its marks,
// or a pair of surrogates, counts as one and is never split.
QString FirstCharacters(const QString& text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count && end >= 0 && end < text.size(); ++i)
        end = finder.toNextBoundary();
    return end < 0 ? text : text.left(end);
}

bool AllDifferent(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end()).size() == texts.size();
}

}  // namespace

QStringList WeekdayHeaders() {
    return WeekdayHeaders(QLocale::system());
}

QStringList WeekdayHeaders(const QLocale& locale) {
    const auto names = [&locale](QLocale::FormatType format, qsizetype characters) {
        QStringList list;
        // Qt numbers the days from Monday = 1 to Sunday = 7.
        for (int day : {7, 1, 2, 3, 4, 5, 6}) {
            const QString name = locale.standaloneDayName(day, format);
            list << (characters > 0 ? FirstCharacters(name, characters) : name);
        }
        return list;
    };
    // Two characters tell the days apart in most languages; where they do not
    // (every Arabic name begins with its article, most Hebrew ones with "day"),
    // the locale's narrow names, and failing those its short names.
    QStringList headers = names(QLocale::ShortFormat, 2);
    if (AllDifferent(headers)) return headers;
    headers = names(QLocale::NarrowFormat, 0);
    if (AllDifferent(headers)) return headers;
    return names(QLocale::ShortFormat, 0);
}

QStringList MonthNames() {
    // The standalone form is the name a label shows on its own (the
    // nominative where a language also has a form for dates).
    const QLocale locale = QLocale::system();
    QStringList names;
    for (int m = 1; m <= 12; ++m) names << locale.standaloneMonthName(m, QLocale::LongFormat);
    return names;
}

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
    FormCreate();
    ShowYearNames();
    CenterOnScreen();
}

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
    DayGrid = new QWidget(this);
    DayGrid->setObjectName(QStringLiteral("DayGrid"));
    DayGrid->setFocusPolicy(Qt::StrongFocus);
    DayGrid->setAccessibleDescription(
        tr("The chosen day: the arrow keys move it; Enter or a double click opens the meeting "
           "planner on it"));
    DayGrid->installEventFilter(this);
    PlaceControls();
}

void TznCalendar::PlaceControls() {
    lbYear->setGeometry(Placed({240, 0, 110, 32}));
    // Right to left the years run the other way: the previous year's arrow
    // stands on the right and points right.
    const bool mirrored = isRightToLeft();
    LoadArrow(LeftBtn, mirrored ? QStringLiteral("right") : QStringLiteral("left"));
    LeftBtn->setGeometry(Placed({208, 0, 32, 32}));
    LoadArrow(RightBtn, mirrored ? QStringLiteral("left") : QStringLiteral("right"));
    RightBtn->setGeometry(Placed({352, 0, 32, 32}));
    constexpr int kLefts[] = {8, 152, 296, 440};
    constexpr int kTops[] = {32, 152, 272};
    for (int m = 1; m <= 12; ++m)
        MonthLabels[m - 1]->setGeometry(
            Placed({kLefts[(m - 1) % 4], kTops[(m - 1) / 4], kMonthLabelWidth, kMonthLabelHeight}));
    DayGrid->setGeometry(Placed({0, 32, kClientWidth, kClientHeight - 32}));
}

void TznCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange && LeftBtn) PlaceControls();
    QDialog::changeEvent(event);
}

void TznCalendar::CenterOnScreen() {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Placed before the first show, so the dialog is not centred on its owner.
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - kClientWidth) / 2,
         area.y() + (area.height() - kClientHeight) / 2);
}

void TznCalendar::FormCreate() {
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
    const CivilDate today = DecodeDate(nowLocal_());
    const int year = std::clamp(today.year, kFirstCalendarYear, kLastCalendarYear);
    ShownYear = static_cast<std::uint16_t>(year);
    SelectedDay = year == today.year ? today : CivilDate{year, 1, 1};
}

void TznCalendar::SelectDay(CivilDate day) {
    SelectedDay = day;
    ShownYear = static_cast<std::uint16_t>(day.year);
    ShowYearNames();
    update();
}

void TznCalendar::LeftBtnClick() {
    // The calendar covers the years 1 to 9999; the arrows stop there.
    if (ShownYear <= kFirstCalendarYear) return;
    SelectDay(SameDayIn(SelectedDay, ShownYear - 1));
}

void TznCalendar::RightbtnClick() {
    if (ShownYear >= kLastCalendarYear) return;
    SelectDay(SameDayIn(SelectedDay, ShownYear + 1));
}

// The year and the month names stand in their labels before any paint, so
// that a screen reader finds them.
void TznCalendar::ShowYearNames() {
    lbYear->setText(QString::number(ShownYear));
    const QStringList months = MonthNames();
    for (int m = 0; m < 12; ++m) MonthLabels[m]->setText(months[m]);
    DayGrid->setAccessibleName(
        FormatLongDate(EncodeDate(SelectedDay.year, SelectedDay.month, SelectedDay.day)));
}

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
    if (!StepYearByKey(event->key())) QDialog::keyPressEvent(event);
}

bool TznCalendar::StepDayByKey(int key) {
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
    const QPoint at = DayGrid->mapTo(this, gridPoint);
    const TextSpot designed = Shown({at.x(), at.y()});  // mirrored back
    return CalendarDayAt(Layout(), ShownYear, designed);
}

bool TznCalendar::DayGridEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit dayChosen(QDate(SelectedDay.year, SelectedDay.month, SelectedDay.day));
                return true;
            }
            return StepDayByKey(key) || StepYearByKey(key);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const std::optional<CivilDate> day = DayUnder(mouse->position().toPoint());
            if (!day) return false;
            SelectDay(*day);
            if (event->type() == QEvent::MouseButtonDblClick)
                emit dayChosen(QDate(day->year, day->month, day->day));
            return false;  // the press still gives the days the focus
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            return false;
        default:
            return false;
    }
}

bool TznCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DayGrid) return DayGridEvent(event) || QDialog::eventFilter(watched, event);
    auto* arrow = qobject_cast<TEzRgnBtn*>(watched);
    if (!arrow) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                arrow->click();
                return true;
            }
            // The arrow keys step the year here too, never move the focus.
            return StepYearByKey(key);
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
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
        const QRect designed = Placed(l->geometry());
        return LabelBox{designed.x(), designed.y(), designed.height()};
    };
    return LayoutFromLabels(box(MonthLabels[0]), box(MonthLabels[1]), box(MonthLabels[4]));
}

void TznCalendar::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    DrawYear(canvas);
    DrawArrowFocus(canvas);
}

// A focus frame around the arrow the keyboard moved to; none when the focus
// came with the window or a click.
void TznCalendar::DrawArrowFocus(QPainter& canvas) {
    for (const TEzRgnBtn* arrow : {LeftBtn, RightBtn}) {
        if (!arrow->hasFocus() || !keyboardFocus_) continue;
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = arrow->geometry();
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &canvas, this);
    }
}

void TznCalendar::DrawYear(QPainter& canvas) {
    lbYear->setText(QString::number(ShownYear));
    const QStringList months = MonthNames();
    for (int m = 0; m < 12; ++m) MonthLabels[m]->setText(months[m]);
    layout_ = Layout();
    PrepareTexts(WeekdayHeaders());
    for (int m = 1; m <= 12; ++m) DrawMonth(canvas, m);
}

void TznCalendar::PrepareTexts(const QStringList& headers) {
    const bool fontChanged = preparedFont_ != font() || dayTexts_[0].source.isEmpty();
    const auto prepare = [](PreparedText& t, const QString& source, const QFont& font) {
        t.source = source;
        t.text.setText(source);
        t.text.setTextFormat(Qt::PlainText);
        t.text.prepare(QTransform(), font);
        t.width = QFontMetrics(font).horizontalAdvance(source);
    };
    const QFont bold = WithBold(font(), true), regular = WithBold(font(), false);
    for (int i = 0; i < 7; ++i) {
        const QString header = i < headers.size() ? headers[i] : QString();
        if (fontChanged || headerTexts_[i].source != header) prepare(headerTexts_[i], header, bold);
    }
    if (fontChanged)
        for (int d = 1; d <= 31; ++d) prepare(dayTexts_[d - 1], QString::number(d), regular);
    preparedFont_ = font();
}

// Right to left, the grid's spots stand mirrored: Sunday on the right, the
// months running from the right.
TextSpot TznCalendar::Shown(const TextSpot& spot) const {
    return isRightToLeft() ? TextSpot{kClientWidth - spot.x, spot.y} : spot;
}

// Draws text with its horizontal centre at spot.x and its top at spot.y.
void TznCalendar::DrawCentred(QPainter& canvas, const TextSpot& spot, const PreparedText& text) {
    canvas.drawStaticText(spot.x - text.width / 2, spot.y, text.text);
}

void TznCalendar::DrawMonth(QPainter& canvas, int month) {
    canvas.setPen(Qt::black);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(WithBold(font(), true));
    const std::array<TextSpot, 7> headers = WeekdayHeaderSpots(layout_, month);
    for (int i = 0; i < 7; ++i) DrawCentred(canvas, Shown(headers[i]), headerTexts_[i]);

    canvas.setFont(WithBold(font(), false));
    const MonthDays days = MonthDaySpots(layout_, ShownYear, month);
    const bool marked =
        DayGrid->hasFocus() && SelectedDay.year == ShownYear && SelectedDay.month == month;
    for (int d = 1; d <= days.count; ++d) {
        if (marked && d == SelectedDay.day) {
            DrawSelectedDay(canvas, days.days[d - 1], d);
            continue;
        }
        DrawCentred(canvas, Shown(days.days[d - 1]), dayTexts_[d - 1]);
    }
}

// The chosen day in the palette's selection colours.
void TznCalendar::DrawSelectedDay(QPainter& canvas, const TextSpot& spot, int day) {
    const CellBox cell = DayCell(layout_, spot);
    const TextSpot shown = Shown(spot);
    canvas.fillRect(QRect(shown.x - cell.width / 2, cell.top, cell.width, cell.height),
                    palette().color(QPalette::Highlight));
    canvas.setPen(palette().color(QPalette::HighlightedText));
    DrawCentred(canvas, shown, dayTexts_[day - 1]);
    canvas.setPen(Qt::black);
}

}  // namespace zn
