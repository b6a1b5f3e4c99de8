// The main window's clock panel: a black, lowered panel with the time and the
// date in labels of a fixed size, in the designed pixel font.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

namespace zn {

class TClockPanel : public QFrame {
    Q_OBJECT

public:
    explicit TClockPanel(QWidget* parent);

    // The time, drawn narrower rather than cut when it outgrows its label; a
    // screen reader reads it whole.
    void ShowTime(const QString& text);
    // The first of dateForms, longest first, that fits the date's label (the
    // last condensed when none fits); a screen reader reads spokenDate.
    void ShowDate(const QStringList& dateForms, const QString& spokenDate);

    QLabel* lbTime = nullptr;
    QLabel* lbDate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zn
