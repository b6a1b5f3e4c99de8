// What a screen reader needs beyond Qt's own interfaces, for the whole
// program: every widget named by its caption without mnemonic marks
// (desktop/accessiblenames.h), and interfaces of our own where Qt's read a
// caption's marks aloud or report a state wrongly and offer no way to set
// them right: the tabs of a tab bar (Qt reports the current tab focused
// wherever the keyboard is) and the items of a menu (the tray's).
#pragma once

namespace zn {

// Once per application, as early as its windows are made (again is
// harmless): every widget is named by its caption when it is first polished,
// shown or focused; a tab bar's tabs are named by their captions' words (or
// the names the program gave them), are selected while current and focused
// only while current with the keyboard in the tab bar; a menu's items are
// named by their captions' words.
void InstallAccessibility();

}  // namespace zn
