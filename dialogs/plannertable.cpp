/*
 * Holds one planned day as a table and paints it as coloured hour cells. The model takes a whole
 * day at a time and formats its texts up front, so data() and headerData() mostly look up what is
 * ready. The delegate reads the hour class and the date mark through the model's own roles and
 * draws each cell itself. The view measures its columns through that same delegate, and passes the
 * day and copy keys on as signals instead of acting on them.
 */
#include "dialogs/plannertable.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace zn {

namespace {

// A share of 0 gives `a` and 1 gives `b`: a channel going from 200 to 100 at 0.3 becomes 170.
// Alpha is not carried over, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double share) {
    const auto channel = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The order of the arguments does not matter, as the lighter colour is always divided by the
// darker. Equal colours give 1, black against white 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The date mark in a smaller face than the time it stands beside.
QFont MarkFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.75);
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------
// The model

void PlannerModel::SetDay(MeetingDay day) {
    // The reset makes attached views drop their current index and selection, so the caller has to
    // select a column again afterwards. The texts are rebuilt inside it, before a view can ask for
    // them.
    beginResetModel();
    day_ = std::move(day);
    cellTexts_.clear();
    // One flat list, row after row. data() finds its text by position, which holds only while each
    // row has exactly one cell per column.
    for (const MeetingRow& row : day_.rows)
        for (const MeetingCell& cell : row.cells) cellTexts_.push_back(CellTimeText(cell));
    columnTexts_.clear();
    for (const MeetingColumn& column : day_.columns) columnTexts_.push_back(ColumnTimeText(column));
    endResetModel();
}

// A valid parent is a cell, and cells have no children in a flat table.
int PlannerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(day_.rows.size());
}

int PlannerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(day_.columns.size());
}

QVariant PlannerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const MeetingRow& row = day_.rows[index.row()];
    const MeetingCell& cell = row.cells[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            // With 24 columns, row 2 and column 5 read entry 2 * 24 + 5 = 53.
            return cellTexts_[index.row() * day_.columns.size() + index.column()];
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return CellSpokenText(row, cell);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case kClassRole:
            return static_cast<int>(cell.kind);
        case kDayMarkRole:
            return DayMarkText(cell.dayDifference);
        default:
            return {};
    }
}

QVariant PlannerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return columnTexts_[section];
        return {};
    }
    if (section < 0 || section >= rowCount()) return {};
    const MeetingRow& row = day_.rows[section];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return RowTitle(row);
    // Rows without `here` fall through to an empty value, which leaves the header's own font in
    // use.
    if (role == Qt::FontRole && row.here) {
        QFont bold = QApplication::font();
        bold.setBold(true);
        return bold;
    }
    return {};
}

// ---------------------------------------------------------------------------
// The cells' colours

QColor HourClassColour(const QPalette& palette, HourClass kind, bool selected) {
    const QColor base = palette.color(QPalette::Base);
    QColor fill = base;
    // The class tint comes first and the selection goes over it, so a selected column still tells
    // its hours apart. With a base channel of 255 and text and highlight at 0, a selected night
    // cell gets 209, then 94, and a selected waking cell 115.
    if (kind == HourClass::Work) fill = Mix(base, palette.color(QPalette::Highlight), 0.3);
    if (kind == HourClass::Night) fill = Mix(base, palette.color(QPalette::Text), 0.18);
    return selected ? Mix(fill, palette.color(QPalette::Highlight), 0.55) : fill;
}

QColor TextColourOn(const QPalette& palette, const QColor& fill) {
    const QColor text = palette.color(QPalette::Text);
    const QColor highlighted = palette.color(QPalette::HighlightedText);
    // On a tie the ordinary text colour wins.
    return Contrast(text, fill) >= Contrast(highlighted, fill) ? text : highlighted;
}

