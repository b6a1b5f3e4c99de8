#include "map/wideline.h"

#include <gtest/gtest.h>

namespace zn {
namespace {

constexpr QRgb kInk = 0xFF7F7F80;

QRect InkBounds(const QImage& image, int* count = nullptr) {
    QRect r;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kInk) {
                r |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    if (count) *count = n;
    return r;
}

QImage Blank() {
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TEST(DrawWideLine, CoversWidthAcrossWithRoundEnds) {
    const struct {
        QPoint a, b;
        int width;
        QRect bounds;
    } cases[] = {
        // Horizontal and vertical: width pixels across, the caps adding width / 2 at the ends.
        {{20, 30}, {50, 30}, 12, QRect(14, 24, 42, 12)},
        {{40, 10}, {40, 40}, 12, QRect(34, 4, 12, 42)},
        {{40, 30}, {40, 30}, 12, QRect(34, 24, 12, 12)},  // a lone point is a disc
        {{40, 30}, {41, 30}, 36, QRect(22, 12, 37, 36)},
    };
    for (const auto& c : cases) {
        QImage image = Blank();
        DrawWideLine(image, c.a, c.b, c.width, kInk);
        EXPECT_EQ(InkBounds(image), c.bounds) << c.a.x() << "," << c.a.y() << " " << c.width;
    }
    // The disc is round: its corners stay clear.
    QImage image = Blank();
    DrawWideLine(image, {40, 30}, {40, 30}, 12, kInk);
    EXPECT_NE(image.pixel(34, 24), kInk);
    EXPECT_EQ(image.pixel(40, 24), kInk);
    EXPECT_EQ(image.pixel(34, 30), kInk);
}

TEST(DrawWideLine, DiagonalKeepsItsWidth) {
    QImage image = Blank();
    DrawWideLine(image, {10, 10}, {50, 50}, 12, kInk);
    // Across the middle, perpendicular to the line: about 12 pixels wide.
    int across = 0;
    for (int k = -12; k <= 12; ++k) across += image.pixel(30 + k, 30 - k) == kInk;
    EXPECT_GE(across, 8);  // 12 / sqrt(2) diagonal steps, give or take the pixel grid
    EXPECT_LE(across, 10);
    EXPECT_EQ(image.pixel(30, 30), kInk);
    EXPECT_NE(image.pixel(45, 15), kInk);
}

TEST(DrawWideLine, PartsOutsideThePictureAreClipped) {
    QImage image = Blank();
    DrawWideLine(image, {-500, -400}, {-20, 30}, 12, kInk);
    DrawWideLine(image, {100000, 5}, {-100000, 5}, 12, kInk);
    int count = 0;
    EXPECT_EQ(InkBounds(image, &count), QRect(0, 0, 80, 11));
    DrawWideLine(image, {0, 0}, {10, 10}, 0, kInk);  // no width, no line
    QImage empty;
    DrawWideLine(empty, {0, 0}, {10, 10}, 12, kInk);
}

}  // namespace
}  // namespace zn
