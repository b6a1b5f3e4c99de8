// The pictures every start shows, read on a thread of their own while the
// window is being made.
#pragma once

#include <QIcon>
#include <QImage>
#include <future>

#include "clockface/clockface.h"

namespace zn {

struct StartPictures {
    BuiltInPictures face;  // the skin and the world map
    QImage icon, icon2x;   // the program's icon, and its drawing at 2
};

StartPictures ReadStartPictures();

// The first picture a process reads has Qt look through its image plugins,
// a millisecond or more before the picture itself: read as soon as the
// application exists, the pictures are there when the window asks.
std::shared_future<StartPictures> StartReadingPictures();

// The program's icon, with its twice-as-fine drawing on a denser screen, as
// Qt takes an icon's file and its "@2x" twin.
QIcon ProgramIcon(const StartPictures& pictures);

}  // namespace zn
