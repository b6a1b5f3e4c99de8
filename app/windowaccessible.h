// What a screen reader finds of the program's windows beyond what Qt gives:
// the main window as a frame (a plain widget reads as a "filler"), and the
// menus that pop up, the tray icon's among them, as children of the program
// while they are open. Qt leaves every popup out of the program's children,
// though the popup names the program as its parent; a reader walking down
// from the program never found the open tray menu.
#pragma once

class QMenu;
class QWidget;

namespace zn {

// `window` reads as a frame (a top-level window with a title) from now on.
void MakeFrameAccessible(QWidget* window);

// The program's accessible children take the open menus too; `menu` tells
// screen readers when it opens and closes, as a window that comes and goes.
void ExposePopupMenu(QMenu* menu);

}  // namespace zn
