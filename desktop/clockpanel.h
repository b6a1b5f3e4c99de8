// The main window's clock panel: a black, lowered panel with the time and the
// date in labels of a fixed size, in the designed pixel font. The keyboard
// reaches it, and a screen reader finds it as one read-only text, the time
// and the date in words.
#pragma once

#include <QFrame>
#include <QString>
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
    // Chooses the time's form, once, as the first ShowTime would: measuring
    // the day's widest time loads the faces of the panel's font, which the
    // window may have done while other work of its start runs.
    void ChooseTimeFormat();
    // The first of dateForms, longest first, that fits the date's label (the
    // last condensed when none fits); a screen reader reads spokenDate.
    void ShowDate(const QStringList& dateForms, const QString& spokenDate);

    // What a screen reader reads as the panel's name: the time and the date
    // as they stand when it asks, so that it reads them whole and current as
    // the panel takes the focus, or when its user asks where the focus is.
    QString SpokenText() const;
    // Tells screen readers that the name changed. The shown time changes
    // every second; they hear of it once a minute, when the window calls
    // this, and so are not flooded.
    void TellNewMinute();

    // The focus mark shows at the next focus from the window's activation
    // too, as it does for a focus by the keyboard.
    void MarkFocus() { keyboardFocus_ = true; }
    bool ShowsFocusMark() const { return hasFocus() && keyboardFocus_; }

    QLabel* lbTime = nullptr;
    QLabel* lbDate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString timeFormat_;  // chosen at the first time shown
    QString time_;        // as a screen reader reads it
    QString spokenDate_;
    bool keyboardFocus_ = false;
};

}  // namespace zn
