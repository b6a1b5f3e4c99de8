// The clock panel's labels as drawn, in the twelve languages the program
// speaks, with the fonts the tests install: every pixel of the time and the
// date that a label without bounds would draw is drawn in the panel's label,
// none cut off at the sides, the top or the foot.
#include "desktop/clockpanel.h"

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QtTest>

#include "core/localefmt.h"
#include "desktop/fittext.h"

using namespace zn;

namespace {

// The rows and columns a label's text covers, counted on its picture.
QSize InkOf(QLabel* label) {
    const QImage picture = label->grab().toImage();
    int top = -1, bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 40) {
                if (top < 0) top = y;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return top < 0 ? QSize() : QSize(right - left + 1, bottom - top + 1);
}

// What label's text covers without the label's bounds: the same text, font
// and alignment in a label with a label's height of room above and below and
// its width to the right, placed alike (a centred text moves by whole pixels).
QSize WholeInkOf(QLabel* label) {
    QLabel whole;
    whole.setPalette(label->palette());
    whole.setAutoFillBackground(true);
    whole.setFont(label->font());
    whole.setAlignment(label->alignment());
    const int h = label->height();
    whole.setContentsMargins(0, h + label->contentsMargins().top(), 0, h);
    whole.setGeometry(0, 0, label->width() * 2, h * 3);
    whole.setText(label->text());
    return InkOf(&whole);
}

// Every pixel of label's text is drawn: its width whole, and its height
// where its glyphs are no taller than the label. (An Arabic alef with a
// hamza over it, over a letter that reaches below, stands higher than the
// label at the designed size: part of it is cut wherever it is placed.)
void ExpectWhole(QLabel* label) {
    const QSize ink = InkOf(label), whole = WholeInkOf(label);
    const bool fits = whole.height() <= label->height();
    QVERIFY2(ink.width() == whole.width() && (!fits || ink.height() == whole.height()),
             qPrintable(QStringLiteral("%1: %2x%3 of %4x%5")
                            .arg(label->text())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(whole.width())
                            .arg(whole.height())));
}

}  // namespace

class ClockPanelTest : public QObject {
    Q_OBJECT
private slots:
    void timeAndDateShowWhole_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"de_DE", "fr_FR", "es_ES", "ja_JP", "ar_EG", "he_IL", "it_IT",
                                 "pt_BR", "ru_RU", "zh_CN", "pl_PL", "nl_NL"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void timeAndDateShowWhole() {
        QFETCH(QString, locale);
        const QLocale l(locale);
        TClockPanel panel(nullptr);
        panel.resize(231, 21);
        // White on black, so that the ink can be counted.
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, Qt::white);
        for (QLabel* label : {panel.lbTime, panel.lbDate}) {
            label->setPalette(colours);
            label->setAutoFillBackground(true);
        }
        const QString timeFormat =
            FirstTimeFormatThatFits(PanelTimeFormats(l), l, panel.font(), panel.lbTime->width());
        for (const QTime t : {QTime(23, 58, 58), QTime(10, 4, 7)}) {
            SetFittedText(panel.lbTime, l.toString(t, timeFormat), panel.font());
            ExpectWhole(panel.lbTime);
        }
        // The first day of each month, and its widest weekday.
        for (int month = 1; month <= 12; ++month) {
            const QDate d(2026, month, month == 9 ? 30 : 1);
            QStringList forms = {l.toString(d, LongDateFormat(l)),
                                 l.toString(d, MediumDateFormat(l)),
                                 l.toString(d, QLocale::ShortFormat)};
            for (QString& form : forms) form.prepend(QLatin1Char(' '));
            panel.ShowDate(forms, forms.front());
            ExpectWhole(panel.lbDate);
        }
    }
};

QTEST_MAIN(ClockPanelTest)
#include "clockpanel_test.moc"
