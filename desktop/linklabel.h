// A link: a label in blue underlined letters with the hand cursor, which a
// click, or Enter or Space while it has the keyboard, activates. Tab reaches
// it and the style's focus frame shows it has the keyboard; a screen reader
// finds a link, named by its text, that it can press. What it leads to is
// opened with OpenLinkAddress, which opens web and mail addresses only.
#pragma once

#include <QLabel>
#include <QUrl>

namespace zn {

// Whether `address` is one a link may open: an http, https or mailto address.
// Anything else (a file, a program's own scheme) a link never hands on.
bool IsLinkAddress(const QUrl& address);

// Opens `address` through the desktop's opener when it is a link address;
// whether it was opened. Failures are not reported to the user.
bool OpenLinkAddress(const QString& address);

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    // `text` is shown as it is, never as markup.
    TLinkLabel(const QString& text, QWidget* parent = nullptr);

    void Activate() { emit activated(); }

signals:
    // A click, Enter or Space, or a screen reader's press.
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace zn
