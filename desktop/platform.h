// What the window system lets a program do with its own top-level window.
// Native Wayland neither reports nor sets a window's place, and a window
// mask does not cut its picture there: the skin's outline is then drawn by
// per-pixel transparency.
#pragma once

#include <optional>

namespace zn {

struct PlatformTraits {
    bool placeKnown = true;  // pos() is the window's place, and move() sets it
    bool masksShape = true;  // setMask() cuts the window's picture
};

// The traits of the running platform (Qt's platform plugin), or those a test
// gave.
PlatformTraits CurrentPlatformTraits();
// Tests play another platform; nullopt restores the running one.
void OverridePlatformTraits(std::optional<PlatformTraits> traits);

}  // namespace zn
