// The keyboard's focus mark of the skin's own controls: shown for those who
// steer with the keyboard, not after a click.
#pragma once

#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <Qt>

namespace zn {

// Whether a control that takes the focus for `reason` shows its mark, given
// `shown`, whether it did before. Keys that move the focus show it; a window
// that gets the focus back, or a popup that closes, gives it to the control
// that had it, mark and all; any other reason (a click) hides it.
inline bool KeyboardMarkAfter(Qt::FocusReason reason, bool shown) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        return true;
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return shown;
    return false;
}

// The style's focus frame round `rect` of `widget`, on its window's colour.
inline void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& rect) {
    QStyleOptionFocusRect frame;
    frame.initFrom(&widget);
    frame.rect = rect;
    frame.backgroundColor = widget.palette().color(QPalette::Window);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}

}  // namespace zn
