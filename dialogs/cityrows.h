// How the Cities page's lists show a row: never wider than the list, so that
// a long row is cut with an ellipsis (and shows whole in its tool tip) rather
// than widening every row and scrolling; in a mirrored (right-to-left) list a
// row written left to right, such as a Latin name, is laid out in its own
// direction at the list's right edge, so that a cut one ends in its ellipsis
// rather than seeming to lose its start.
#pragma once

#include <QStyledItemDelegate>

class QListWidget;
class QListWidgetItem;

namespace zn {

class CityRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Lays `list`'s rows out with the delegate, each as wide as the list.
void ShowRowsWithinWidth(QListWidget& list);

// Whether `item`'s text is wider than the part of its row the list shows,
// and so cut.
bool IsCutRow(const QListWidget& list, const QListWidgetItem& item);

}  // namespace zn
