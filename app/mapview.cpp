#include "app/mapview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "map/mapdraw.h"
#include "map/momentmarker.h"

namespace zn {

namespace {

QString DescriptionAtNow() {
    return QCoreApplication::translate("zn::TznMain",
                                       "The cities on the map with their local time and date");
}

}  // namespace

TMapView::TMapView(TPaintBox* box, ClockFace& model, std::function<QFont()> markerFont)
    : QObject(box), box_(box), model_(model), markerFont_(std::move(markerFont)) {
    box_->setMouseTracking(true);
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setAccessibleName(QCoreApplication::translate("zn::TznMain", "Map"));
    box_->setAccessibleDescription(DescriptionAtNow());
    MakeMapAccessible(box_, [this] { return AccessibleCities(); });
    connect(box_, &TPaintBox::paint, this, &TMapView::Paint);
    connect(box_, &TPaintBox::mouseMove, this, &TMapView::MouseMove);
    connect(box_, &TPaintBox::mouseDown, this, &TMapView::MouseDown);
    connect(box_, &TPaintBox::wheel, this, &TMapView::Wheel);
    connect(box_, &TPaintBox::keyPress, this, &TMapView::KeyPress);
}

void TMapView::Show() {
    // Painted with the clock panel's new texts, once the tick is done.
    box_->update();
    const QString marker = model_.MomentMarker();
    box_->setAccessibleDescription(marker.isEmpty() ? DescriptionAtNow() : marker);
    MapCitiesChanged(box_);
}

void TMapView::ToNow() {
    if (model_.MapToNow()) Show();
}

std::vector<AccessibleCity> TMapView::AccessibleCities() const {
    std::vector<AccessibleCity> cities;
    if (!model_.MapReady) return cities;
    constexpr int kReach = 7;  // as far as the hover hint reaches
    for (const TCityData& city : model_.CitySlots) {
        if (city.Name.isEmpty()) break;
        cities.push_back(
            {SpokenCityName(city, model_.MapMoment), CityDetails(city, model_.MapMoment),
             QRect(city.MapX - kReach, city.MapY - kReach, 2 * kReach + 1, 2 * kReach + 1)});
    }
    return cities;
}

QRect TMapView::MarkerRect(const QString& marker) const {
    return MomentMarkerRect(marker, markerFont_(), box_->size());
}

void TMapView::Paint(QPainter& painter) {
    MapPaint(painter, model_.WorkBitmap, model_.MapReady, model_.MapGeometry.W,
             model_.MapGeometry.H);
    const QString marker = model_.MomentMarker();
    if (!marker.isEmpty()) DrawMomentMarker(painter, marker, markerFont_(), MarkerRect(marker));
}

void TMapView::MouseMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const auto change =
            hint_.Update(MapHint(model_.CitySlots, at.x(), at.y(), model_.MapMoment))) {
        box_->setToolTip(change->ShowHint ? MapHintToolTip(change->Hint) : QString());
        if (!change->ShowHint) QToolTip::hideText();
    }
}

void TMapView::MouseDown(QMouseEvent* event) {
    const QString marker = model_.MomentMarker();
    if (event->button() == Qt::LeftButton && !marker.isEmpty() &&
        MarkerRect(marker).contains(event->position().toPoint())) {
        ToNow();
        return;
    }
    emit pressed(event);
}

void TMapView::Wheel(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A mouse gives whole notches of 120; a touchpad gives parts of one.
    wheelRemainder_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
    event->accept();
    if (notches == 0) return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    Shift(notches * MapStepMinutes(mods & Qt::ShiftModifier, mods & Qt::ControlModifier));
}

void TMapView::KeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int minutes =
        MapKeyStepMinutes(event->key(), mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
    if (minutes == 0) return;
    event->accept();
    Shift(minutes);
}

void TMapView::Shift(int minutes) {
    if (model_.ShiftMap(minutes)) Show();
}

}  // namespace zn
