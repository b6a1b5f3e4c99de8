// The manual in a window of the program's own, for a desktop with nothing
// to open it with: its pictures shown, links within it followed, a web
// address handed to the desktop or, where that fails too, written out to
// be copied.
#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QTextBrowser;

namespace zn {

class THelpViewer : public QDialog {
    Q_OBJECT
public:
    THelpViewer(QWidget* owner, const QUrl& manual);
    // A page of the manual; a missing file says so.
    void Show(const QUrl& page);

    QTextBrowser* Browser = nullptr;
    // The web address no program could open, to be read or copied.
    QLabel* lbAddress = nullptr;

private:
    void Follow(const QUrl& link);
};

// Shows `manual` in the viewer: the one already open (turned to it and
// raised), else a new one of `owner`'s, freed when it closes.
THelpViewer* ShowManualWindow(QWidget* owner, const QUrl& manual);

}  // namespace zn
