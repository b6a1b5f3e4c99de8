// The main window's map: the model's picture painted with the marker of the
// moment it shows, the hover hint, the wheel and the keys that move that
// moment, a press on the marker back to now, and the cities for a screen
// reader. Up and Down step through the cities in the list's order, each
// showing its hint at its mark as the pointer would. The paint box is the
// window's; this wires it to the model.
#pragma once

#include <QFont>
#include <QObject>
#include <functional>
#include <vector>

#include "app/mapaccessible.h"
#include "clockface/clockface.h"
#include "desktop/image.h"
#include "map/maphint.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;

namespace zn {

class TMapView : public QObject {
    Q_OBJECT
public:
    // markerFont gives the font of the marker, the clock panel's.
    TMapView(TPaintBox* box, ClockFace& model, std::function<QFont()> markerFont);

    // Shows the map the model has just drawn, or the moment it moved to.
    void Show();
    // Back to now, the keyboard's hint hidden.
    void ToNow();
    // The city the keyboard stands on, an index into the slots, or -1.
    int KeyCity() const { return keyCity_; }
    // The keyboard steps to the city of that index and shows its hint.
    void StepTo(int index);
    // The cities of the last redraw as a screen reader reads them.
    std::vector<AccessibleCity> AccessibleCities() const;

signals:
    // A press on the map but on its marker: the window's own.
    void pressed(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter);
    void MouseMove(QMouseEvent* event);
    void MouseDown(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void KeyPress(QKeyEvent* event);
    QRect MarkerRect(const QString& marker) const;
    void Shift(int minutes);
    int CityCount() const;
    void ShowKeyHint();
    void HideKeyHint();

    TPaintBox* box_;
    ClockFace& model_;
    std::function<QFont()> markerFont_;
    MapHintState hint_;
    int wheelRemainder_ = 0;  // eighths of a degree short of a notch
    int keyCity_ = -1;
    bool keyHint_ = false;  // the keyboard's hint is to show, and to follow the moment
    QString keyTip_;        // the tool tip it shows
};

}  // namespace zn
