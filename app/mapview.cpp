#include "app/mapview.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "map/mapdraw.h"
#include "map/momentmarker.h"

namespace zn {

namespace {

QString DescriptionAtNow() {
    return QCoreApplication::translate("zn::TznMain",
                                       "The cities on the map with their local time and date");
}

// The hint as the map's tool tip, its paragraphs in the direction of the
// program's language: in Arabic or Hebrew a hint that begins with a Latin
// name still runs right to left, the name itself read left to right.
QString ToolTipOf(const QString& hint) {
    const QString tip = MapHintToolTip(hint);
    if (tip.isEmpty() || !QGuiApplication::isRightToLeft()) return tip;
    return QStringLiteral("<div dir='rtl'>") + tip + QStringLiteral("</div>");
}

// The keyboard's hint stays until a key, a click, the pointer or the focus
// moves on.
constexpr int kKeyHintMs = std::numeric_limits<int>::max();

}  // namespace

TMapView::TMapView(TPaintBox* box, ClockFace& model, std::function<QFont()> markerFont)
    : QObject(box), box_(box), model_(model), markerFont_(std::move(markerFont)) {
    box_->setMouseTracking(true);
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->installEventFilter(this);
    box_->setAccessibleName(QCoreApplication::translate("zn::TznMain", "Map"));
    box_->setAccessibleDescription(DescriptionAtNow());
    MakeMapAccessible(
        box_, [this] { return AccessibleCities(); }, [this](int index) { StepTo(index); });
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
    // A shorter list keeps the keyboard on its last city.
    if (keyCity_ >= CityCount()) {
        keyCity_ = CityCount() - 1;
        MapCityFocused(box_, keyCity_);
    }
    // The keyboard's hint follows the city's new time.
    if (keyHint_ && box_->hasFocus()) ShowKeyHint();
}

void TMapView::ToNow() {
    HideKeyHint();
    if (model_.MapToNow()) Show();
}

int TMapView::CityCount() const {
    if (!model_.MapReady) return 0;
    return static_cast<int>(
        std::find_if(model_.CitySlots.begin(), model_.CitySlots.end(),
                     [](const TCityData& city) { return city.Name.isEmpty(); }) -
        model_.CitySlots.begin());
}

void TMapView::StepTo(int index) {
    if (index < 0 || index >= CityCount()) return;
    keyCity_ = index;
    keyHint_ = true;
    MapCityFocused(box_, keyCity_);
    ShowKeyHint();
}

void TMapView::ShowKeyHint() {
    if (keyCity_ < 0 || keyCity_ >= CityCount()) return;
    const TCityData& city = model_.CitySlots[static_cast<size_t>(keyCity_)];
    keyTip_ = ToolTipOf(CityHint(city, model_.MapMoment));
    // At the mark, kept within the map for a city beyond a regional view's edge.
    const QPoint mark(std::clamp(city.MapX, 0, box_->width() - 1),
                      std::clamp(city.MapY, 0, box_->height() - 1));
    constexpr int kReach = 7;  // as far as the hover hint reaches
    QToolTip::showText(box_->mapToGlobal(mark), keyTip_, box_,
                       QRect(mark, QSize()).adjusted(-kReach, -kReach, kReach + 1, kReach + 1),
                       kKeyHintMs);
}

void TMapView::HideKeyHint() {
    keyHint_ = false;
    if (QToolTip::isVisible() && QToolTip::text() == keyTip_) QToolTip::hideText();
}

bool TMapView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        if (event->type() == QEvent::FocusOut) keyHint_ = false;
        // A screen reader comes back to the keyboard's city, once the map's
        // own focus has been told.
        if (event->type() == QEvent::FocusIn && keyCity_ >= 0)
            QTimer::singleShot(0, this, [this] {
                if (box_->hasFocus()) MapCityFocused(box_, keyCity_);
            });
    }
    return QObject::eventFilter(watched, event);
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
        box_->setToolTip(change->ShowHint ? ToolTipOf(change->Hint) : QString());
        if (!change->ShowHint) QToolTip::hideText();
    }
}

void TMapView::MouseDown(QMouseEvent* event) {
    keyHint_ = false;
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
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        const int count = CityCount();
        if (count == 0) return;
        // Down to the next city in the list, Up to the one before; from none,
        // the first or the last. The ends hold.
        const bool down = event->key() == Qt::Key_Down;
        const int next = keyCity_ < 0 ? (down ? 0 : count - 1) : keyCity_ + (down ? 1 : -1);
        StepTo(std::clamp(next, 0, count - 1));
        return;
    }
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
