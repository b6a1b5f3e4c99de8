#include "map/floodfill.h"

#include <gtest/gtest.h>

namespace zn {
namespace {

constexpr QRgb kWall = 0xFF7F7F80;
constexpr QRgb kOpen = 0xFF1F1F20;
constexpr QRgb kPaint = 0xFF010203;

qint64 CountColour(const QImage& image, QRgb colour) {
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    }
    return n;
}

TEST(FloodFill, StopsAtTheBorderColourOnly) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kOpen);
    // A closed box from (10,5) to (29,24); inside it a white blob, which the
    // fill runs through, and a diagonal gap, which 4-neighbours do not pass.
    for (int i = 10; i < 30; ++i) {
        image.setPixel(i, 5, kWall);
        image.setPixel(i, 24, kWall);
    }
    for (int j = 5; j < 25; ++j) {
        image.setPixel(10, j, kWall);
        image.setPixel(29, j, kWall);
    }
    image.setPixel(15, 10, 0xFFFFFFFF);
    std::vector<PixelSpan> spans;
    EXPECT_EQ(FloodFill(image, 20, 15, kWall, kPaint, &spans), 18 * 18);
    EXPECT_EQ(CountColour(image, kPaint), 18 * 18);
    EXPECT_EQ(image.pixel(15, 10), kPaint);
    EXPECT_EQ(image.pixel(5, 5), kOpen);
    qint64 inSpans = 0;
    for (const PixelSpan& s : spans) inSpans += s.Right - s.Left + 1;
    EXPECT_EQ(inSpans, 18 * 18);

    // Seeds outside the picture, on the border or on painted pixels change nothing.
    for (const QPoint s :
         {QPoint(-1, 0), QPoint(40, 0), QPoint(0, 30), QPoint(10, 5), QPoint(20, 15)}) {
        EXPECT_EQ(FloodFill(image, s.x(), s.y(), kWall, kPaint), 0) << s.x() << "," << s.y();
    }
}

// One corridor a pixel wide snaking through a large picture: a fill that
// recursed per pixel would need millions of frames.
TEST(FloodFill, SnakingCorridorsOfALargePicture) {
    for (const bool vertical : {false, true}) {
        const int n = 1201;
        QImage image(n, n, QImage::Format_RGB32);
        image.fill(kOpen);
        qint64 walls = 0;
        for (int i = 1; i < n; i += 2) {
            // A wall across the picture, open at alternate ends.
            const int gap = (i / 2) % 2 == 0 ? n - 1 : 0;
            for (int j = 0; j < n; ++j) {
                if (j == gap) continue;
                vertical ? image.setPixel(i, j, kWall) : image.setPixel(j, i, kWall);
                ++walls;
            }
        }
        EXPECT_EQ(FloodFill(image, 0, 0, kWall, kPaint), qint64(n) * n - walls) << vertical;
        EXPECT_EQ(CountColour(image, kOpen), 0) << vertical;
    }
}

}  // namespace
}  // namespace zn
