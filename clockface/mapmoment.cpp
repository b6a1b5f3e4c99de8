// The map at another moment than now: the wheel's and the keys' steps, the
// week either way, the marker, and the return to now.
#include <Qt>
#include <algorithm>
#include <cmath>

#include "clockface/clockface.h"
#include "map/momentmarker.h"

namespace zn {

int MapStepMinutes(bool shift, bool ctrl) noexcept {
    // Ctrl wins over Shift: 1440 minutes with Ctrl, otherwise 60 with Shift and 15 without.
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
            // The page keys pass Shift as held, so they step 60 minutes, or 1440 with Ctrl.
            return MapStepMinutes(true, ctrl);
        case Qt::Key_PageDown:
            return -MapStepMinutes(true, ctrl);
        default:
            return 0;
    }
}

bool ClockFace::SetMapShift(int minutes) {
    minutes = std::clamp(minutes, -kMaxMapShiftMinutes, kMaxMapShiftMinutes);
    // Noted before the early return, so a step that changes nothing, as at the week's edge, still
    // restarts the idle time.
    lastMapStep_ = CurrentTime;
    const bool wasPinned = mapPin_.has_value();
    mapPin_.reset();
    // Dropping a pin moves the map even when the minutes stay the same, so it counts as a change.
    if (minutes == mapShift_ && !wasPinned) return false;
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

bool ClockFace::PinMapAt(TDateTime utc) {
    if (!std::isfinite(utc) || (mapPin_ && *mapPin_ == utc)) return false;
    mapPin_ = utc;
    if (MapReady) RedrawMap();
    return true;
}

bool ClockFace::MapToNow() {
    return SetMapShift(0);
}

TDateTime ClockFace::MapUtc() const {
    // The offset is UTC minus local time: 14:00 local with an offset of -2 hours gives 12:00 UTC.
    const TDateTime now = CurrentTime + CurrentUtcOffset;
    if (!mapPin_) return now + mapShift_ * kOneMinute;
    const TDateTime week = kMaxMapShiftMinutes * kOneMinute;
    // Clamped at each read, because now moves on: a pin left more than a week behind follows the
    // edge.
    return std::clamp(*mapPin_, now - week, now + week);
}

bool ClockFace::MapShiftTimedOut() {
    if (mapShift_ == 0 || mapPin_) return false;
    // The absolute difference lets the shift also end after the PC's clock was set back. The
    // caller learns of the reset from the result; nothing is redrawn here.
    if (std::fabs(CurrentTime - lastMapStep_) < kMapShiftIdleSeconds * kOneSecond) return false;
    mapShift_ = 0;
    return true;
}

QString ClockFace::MomentMarker() const {
    if (mapShift_ == 0 || !MapReady) return {};
    return MomentMarkerText(MapMoment.pcLocal, mapShift_);
}

}  // namespace zn
