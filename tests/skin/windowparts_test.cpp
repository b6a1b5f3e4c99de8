// The window's pictures cut from a skin and its outline from its parts.
#include "skin/windowparts.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace zn {
namespace {

// A skin whose every strip cell k is filled with the grey k * 10 + 20, and
// whose window picture is `window` over a key-coloured top-left pixel.
QImage CellSkin(QRgb key, QRgb window) {
    QImage skin(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
    skin.fill(window);
    skin.setPixel(0, 0, key);
    for (int k = 0; k < 18; ++k) {
        const int grey = k * 10 + 20;
        QPainter(&skin).fillRect(k * kCellPitch, kStripTop, kCellPitch, kLargeButtonSize,
                                 QColor(grey, grey, grey));
    }
    return skin;
}

TEST(CutSkinTest, TakesTheWindowPictureAndEachButtonsThreeCells) {
    const QRgb key = qRgb(255, 0, 255), grey = qRgb(90, 90, 90);
    const SkinCut cut = CutSkin(CellSkin(key, grey), {}, {}, {409, 225}, 1.0);
    EXPECT_EQ(cut.window.size(), QSize(409, 225));
    EXPECT_EQ(cut.window.pixel(408, 224), grey);
    EXPECT_EQ(KeyColourOf(cut.window), key);
    EXPECT_TRUE(cut.windowShown.isNull());  // at ratio 1 the picture itself shows
    for (int b = 0; b < kSkinButtonCount; ++b) {
        const int size = b < 2 ? kSmallButtonSize : kLargeButtonSize;
        const ButtonPictures& p = cut.buttons[b];
        const QImage* pictures[] = {&p.idle, &p.up, &p.down};
        for (int i = 0; i < 3; ++i) {
            const int grey = (3 * b + i) * 10 + 20;
            EXPECT_EQ(pictures[i]->size(), QSize(size, size)) << b << " " << i;
            EXPECT_EQ(pictures[i]->pixel(size - 1, size - 1), qRgb(grey, grey, grey))
                << b << " " << i;
        }
    }
    // Nothing picture-like under a null skin: the window stays as it was.
    const SkinCut none = CutSkin({}, {}, cut.window, {409, 225}, 1.0);
    EXPECT_EQ(none.window, cut.window);
    EXPECT_EQ(KeyColourOf(QImage()), 0u);
}

TEST(BuildWindowShapeTest, PicturesLessTheirKeyColourAndControlsWhole) {
    const QRgb key = qRgb(255, 0, 255);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    for (int x = 0; x < 40; ++x) picture.setPixel(x, 0, key);  // the top row is outside
    picture.setPixel(20, 10, key);                             // an island
    QImage allKey(10, 10, QImage::Format_RGB32);
    allKey.fill(key);
    const std::vector<ShapePart> parts = {
        {QRect(0, 0, 40, 20), picture, {}},
        {QRect(50, 0, 10, 10), allKey, {}},  // adds nothing
        {QRect(30, 0, 5, 5), {}, {}},        // a control covers the key row
    };
    struct Case {
        const char* name;
        QRect frame, client;
        QPoint offset;  // of the client within the frame
    } const cases[] = {
        {"frameless", QRect(0, 0, 60, 20), QRect(0, 0, 60, 20), {0, 0}},
        {"a frame of 4 and a title of 20", QRect(0, 0, 68, 48), QRect(4, 24, 60, 20), {4, 24}},
    };
    for (const Case& c : cases) {
        const QRegion shape = BuildWindowShape(c.frame, c.client, parts, key);
        const auto in = [&](int x, int y) { return shape.contains(c.offset + QPoint(x, y)); };
        EXPECT_FALSE(in(5, 0)) << c.name;
        EXPECT_TRUE(in(5, 1)) << c.name;
        EXPECT_FALSE(in(20, 10)) << c.name;
        EXPECT_TRUE(in(32, 0)) << c.name;
        EXPECT_FALSE(in(55, 5)) << c.name;
        // The frame's own border belongs to the window, as the system draws it.
        EXPECT_EQ(shape.contains(QPoint(0, 0)), c.offset != QPoint(0, 0)) << c.name;
    }
}

}  // namespace
}  // namespace zn
