#include "desktop/platform.h"

#include <QGuiApplication>

namespace zn {

namespace {

std::optional<PlatformTraits>& Override() {
    static std::optional<PlatformTraits> traits;
    return traits;
}

}  // namespace

PlatformTraits CurrentPlatformTraits() {
    if (Override()) return *Override();
    // "wayland", and "wayland-egl" and the like.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return {.placeKnown = !wayland, .masksShape = !wayland};
}

void OverridePlatformTraits(std::optional<PlatformTraits> traits) {
    Override() = traits;
}

}  // namespace zn
