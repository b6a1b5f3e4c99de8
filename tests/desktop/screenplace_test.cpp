// A restored window's place on the screens there are now.
#include "desktop/screenplace.h"

#include <gtest/gtest.h>

#include <vector>

namespace zn {
namespace {

TEST(PlaceOnScreens, KeepsWhatFitsAndBringsTheRestOntoAScreen) {
    const QSize window(409, 225);
    const QRect vga(0, 0, 1024, 768);
    // The same screen at QT_SCALE_FACTOR=2, in the window's logical pixels.
    const QRect vgaAtScale2(0, 0, 512, 384);
    const QRect rightOfVga(1024, 0, 1280, 1024);
    const QRect belowTopPanel(0, 32, 1024, 736);
    const QRect tiny(0, 0, 320, 200);
    struct Case {
        const char* name;
        QPoint saved;
        std::vector<QRect> screens;  // primary first
        QPoint expected;
    };
    const Case cases[] = {
        {"fits", {100, 120}, {vga}, {100, 120}},
        {"fits exactly in the corner", {615, 543}, {vga}, {615, 543}},
        {"off the right edge", {800, 100}, {vga}, {615, 100}},
        {"off the bottom at scale 2", {50, 300}, {vgaAtScale2}, {50, 159}},
        {"Left=32767", {32767, 100}, {vga}, {615, 100}},
        {"both at the range's end", {32767, 32767}, {vga}, {615, 543}},
        {"negative", {-200, -50}, {vga}, {0, 0}},
        {"the range's start", {-32768, 100}, {vga}, {0, 100}},
        {"from a larger monitor", {1500, 900}, {vga}, {615, 543}},
        {"under a panel", {0, 0}, {belowTopPanel}, {0, 32}},
        {"wholly on the second screen", {1500, 500}, {vga, rightOfVga}, {1500, 500}},
        {"mostly on the second screen", {900, 100}, {vga, rightOfVga}, {1024, 100}},
        {"mostly on the primary", {700, 100}, {vga, rightOfVga}, {615, 100}},
        {"off the second's bottom", {1100, 900}, {vga, rightOfVga}, {1100, 799}},
        {"on neither: the primary", {5000, 5000}, {vga, rightOfVga}, {615, 543}},
        {"on neither: another primary", {-5000, 0}, {rightOfVga, vga}, {1024, 0}},
        {"screen smaller than the window", {10, 10}, {tiny}, {0, 0}},
        {"screen smaller, saved far off", {-50, 500}, {tiny}, {0, 0}},
        {"no screens", {32767, -32768}, {}, {32767, -32768}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceOnScreens(c.saved, window, c.screens), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zn
