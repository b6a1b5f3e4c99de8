#include "desktop/clockpanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

#include "core/localefmt.h"
#include "desktop/fittext.h"
#include "desktop/focusmark.h"
#include "desktop/pixelfont.h"

namespace zn {

namespace {

// The panel as a screen reader finds it: one read-only text whose name is
// the time and the date. Its two labels stay out of the tree, so that the
// time is not read twice.
class ClockPanelInterface : public QAccessibleWidget {
public:
    explicit ClockPanelInterface(QWidget* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<TClockPanel*>(widget())->SpokenText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* ClockPanelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(TClockPanel::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new ClockPanelInterface(static_cast<QWidget*>(object));
}

}  // namespace

TClockPanel::TClockPanel(QWidget* parent) : QFrame(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(ClockPanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself; nothing below to paint
    // Tab reaches it; a click leaves the focus where the keyboard put it.
    setFocusPolicy(Qt::TabFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
    setPalette(colours);
    setFont(PixelFont(QStringLiteral("Arial"), 11));

    // Named once: a label without a name tells screen readers of every new
    // text, here every second, though the panel reads for both.
    lbTime = new QLabel(this);
    lbTime->setGeometry(1, 4, 64, 13);
    lbTime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbTime->setAccessibleName(tr("Time"));

    lbDate = new QLabel(this);
    lbDate->setGeometry(65, 4, 164, 13);
    lbDate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbDate->setAccessibleName(tr("Date"));
    setAccessibleDescription(tr("Clock"));
}

void TClockPanel::ChooseTimeFormat() {
    if (timeFormat_.isEmpty())
        timeFormat_ = FirstTimeFormatThatFits(PanelTimeFormats(FormatLocale()), FormatLocale(),
                                              font(), lbTime->width());
}

void TClockPanel::ShowTime(TDateTime t, const QString& spokenTime) {
    ChooseTimeFormat();
    SetFittedText(lbTime, FormatTime(t, timeFormat_), font());
    time_ = spokenTime;
}

void TClockPanel::ShowDate(const QStringList& dateForms, const QString& spokenDate) {
    SetFittedText(lbDate, FirstThatFits(dateForms, font(), lbDate->width()), font());
    spokenDate_ = spokenDate;
}

QString TClockPanel::SpokenText() const {
    if (time_.isEmpty() || spokenDate_.isEmpty()) return tr("Clock");
    // As the window's title and the tray's tip give them.
    return time_ + QStringLiteral("  ") + spokenDate_;
}

void TClockPanel::TellNewMinute() {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TClockPanel::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = KeyboardMarkAfter(event->reason(), keyboardFocus_);
    QFrame::focusInEvent(event);
    update();
}

void TClockPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void TClockPanel::paintEvent(QPaintEvent*) {
    constexpr int kBevel = 2;  // pixels of the lowered edge
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QColor shadow(128, 128, 128), light(255, 255, 255);
    for (int i = 0; i < kBevel; ++i) {
        const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
        p.setPen(shadow);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (ShowsFocusMark()) {
        // Dots in the text's colour just inside the bevel, around both labels.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(kBevel, kBevel, -kBevel - 1, -kBevel - 1));
    }
}

}  // namespace zn
