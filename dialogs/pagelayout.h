// Small building blocks for dialog pages laid out by Qt's layouts: controls
// that take at least their designed size and grow with their captions, and
// gaps that change sides right to left.
#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace zn {

// The hint shown over a control and read by screen readers.
template <typename Control>
Control* Hinted(Control* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
    return control;
}

// A push button as wide as its caption needs and never smaller than
// `designed`; `hint` may be empty.
QPushButton* AddCaptionButton(QWidget* parent, const QString& caption, const QString& hint,
                              QSize designed);

// A radio button or check box at least `width` pixels wide.
template <typename Control>
Control* AddChoice(QWidget* parent, const QString& caption, const QString& hint, int width) {
    auto* control = Hinted(new Control(caption, parent), hint);
    control->setMinimumWidth(width);
    return control;
}

// A label of plain text: what it shows is never read as markup.
QLabel* AddLabel(QWidget* parent, const QString& text);

// A word-wrapped label of the designed width that grows down from the
// designed height to hold its text.
QLabel* AddParagraph(QWidget* parent, const QString& text, QSize designed);
// Makes `label` such a paragraph.
void FitParagraph(QLabel* label, QSize designed);

// Tab and a page's opening enter the group at its checked button (the first
// while none is checked), where the arrow keys then move the check: it is
// the group's one Tab stop. A click or a button's mnemonic still reach any.
void TabStopOnChecked(QButtonGroup* group);

// `inner` between a gap of `left` and one of `right` pixels, counted at left
// to right, with `top` and `bottom` pixels above and below. The side gaps are
// items of the row, not margins, so that right to left they change sides.
QHBoxLayout* Between(int left, QLayout* inner, int right, int top = 0, int bottom = 0);

// A box layout (QHBoxLayout, QVBoxLayout) with `top` pixels above its items
// and `spacing` between them.
template <typename Box>
Box* Nested(int top = 0, int spacing = 0) {
    auto* box = new Box;
    box->setContentsMargins(0, top, 0, 0);
    box->setSpacing(spacing);
    return box;
}

}  // namespace zn
