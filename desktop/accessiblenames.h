// Accessible names without mnemonic marks. A caption's "&" marks the letter
// that Alt presses with it; translations in a script without that letter add
// it in brackets after the words ("しない(&N)", "أبدًا (&N)"). Qt takes the "&"
// out of the names it derives from captions but leaves the brackets, which a
// screen reader then reads aloud: "أبدًا (N)".
#pragma once

#include <QString>

class QWidget;

namespace zn {

// The words of a caption: each "(&X)" mark taken out with the blank before
// it, in half- or full-width brackets, then each "&" mark, "&&" becoming "&".
QString WithoutMnemonic(const QString& caption);

// Names `widget` by its caption's words where Qt would derive its name from a
// caption with a mnemonic mark: a button's text, a group box's title, a label
// that leads to a control, and that control when nothing else names it. A
// name the program gave stays; a name given here follows a changed caption
// at the next call. InstallAccessibility (desktop/accessibility.h) calls it
// for every widget as it is polished, shown or focused.
void NameByCaption(QWidget* widget);
// The same for `root` and every widget in it.
void NameByCaptions(QWidget* root);

}  // namespace zn
