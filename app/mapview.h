// The main window's map: the model's picture painted with the marker of the
// moment it shows, the hover hint, the wheel and the keys that move that
// moment, a press on the marker back to now, and the cities for a screen
// reader. The paint box is the window's; this wires it to the model.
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
    void ToNow();
    // The cities of the last redraw as a screen reader reads them.
    std::vector<AccessibleCity> AccessibleCities() const;

signals:
    // A press on the map but on its marker: the window's own.
    void pressed(QMouseEvent* event);

private:
    void Paint(QPainter& painter);
    void MouseMove(QMouseEvent* event);
    void MouseDown(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void KeyPress(QKeyEvent* event);
    QRect MarkerRect(const QString& marker) const;
    void Shift(int minutes);

    TPaintBox* box_;
    ClockFace& model_;
    std::function<QFont()> markerFont_;
    MapHintState hint_;
    int wheelRemainder_ = 0;  // eighths of a degree short of a notch
};

}  // namespace zn
