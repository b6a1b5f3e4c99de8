// The meeting planner's table: a model of one planned day (cities/meetingday.h),
// the delegate that colours its cells by work, waking and night hours, and
// the view, which selects whole columns and hands the day and copy keys to
// the window.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

#include "cities/meetingday.h"

namespace zn {

class PlannerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Beyond Qt's roles: a cell's HourClass (int) and its date mark ("+1").
    static constexpr int kClassRole = Qt::UserRole;
    static constexpr int kDayMarkRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetDay(MeetingDay day);
    const MeetingDay& Day() const { return day_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    MeetingDay day_;
    // The cells' and columns' texts, formatted once per day.
    std::vector<QString> cellTexts_;
    std::vector<QString> columnTexts_;
};

// The fill of a cell of `kind` from the palette: work hours tinted with the
// highlight, night with the text colour, waking hours the plain base; a
// selected cell tinted further with the highlight.
QColor HourClassColour(const QPalette& palette, HourClass kind, bool selected);
// Of the palette's text and highlighted-text colours, the one that stands
// out more against `fill`.
QColor TextColourOn(const QPalette& palette, const QColor& fill);

class PlannerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class PlannerTable : public QTableView {
    Q_OBJECT
public:
    explicit PlannerTable(QWidget* parent = nullptr);
    // The width every column takes: the widest text of the day, with room
    // for a date mark, at the view's font.
    int ColumnWidth() const;
    QSize sizeHint() const override;

signals:
    // Page Up (-1) and Page Down (+1).
    void dayStepAsked(int days);
    void copyAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zn
