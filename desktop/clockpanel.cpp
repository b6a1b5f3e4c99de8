#include "desktop/clockpanel.h"

#include <QLabel>
#include <QPainter>

#include "core/localefmt.h"
#include "desktop/fittext.h"
#include "desktop/pixelfont.h"

namespace zn {

TClockPanel::TClockPanel(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself; nothing below to paint
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
    setPalette(colours);
    setFont(PixelFont(QStringLiteral("Arial"), 11));

    lbTime = new QLabel(this);
    lbTime->setGeometry(1, 4, 64, 13);
    lbTime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbTime->setAccessibleDescription(tr("Time"));

    lbDate = new QLabel(this);
    lbDate->setGeometry(65, 4, 164, 13);
    lbDate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbDate->setAccessibleDescription(tr("Date"));
    setAccessibleName(tr("Clock"));
}

void TClockPanel::ShowTime(TDateTime t, const QString& spokenTime) {
    if (timeFormat_.isEmpty())
        timeFormat_ = FirstTimeFormatThatFits(PanelTimeFormats(FormatLocale()), FormatLocale(),
                                              font(), lbTime->width());
    SetFittedText(lbTime, FormatTime(t, timeFormat_), font());
    lbTime->setAccessibleName(spokenTime);
}

void TClockPanel::ShowDate(const QStringList& dateForms, const QString& spokenDate) {
    SetFittedText(lbDate, FirstThatFits(dateForms, font(), lbDate->width()), font());
    lbDate->setAccessibleName(spokenDate);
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
}

}  // namespace zn
