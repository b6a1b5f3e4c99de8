#include "dialogs/pagelayout.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace zn {

namespace {

// The style's own least width for captioned buttons is left out of the size
// hint: it would widen every button past the design.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QSize designed, QWidget* parent)
        : QPushButton(caption, parent) {
        setMinimumSize(designed);
    }
    QSize sizeHint() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        option.text.clear();
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

QPushButton* AddCaptionButton(QWidget* parent, const QString& caption, const QString& hint,
                              QSize designed) {
    auto* button = new CaptionButton(caption, designed, parent);
    if (!hint.isEmpty()) Hinted(button, hint);
    return button;
}

QLabel* AddLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* AddParagraph(QWidget* parent, const QString& text, QSize designed) {
    QLabel* label = AddLabel(parent, text);
    FitParagraph(label, designed);
    return label;
}

void FitParagraph(QLabel* label, QSize designed) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(designed.width());
    label->setMinimumHeight(designed.height());
}

void TabStopOnChecked(QButtonGroup* group) {
    const auto follow = [group] {
        const QList<QAbstractButton*> buttons = group->buttons();
        QAbstractButton* stop = group->checkedButton();
        if (!stop && !buttons.isEmpty()) stop = buttons.front();
        // Qt moves the stop to whichever button takes the focus; a button
        // taking it unchecked (its mnemonic) is checked at once after.
        for (QAbstractButton* b : buttons)
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, follow);
    follow();
}

QHBoxLayout* Between(int left, QLayout* inner, int right, int top, int bottom) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, top, 0, bottom);
    row->setSpacing(0);
    row->addSpacing(left);
    row->addLayout(inner, 1);
    row->addSpacing(right);
    return row;
}

}  // namespace zn
