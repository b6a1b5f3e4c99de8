#include "dialogs/cityrows.h"

#include <QListWidget>
#include <QStyle>
#include <algorithm>

namespace zn {

void CityRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction != Qt::RightToLeft || option->text.isRightToLeft()) return;
    option->direction = Qt::LeftToRight;
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QSize CityRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        size.setWidth(std::min(size.width(), view->viewport()->width()));
    return size;
}

void ShowRowsWithinWidth(QListWidget& list) {
    list.setItemDelegate(new CityRowDelegate(&list));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Laid out again when the list's width changes, as when its vertical
    // scroll bar comes or goes.
    list.setResizeMode(QListView::Adjust);
}

bool IsCutRow(const QListWidget& list, const QListWidgetItem& item) {
    // The room the item delegate leaves the text: the row less a margin
    // either side.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const QRect shown = list.visualItemRect(&item).intersected(list.viewport()->rect());
    const int room = shown.width() - 2 * margin;
    return list.fontMetrics().horizontalAdvance(item.text()) > room;
}

}  // namespace zn
