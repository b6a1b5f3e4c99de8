// The replacement world picture: any readable picture whose 32-bit form fits
// the limit, refused from its header otherwise, whatever depth the file has.
#include "map/mapfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include "tools/bmpfile.h"

namespace zn {
namespace {

// An uncompressed bitmap of the given size and depth, black, with a
// two-colour table for 1 bit; unless `whole`, only a few bytes of its pixels
// follow the headers, and the size is merely declared.
QByteArray Bmp(qint32 width, qint32 height, quint16 bitsPerPixel, bool whole = false) {
    const int tableBytes = bitsPerPixel == 1 ? 8 : bitsPerPixel == 8 ? 1024 : 0;
    const qint64 stride = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
    QByteArray b(14 + 40 + tableBytes + (whole ? stride * height : 64), '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, quint32(b.size()));
    put32(10, quint32(14 + 40 + tableBytes));
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, bitsPerPixel);
    put32(46, quint32(tableBytes / 4));
    return b;
}

TEST(WorldPicture, LoadsWithinTheLimitAndRefusesLargerFromTheHeader) {
    QTemporaryDir dir;
    QImage small(6, 3, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize expected;  // invalid: refused
        QRgb pixel = 0;  // at (5, 2) of a loaded picture
    } const cases[] = {
        {"small 24-bit", tools::EncodeBmp24(small), QSize(6, 3), qRgb(10, 20, 30)},
        {"not a picture", QByteArray("hello, world\n"), QSize()},
        {"truncated", tools::EncodeBmp24(small).left(30), QSize()},
        // 64 MB as 8 bits, within the reader's own limit; 256 MB and more in
        // 32-bit colour.
        {"8-bit 8192 x 8192", Bmp(8192, 8192, 8, true), QSize(8192, 8192), qRgb(0, 0, 0)},
        {"8-bit 8193 x 8192", Bmp(8193, 8192, 8, true), QSize()},
        // Within the reader's own limit as 1 bit, 6.4 GB in 32-bit colour.
        {"1-bit 40000 x 40000", Bmp(40000, 40000, 1), QSize()},
        {"24-bit 100000 x 100000", Bmp(100000, 100000, 24), QSize()},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("map.bmp");
        ASSERT_TRUE(tools::WriteFileBytes(path, c.bytes));
        const QImage picture = LoadWorldPicture(path);
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.expected) << c.name;
        if (c.expected.isValid()) {
            EXPECT_EQ(picture.pixel(5, 2), c.pixel) << c.name;
        }
    }
    EXPECT_TRUE(LoadWorldPicture(dir.filePath("missing.bmp")).isNull());
}

}  // namespace
}  // namespace zn
