// An image control: shows its picture pixel for pixel from the top-left
// corner; without a picture it paints nothing, so what lies below shows. It
// reports button presses and clicks (a press and release over it).
#pragma once

#include <QImage>
#include <QWidget>

namespace zn {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    // shown, when given, is what is painted instead: the same picture at the
    // screen's density (its devicePixelRatio set). Picture() stays the 1x one.
    void SetPicture(const QImage& picture, const QImage& shown = QImage());
    const QImage& ShownPicture() const { return shown_.isNull() ? picture_ : shown_; }

signals:
    void mouseDown(QMouseEvent* event);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage shown_;
    bool pressed_ = false;
};

// A paint box: a plain drawing surface whose owner paints it and answers its
// pointer, wheel and keys. A key or wheel event the owner leaves unaccepted
// goes on to the parent, as for any widget.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

signals:
    void paint(QPainter& painter);
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    // Emitted with the event ignored: the owner accepts what it takes.
    void wheel(QWheelEvent* event);
    void keyPress(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zn