// The base class's paint is not called, so background, text, mark and focus frame all have to be
// drawn here, in that order, as the fill covers whatever lies under it.
void PlannerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const auto kind = static_cast<HourClass>(index.data(PlannerModel::kClassRole).toInt());
    const QColor fill = HourClassColour(option.palette, kind, selected);
    const QColor ink = TextColourOn(option.palette, fill);
    painter->save();
    painter->fillRect(option.rect, fill);
    painter->setPen(ink);
    painter->setFont(option.font);
    // Times and marks read left to right in every language: "+1" stays "+1".
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    const QString mark = index.data(PlannerModel::kDayMarkRole).toString();
    if (!mark.isEmpty()) {
        // In the cell's trailing top corner, which right to left is its left.
        const QFont markFont = MarkFont(option.font);
        painter->setFont(markFont);
        const int gap = QFontMetrics(markFont).averageCharWidth() / 2;
        const Qt::Alignment trailing =
            option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
        // The painter was set left to right above, so left and right are the real sides here and
        // are not mirrored a second time. The gap is taken off both sides, which serves either
        // corner.
        painter->drawText(option.rect.adjusted(gap, 0, -gap, 0), trailing | Qt::AlignTop, mark);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the part common to all style options, such as rectangle, state and palette;
        // the background colour is set separately.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = fill;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize PlannerDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    const QString mark = index.data(PlannerModel::kDayMarkRole).toString();
    // Room for the mark on both sides keeps the time centred.
    const int markWidth =
        QFontMetrics(MarkFont(option.font)).horizontalAdvance(QStringLiteral("+0"));
    // A time 30 pixels wide, a mark of 12 and an average character of 6 give 30 + 24 + 12 = 66.
    // Cells without a mark get the same room.
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * markWidth +
                2 * metrics.averageCharWidth(),
            metrics.height() + metrics.height() / 2};
}

// ---------------------------------------------------------------------------
// The view

PlannerTable::PlannerTable(QWidget* parent) : QTableView(parent) {
    // The view does not take ownership of a delegate; the parent given here is what deletes it.
    setItemDelegate(new PlannerDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectColumns);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

int PlannerTable::ColumnWidth() const {
    QStyleOptionViewItem option;
    option.initFrom(this);
    // initFrom() does not set the item's font, and the delegate's sizeHint() measures with it.
    option.font = font();
    int width = 0;
    if (model()) {
        for (int c = 0; c < model()->columnCount(); ++c) {
            // The column titles count too, so a title wider than its cells sets the width. Without
            // a model the result is 0.
            width = std::max(width, fontMetrics().horizontalAdvance(
                                        model()->headerData(c, Qt::Horizontal).toString()));
            for (int r = 0; r < model()->rowCount(); ++r)
                width =
                    std::max(width, itemDelegate()->sizeHint(option, model()->index(r, c)).width());
        }
    }
    return width;
}

QSize PlannerTable::sizeHint() const {
    // The whole day and every row where they fit: the window then sizes
    // itself within the screen.
    const int frame = 2 * frameWidth();
    const int columns = model() ? model()->columnCount() : 0;
    const int rows = model() ? model()->rowCount() : 0;
    // Reads the default section size, so the planner sets that from ColumnWidth() before it asks
    // for this hint. Both scroll bars are counted even while hidden.
    const int width = verticalHeader()->sizeHint().width() +
                      columns * horizontalHeader()->defaultSectionSize() + frame +
                      verticalScrollBar()->sizeHint().width();
    const int height = horizontalHeader()->sizeHint().height() +
                       rows * verticalHeader()->defaultSectionSize() + frame +
                       horizontalScrollBar()->sizeHint().height();
    return {width, height};
}

void PlannerTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyAsked();
        return;
    }
    // Taken before the base view, which would move the current row by a page. Returning here
    // leaves the event accepted, so it does not go on to the dialog, whose own key handler would
    // step the day again. With a modifier held, the keys keep the view's usual meaning.
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        emit dayStepAsked(event->key() == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace zn
