// The replacement world picture: any readable picture within the bounds of
// its size, refused from its header otherwise, whatever depth the file has,
// and shown at the view's size.
#include "map/mapfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <optional>
#include <string>

#include "tests/support/hostile_files.h"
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

TEST(WorldPicture, LoadsWithinTheBoundsAndRefusesOthersFromTheHeader) {
    QTemporaryDir dir;
    QImage small(40, 20, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize expected;       // invalid: refused
        const char* problem;  // of a refused one
    } const cases[] = {
        {"40 x 20, 24-bit", tools::EncodeBmp24(small), QSize(40, 20), ""},
        {"not a picture", QByteArray("hello, world\n"), QSize(), "no readable picture"},
        {"truncated", tools::EncodeBmp24(small).left(30), QSize(), "no readable picture"},
        // At the bound as 8 bits, and one row more; the larger ones declare
        // sizes far beyond what their few bytes hold.
        {"8-bit 4096 x 4096", Bmp(4096, 4096, 8, true), QSize(4096, 4096), ""},
        {"8-bit 4096 x 4097", Bmp(4096, 4097, 8), QSize(),
         "a picture of 4096 x 4097 pixels, more than the 16 million a map may have"},
        {"24-bit 8000 x 8000", Bmp(8000, 8000, 24), QSize(),
         "a picture of 8000 x 8000 pixels, more than the 16 million a map may have"},
        // Past what the picture reader itself takes: it tells no size.
        {"1-bit 40000 x 40000", Bmp(40000, 40000, 1), QSize(), "no readable picture"},
        {"1 x 1", Bmp(1, 1, 24, true), QSize(), "a picture of 1 x 1 pixels, smaller than 32 x 16"},
        {"32 x 15", Bmp(32, 15, 24, true), QSize(),
         "a picture of 32 x 15 pixels, smaller than 32 x 16"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("map.bmp");
        ASSERT_TRUE(tools::WriteFileBytes(path, c.bytes));
        std::string problem;
        const QImage picture = LoadWorldPicture(path, &problem);
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.expected) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        if (c.name == std::string("40 x 20, 24-bit")) {
            EXPECT_EQ(picture.pixel(39, 19), qRgb(10, 20, 30));
        }
    }
    EXPECT_TRUE(LoadWorldPicture(dir.filePath("missing.bmp")).isNull());
}

TEST(WorldPicture, OnlyARegularFileWithinTheBoundIsRead) {
    QImage small(40, 20, QImage::Format_RGB32);
    small.fill(Qt::green);
    const QByteArray head = tools::EncodeBmp24(small);
    for (const test::HostileFile& hostile :
         test::HostileFiles(kMaxWorldPictureFileBytes, head.toStdString())) {
        SCOPED_TRACE(hostile.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("map.bmp");
        hostile.make(path.toStdString());
        const std::optional<std::string> got = test::RunWithWatchdog(
            [&] { return LoadWorldPicture(path).isNull() ? "refused" : "loaded"; });
        ASSERT_TRUE(got) << "the read did not end";
        EXPECT_EQ(*got, "refused");
    }
}

// The map shows any taken picture at the view's size, whatever its own.
TEST(WorldPicture, FitsTheView) {
    const QSize view(316, 158);
    for (const QSize size : {QSize(640, 320), QSize(40, 20), QSize(316, 158), QSize(500, 500)}) {
        QImage picture(size, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(0, 0, 255)});
        picture.fill(0);
        const QImage fitted = FitWorldPicture(picture, view);
        EXPECT_EQ(fitted.size(), view);
        EXPECT_EQ(fitted.format(), QImage::Format_RGB32);
        EXPECT_EQ(fitted.pixel(315, 157), qRgb(0, 0, 255));
    }
}

}  // namespace
}  // namespace zn
