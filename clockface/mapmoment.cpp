// The map at another moment than now: the wheel's and the keys' steps, the
// week either way, the marker, and the return to now.
#include <Qt>
#include <algorithm>
#include <cmath>

#include "clockface/clockface.h"
#include "map/momentmarker.h"

namespace zn {

int MapStepMinutes(bool shift, bool ctrl) noexcept {
    if (ctrl) return 24 * 60;
    return shift ? 60 : 15;
}

int MapKeyStepMinutes(int key, bool shift, bool ctrl) noexcept {
    switch (key) {
        case Qt::Key_Right:
            return MapStepMinutes(shift, ctrl);
        case Qt::Key_Left:
            return -MapStepMinutes(shift, ctrl);
        case Qt::Key_PageUp:
            return MapStepMinutes(true, ctrl);
        case Qt::Key_PageDown:
            return -MapStepMinutes(true, ctrl);
        default:
            return 0;
    }
}

bool ClockFace::SetMapShift(int minutes) {
    minutes = std::clamp(minutes, -kMaxMapShiftMinutes, kMaxMapShiftMinutes);
    lastMapStep_ = CurrentTime;
    if (minutes == mapShift_) return false;
    mapShift_ = minutes;
    if (MapReady) RedrawMap();
    return true;
}

bool ClockFace::ShiftMap(int minutes) {
    // Computed wide: a step beyond the week's edge stops at it.
    const long long shifted = static_cast<long long>(mapShift_) + minutes;
    return SetMapShift(static_cast<int>(
        std::clamp<long long>(shifted, -kMaxMapShiftMinutes, kMaxMapShiftMinutes)));
}

bool ClockFace::ShowMapAt(TDateTime utc) {
    const double minutes = (utc - (CurrentTime + CurrentUtcOffset)) / kOneMinute;
    if (!std::isfinite(minutes)) return false;
    return SetMapShift(static_cast<int>(
        std::clamp<double>(std::round(minutes), -kMaxMapShiftMinutes, kMaxMapShiftMinutes)));
}

bool ClockFace::MapToNow() {
    return SetMapShift(0);
}

bool ClockFace::MapShiftTimedOut() {
    if (mapShift_ == 0 || mapHeld_) return false;
    if (std::fabs(CurrentTime - lastMapStep_) < kMapShiftIdleSeconds * kOneSecond) return false;
    mapShift_ = 0;
    return true;
}

QString ClockFace::MomentMarker() const {
    if (mapShift_ == 0 || !MapReady) return {};
    return MomentMarkerText(MapMoment.pcLocal, mapShift_);
}

}  // namespace zn
