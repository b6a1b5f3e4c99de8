// A picture button: idle, up (pointer over it), down (pressed with the pointer
// over it) and disabled pictures. It takes the size of the picture it paints.
// In the normal paint mode every pixel shows; in the transparent mode the
// pixels of the picture's top-left colour are left unpainted. It takes the
// focus from the keyboard only (Tab), shows a dotted mark while focused so,
// and Enter or Space press it.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace zn {

class TEzRgnBtn : public QAbstractButton {
    Q_OBJECT
public:
    enum class PaintMode { Normal, Transparent };

    explicit TEzRgnBtn(QWidget* parent = nullptr);

    void SetPicIdle(const QImage& pic);
    void SetPicUp(const QImage& pic);
    void SetPicDown(const QImage& pic);
    void SetPicDisabled(const QImage& pic);
    void SetPaintMode(PaintMode mode);

    const QImage& PicIdle() const { return idle_; }
    const QImage& PicUp() const { return up_; }
    const QImage& PicDown() const { return down_; }

    // The picture the button shows in its present state.
    const QImage& CurrentPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    // Whether the focus mark shows: focused, and the focus came by keyboard.
    bool ShowsFocusMark() const { return drawsFocusMark_ && hasFocus() && keyboardFocus_; }
    // A window that draws a focus frame of its own around the button turns
    // the button's mark off.
    void SetDrawsFocusMark(bool draws) {
        drawsFocusMark_ = draws;
        update();
    }

private:
    void FitToPicture();
    static QImage Opaque(const QImage& pic);
    static QImage Keyed(const QImage& pic);

    QImage idle_, up_, down_, disabled_;
    PaintMode mode_ = PaintMode::Normal;
    bool hovered_ = false;
    bool keyboardFocus_ = false;
    bool drawsFocusMark_ = true;
};

}  // namespace zn
