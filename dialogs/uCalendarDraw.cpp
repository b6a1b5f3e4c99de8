// The calendar's painting: the months' weekday heads and days, the chosen
// day, today's frame and the arrows' focus frame.
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "desktop/focusmark.h"
#include "dialogs/uCalendar.h"

namespace zn {

namespace {

QFont WithBold(QFont font, bool bold) {
    font.setBold(bold);
    return font;
}

// Seven names of the locale, for columns 0 to 6.
QStringList DayNames(const QLocale& locale, QLocale::FormatType format) {
    const int firstDay = WeekdayFromIso(locale.firstDayOfWeek());
    QStringList names;
    // The standalone form: a head names the day on its own, as a label does.
    for (int column = 0; column < 7; ++column)
        names << locale.standaloneDayName(IsoFromWeekday(WeekdayOfColumn(firstDay, column)),
                                          format);
    return names;
}

// The widest of the texts in the font: its advance or, where a letter
// reaches beyond it, its ink.
int Widest(const QStringList& texts, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest =
            std::max({widest, metrics.horizontalAdvance(text), metrics.boundingRect(text).width()});
    return widest;
}

// The blank kept between two heads at least.
int HeadGap(int columnWidth) {
    return std::max(2, columnWidth / 6);
}

}  // namespace

WeekdayHeads FittedWeekdayHeads(const QLocale& locale, const QFont& font, int columnWidth) {
    const int room = columnWidth - HeadGap(columnWidth);
    WeekdayHeads heads{DayNames(locale, QLocale::ShortFormat), font};
    if (Widest(heads.texts, font) <= room) return heads;
    heads.texts = DayNames(locale, QLocale::NarrowFormat);
    // A large face in narrow columns: smaller letters rather than heads that
    // run together.
    int pixels = QFontInfo(font).pixelSize();
    while (Widest(heads.texts, heads.font) > room && pixels > 1) heads.font.setPixelSize(--pixels);
    return heads;
}

void TznCalendar::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    DrawYear(canvas);
    DrawArrowFocus(canvas);
}

// A focus frame around the arrow the keyboard moved to; none when the focus
// came with the window or a click.
void TznCalendar::DrawArrowFocus(QPainter& canvas) {
    for (const TEzRgnBtn* arrow : {LeftBtn, RightBtn})
        if (arrow->hasFocus() && keyboardFocus_) DrawFocusFrame(canvas, *this, arrow->geometry());
}

void TznCalendar::DrawYear(QPainter& canvas) {
    ShowYearNames();
    layout_ = Layout();
    PrepareTexts();
    for (int m = 1; m <= 12; ++m) DrawMonth(canvas, m);
}

// The heads are chosen anew, and the texts laid out, only when the font, the
// locale or the column width changed.
void TznCalendar::PrepareTexts() {
    const bool changed = preparedFont_ != font() || preparedLocale_ != locale() ||
                         preparedColumn_ != layout_.CW || dayTexts_[0].source.isEmpty();
    if (!changed) return;
    const auto prepare = [](PreparedText& t, const QString& source, const QFont& font) {
        t.source = source;
        t.text.setText(source);
        t.text.setTextFormat(Qt::PlainText);
        t.text.prepare(QTransform(), font);
        t.width = QFontMetrics(font).horizontalAdvance(source);
    };
    heads_ = FittedWeekdayHeads(locale(), WithBold(font(), true), layout_.CW);
    for (int i = 0; i < 7; ++i) prepare(headerTexts_[i], heads_.texts.value(i), heads_.font);
    const QFont regular = WithBold(font(), false);
    for (int d = 1; d <= 31; ++d) prepare(dayTexts_[d - 1], DayText(d), regular);
    preparedFont_ = font();
    preparedLocale_ = locale();
    preparedColumn_ = layout_.CW;
}

// Right to left, the grid's spots stand mirrored: the first day of the week
// on the right, the months running from the right.
TextSpot TznCalendar::Shown(const TextSpot& spot) const {
    return isRightToLeft() ? TextSpot{width() - spot.x, spot.y} : spot;
}

QRect TznCalendar::ShownCell(const CalendarLayout& layout, const TextSpot& spot) const {
    const CellBox cell = DayCell(layout, spot);
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(cell.left, cell.top, cell.width, cell.height));
}

QRect TznCalendar::DayRect(CivilDate day) const {
    const CalendarLayout layout = Layout();
    const MonthDays days = MonthDaySpots(layout, ShownYear, day.month, FirstDay());
    if (day.year != ShownYear || day.day < 1 || day.day > days.count) return {};
    return ShownCell(layout, days.days[day.day - 1]);
}

// Draws text with its horizontal centre at spot.x and its top at spot.y.
void TznCalendar::DrawCentred(QPainter& canvas, const TextSpot& spot, const PreparedText& text) {
    canvas.drawStaticText(spot.x - text.width / 2, spot.y, text.text);
}

void TznCalendar::DrawMonth(QPainter& canvas, int month) {
    canvas.setPen(Qt::black);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(heads_.font);
    const std::array<TextSpot, 7> headers = WeekdayHeaderSpots(layout_, month);
    for (int i = 0; i < 7; ++i) DrawCentred(canvas, Shown(headers[i]), headerTexts_[i]);

    canvas.setFont(WithBold(font(), false));
    const MonthDays days = MonthDaySpots(layout_, ShownYear, month, FirstDay());
    const bool marked =
        DayGrid->hasFocus() && SelectedDay.year == ShownYear && SelectedDay.month == month;
    for (int d = 1; d <= days.count; ++d) {
        const bool selected = marked && d == SelectedDay.day;
        if (selected)
            DrawSelectedDay(canvas, days.days[d - 1], d);
        else
            DrawCentred(canvas, Shown(days.days[d - 1]), dayTexts_[d - 1]);
        if (Today == CivilDate{ShownYear, month, d})
            DrawTodayFrame(canvas, days.days[d - 1], selected);
    }
}

// The chosen day in the palette's selection colours.
void TznCalendar::DrawSelectedDay(QPainter& canvas, const TextSpot& spot, int day) {
    canvas.fillRect(ShownCell(layout_, spot), palette().color(QPalette::Highlight));
    canvas.setPen(palette().color(QPalette::HighlightedText));
    DrawCentred(canvas, Shown(spot), dayTexts_[day - 1]);
    canvas.setPen(Qt::black);
}

// Today: a frame round its cell in the selection colour, or inside the
// chosen day's filled cell in the colour of its number. Filled strips of
// whole pixels, so that it is as sharp and as thick at every scale.
void TznCalendar::DrawTodayFrame(QPainter& canvas, const TextSpot& spot, bool selected) {
    QRect frame = ShownCell(layout_, spot);
    if (selected) frame.adjust(1, 1, -1, -1);
    const QColor colour =
        palette().color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    canvas.fillRect(frame.left(), frame.top(), frame.width(), 1, colour);
    canvas.fillRect(frame.left(), frame.bottom(), frame.width(), 1, colour);
    canvas.fillRect(frame.left(), frame.top(), 1, frame.height(), colour);
    canvas.fillRect(frame.right(), frame.top(), 1, frame.height(), colour);
}

}  // namespace zn
