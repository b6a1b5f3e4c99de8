// The main window's clock panel: a black, lowered panel with the time and the
// date in labels of a fixed size, in the designed pixel font.
#pragma once

#include <QFrame>
#include <QStringList>

#include "core/datetime.h"

class QLabel;

namespace zn {

class TClockPanel : public QFrame {
    Q_OBJECT

public:
    explicit TClockPanel(QWidget* parent);

    // The time t in the locale's long form, or its short form with seconds
    // where the long one does not fit the label as designed (Japanese
    // "19時57分13秒"); drawn narrower rather than cut when it still outgrows
    // it. A screen reader reads spokenTime.
    void ShowTime(TDateTime t, const QString& spokenTime);
    // The first of dateForms, longest first, that fits the date's label (the
    // last condensed when none fits); a screen reader reads spokenDate.
    void ShowDate(const QStringList& dateForms, const QString& spokenDate);

    QLabel* lbTime = nullptr;
    QLabel* lbDate = nullptr;

private:
    QString timeFormat_;  // chosen at the first time shown

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zn
