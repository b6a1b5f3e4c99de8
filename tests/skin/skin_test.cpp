#include "skin/skin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/hostile_files.h"
#include "tools/bmpfile.h"

namespace zn {
namespace {

QImage Filled(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

TEST(RegionFromBitmap, NoKeyPixelsGivesTheWholeRectangle) {
    const QImage img = Filled(409, 225, qRgb(10, 20, 30));
    const QRegion r = RegionFromBitmap(img, 0xFF00FF, 0, 0);
    EXPECT_EQ(r, QRegion(0, 0, 409, 225));
}

TEST(RegionFromBitmap, KeyIslandMakesAHoleAndOffsetsMove) {
    QImage img = Filled(20, 10, qRgb(1, 2, 3));
    for (int y = 3; y < 6; ++y)
        for (int x = 5; x < 9; ++x) img.setPixel(x, y, qRgb(255, 0, 255));
    const QRegion r = RegionFromBitmap(img, 0xFF00FF, 100, 50);
    EXPECT_EQ(r, QRegion(100, 50, 20, 10) - QRegion(105, 53, 4, 3));
    EXPECT_FALSE(r.contains(QPoint(105, 53)));
    EXPECT_TRUE(r.contains(QPoint(104, 53)));
}

TEST(RegionFromBitmap, MinusOneTakesTheTopLeftColour) {
    QImage img = Filled(10, 4, qRgb(0, 255, 0));
    img.setPixel(0, 0, qRgb(9, 9, 9));
    img.setPixel(9, 3, qRgb(9, 9, 9));
    const QRegion r = RegionFromBitmap(img, kTopLeftKey, 0, 0);
    EXPECT_EQ(r, QRegion(0, 0, 10, 4) - QRegion(0, 0, 1, 1) - QRegion(9, 3, 1, 1));
}

TEST(RegionFromBitmap, AllKeyOrEmptyGivesNothing) {
    EXPECT_TRUE(RegionFromBitmap(Filled(8, 8, qRgb(255, 0, 255)), 0xFF00FF, 0, 0).isEmpty());
    EXPECT_TRUE(RegionFromBitmap(QImage(), kTopLeftKey, 0, 0).isEmpty());
}

// A skin-shaped test picture: a key-coloured outline round a body with an
// island, and a few hundred colours so the 8-bit form needs its whole table.
QImage PatternedSkin() {
    QImage indexed(kSkinWidth, kSkinHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    table.append(qRgb(255, 0, 255));
    for (int i = 1; i < 256; ++i) table.append(qRgb(i, 255 - i, (i * 7) % 256));
    indexed.setColorTable(table);
    for (int y = 0; y < kSkinHeight; ++y)
        for (int x = 0; x < kSkinWidth; ++x) {
            const bool outside =
                x < 6 || y < 4 || x > 400 || (x - 200) * (x - 200) + (y - 100) * (y - 100) < 64;
            indexed.setPixel(x, y, outside ? 0 : 1 + (x * 3 + y) % 255);
        }
    return indexed;
}

TEST(SkinFile, EightAndTwentyFourBitFormsGiveTheSameWindow) {
    QTemporaryDir dir;
    const QImage indexed = PatternedSkin();
    const QByteArray bmp8 = tools::EncodeBmp8(indexed);
    const QByteArray bmp24 = tools::EncodeBmp24(indexed);
    EXPECT_EQ(bmp8.size(), kSkinFileSize8Bit);
    EXPECT_EQ(bmp24.size(), kSkinFileSize24Bit);
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("s8.bmp"), bmp8));
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("s24.bmp"), bmp24));

    const QImage base = Filled(kSkinWidth, kSkinHeight, qRgb(0, 0, 0));
    const QImage a = LoadSkinPicture(dir.filePath("s8.bmp"), base);
    const QImage b = LoadSkinPicture(dir.filePath("s24.bmp"), base);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    const QImage window = a.copy(0, 0, kSkinWidth, kWindowPictureHeight);
    EXPECT_EQ(RegionFromBitmap(window, kTopLeftKey, 0, 0),
              RegionFromBitmap(b.copy(0, 0, kSkinWidth, kWindowPictureHeight), kTopLeftKey, 0, 0));
    EXPECT_FALSE(RegionFromBitmap(window, kTopLeftKey, 0, 0).contains(QPoint(200, 100)));
}

TEST(SkinFile, UnreadableFilesKeepTheBuiltInSkinAndOtherSizesAreLaidOver) {
    QTemporaryDir dir;
    const QImage base = Filled(kSkinWidth, kSkinHeight, qRgb(40, 50, 60));
    QByteArray bmp = tools::EncodeBmp8(PatternedSkin());
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("truncated.bmp"), bmp.left(60)));
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("garbage.bmp"), QByteArray(102018, '\x5a')));
    QByteArray corrupt = bmp;
    corrupt[0] = 'X';
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("corrupt.bmp"), corrupt));
    // Cut after a third of its rows: the reader would fill the rest.
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("cut.bmp"),
                                      tools::EncodeBmp24(PatternedSkin()).left(102018)));
    for (const char* name :
         {"missing.bmp", "truncated.bmp", "garbage.bmp", "corrupt.bmp", "cut.bmp"})
        EXPECT_TRUE(LoadSkinPicture(dir.filePath(name), base).isNull()) << name;
    EXPECT_TRUE(LoadSkinPicture(dir.path(), base).isNull());  // a folder

    // A smaller picture covers its own part and leaves the rest of the skin whole.
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("small.bmp"),
                                      tools::EncodeBmp24(Filled(100, 50, qRgb(1, 2, 3)))));
    const QImage small = LoadSkinPicture(dir.filePath("small.bmp"), base);
    ASSERT_EQ(small.size(), QSize(kSkinWidth, kSkinHeight));
    EXPECT_EQ(small.pixel(99, 49), qRgb(1, 2, 3));
    EXPECT_EQ(small.pixel(100, 49), qRgb(40, 50, 60));
    EXPECT_EQ(small.pixel(408, 244), qRgb(40, 50, 60));
}

// The readers of a skin, the start-up's and the chooser's with its preview,
// read only a regular file within their bound; a picture far larger than a
// skin is refused from its header.
TEST(SkinFile, OnlyARegularFileWithinTheBoundIsRead) {
    const QImage base = Filled(kSkinWidth, kSkinHeight, qRgb(40, 50, 60));
    const std::string whole = tools::EncodeBmp24(PatternedSkin()).toStdString();
    const QSize box(205, 123);
    struct Reader {
        const char* what;
        std::size_t limit;
        std::function<QImage(const QString& path)> read;
    } const readers[] = {
        {"start-up", kMaxSkinPictureFileBytes,
         [&](const QString& path) { return LoadSkinPicture(path, base); }},
        {"preview", kMaxSkinPictureFileBytes,
         [&](const QString& path) { return SkinPreview(path, box); }},
        {"chooser", std::size_t(kSkinFileSize24Bit), ReadWholeSkin},
    };
    for (const Reader& reader : readers) {
        for (const test::HostileFile& hostile : test::HostileFiles(reader.limit, whole)) {
            SCOPED_TRACE(std::string(reader.what) + ": " + hostile.what);
            QTemporaryDir dir;
            const QString path = dir.filePath("skin.bmp");
            hostile.make(path.toStdString());
            const std::optional<std::string> got = test::RunWithWatchdog(
                [&] { return reader.read(path).isNull() ? "refused" : "loaded"; });
            ASSERT_TRUE(got) << "the read did not end";
            EXPECT_EQ(*got, "refused");
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.bmp");
    QByteArray wide;  // a few hundred bytes
    QBuffer buffer(&wide);
    ASSERT_TRUE(Filled(kMaxSkinPictureSide + 1, 1, qRgb(1, 2, 3)).save(&buffer, "PNG"));
    ASSERT_TRUE(tools::WriteFileBytes(path, wide));
    std::string problem;
    EXPECT_TRUE(LoadSkinPicture(path, base, &problem).isNull());
    EXPECT_EQ(problem, "a picture far larger than a skin");
    // The preview shows a skin whole, fitted to its box.
    const QString skin = dir.filePath("skin.bmp");
    ASSERT_TRUE(tools::WriteFileBytes(skin, QByteArray::fromStdString(whole)));
    EXPECT_EQ(SkinPreview(skin, box).size(), QSize(205, 123));
}

// A bitmap file with one header field set to `value`, `bytes` wide (2 or 4).
QByteArray WithField(QByteArray bmp, int at, std::int64_t value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) bmp[at + i] = char((value >> (8 * i)) & 0xFF);
    return bmp;
}

// The header fields patched below: where the rows start, width, height, bit
// depth and compression.
constexpr int kOffsetField = 10, kWidthField = 18, kHeightField = 22, kDepthField = 28,
              kCompressionField = 30;

// A skin file is one of the two forms whole: the bit depth its size stands
// for, plain rows, and every row inside the file. The picture reader would
// take most of these and fill what is missing.
TEST(SkinFile, OnlyWholeSkinsOfTheTwoFormsPass) {
    const QImage indexed = PatternedSkin();
    const QByteArray bmp8 = tools::EncodeBmp8(indexed);
    const QByteArray bmp24 = tools::EncodeBmp24(indexed);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool whole;
    };
    const Case cases[] = {
        {"8 bits", bmp8, true},
        {"24 bits", bmp24, true},
        {"24 bits stored top-down", WithField(bmp24, kHeightField, -245), true},
        {"24 bits cut to the size of 8", bmp24.left(kSkinFileSize8Bit), false},
        {"8 bits padded to the size of 24", bmp8 + QByteArray(300914 - 102018, '\0'), false},
        {"24 bits of the right size, header saying 8", WithField(bmp24, kDepthField, 8, 2), false},
        {"8 bits, run-length compressed", WithField(bmp8, kCompressionField, 1), false},
        {"8 bits, rows starting late", WithField(bmp8, kOffsetField, 2000), false},
        {"8 bits, rows starting in the header", WithField(bmp8, kOffsetField, 20), false},
        {"8 bits, 412 wide (the same size)", WithField(bmp8, kWidthField, 412), false},
        {"8 bits, 246 high", WithField(bmp8, kHeightField, 246), false},
        {"right size, not a bitmap", QByteArray(kSkinFileSize8Bit, 'x'), false},
        {"headers only", bmp24.left(54), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWholeSkinFile(c.bytes), c.whole) << c.name;

    QTemporaryDir dir;
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("cut.bmp"), bmp24.left(kSkinFileSize8Bit)));
    ASSERT_TRUE(tools::WriteFileBytes(dir.filePath("whole.bmp"), bmp24));
    EXPECT_TRUE(ReadWholeSkin(dir.filePath("cut.bmp")).isNull());
    EXPECT_TRUE(ReadWholeSkin(dir.filePath("missing.bmp")).isNull());
    const QImage whole = ReadWholeSkin(dir.filePath("whole.bmp"));
    EXPECT_EQ(whole, indexed.convertToFormat(QImage::Format_RGB32));
}

TEST(SkinFile, RowsWithinFileHoldsForAnyHeader) {
    BitmapLayout l;
    l.pixelOffset = 54;
    l.headerSize = 40;
    l.width = 409;
    l.height = 245;
    l.bitsPerPixel = 24;
    EXPECT_TRUE(RowsWithinFile(l, 300914));
    EXPECT_FALSE(RowsWithinFile(l, 300913));
    l.height = -245;
    EXPECT_TRUE(RowsWithinFile(l, 300914));
    // Sizes that overflow a product are still measured.
    l.width = -2147483647 - 1;
    l.height = -2147483647 - 1;
    l.bitsPerPixel = 65535;
    EXPECT_FALSE(RowsWithinFile(l, 300914));
    l.pixelOffset = 400000;
    l.width = 1;
    l.height = 1;
    EXPECT_FALSE(RowsWithinFile(l, 300914));
    // Compressed rows have no set length.
    l.compression = 1;
    EXPECT_TRUE(RowsWithinFile(l, 300914));
}

TEST(SkinFile, ButtonPicturesComeFromTheirCells) {
    QImage skin = Filled(kSkinWidth, kSkinHeight, qRgb(0, 0, 0));
    for (int k = 0; k < 18; ++k)
        for (int y = kStripTop; y < kSkinHeight; ++y)
            for (int x = 20 * k; x < 20 * k + 20; ++x) skin.setPixel(x, y, qRgb(k, 100, 200));
    const ButtonPictures close = CutButtonPictures(skin, 3, kSmallButtonSize);
    EXPECT_EQ(close.idle.size(), QSize(12, 12));
    EXPECT_EQ(close.idle.pixel(11, 11), qRgb(3, 100, 200));
    EXPECT_EQ(close.down.pixel(0, 0), qRgb(5, 100, 200));
    const ButtonPictures help = CutButtonPictures(skin, 15, kLargeButtonSize);
    EXPECT_EQ(help.up.size(), QSize(20, 20));
    EXPECT_EQ(help.up.pixel(19, 19), qRgb(16, 100, 200));
}

TEST(SkinFile, SizesTellTheTwoForms) {
    EXPECT_TRUE(IsSkinFileSize(102018));
    EXPECT_TRUE(IsSkinFileSize(300914));
    EXPECT_FALSE(IsSkinFileSize(102017));
    EXPECT_FALSE(IsSkinFileSize(200514));  // 16 bits per pixel
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// A pixel of the outline at 1 is in where at least two of its four finer
// pixels are not the key: the rule read one pixel at a time.
QRegion MajorityOfFour(const QImage& dense, QRgb key, int ox, int oy) {
    QRegion region;
    for (int y = 0; y < dense.height() / 2; ++y)
        for (int x = 0; x < dense.width() / 2; ++x) {
            int ink = 0;
            for (int d = 0; d < 4; ++d)
                ink += (dense.pixel(2 * x + d % 2, 2 * y + d / 2) & 0xFFFFFF) != (key & 0xFFFFFF);
            if (ink >= 2) region += QRect(ox + x, oy + y, 1, 1);
        }
    return region;
}

// Key pixels take the mean of their non-key neighbours, twice over, read
// one pixel at a time.
QImage FilledFromNeighbours(QImage img, QRgb key) {
    key &= 0xFFFFFF;
    for (int pass = 0; pass < 2; ++pass) {
        const QImage before = img;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if ((before.pixel(x, y) & 0xFFFFFF) != key) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx) {
                        if (!before.valid(nx, ny)) continue;
                        const QRgb c = before.pixel(nx, ny);
                        if ((c & 0xFFFFFF) == key) continue;
                        r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                    }
                if (n > 0) img.setPixel(x, y, qRgb(r / n, g / n, b / n));
            }
    }
    return img;
}

// A keyed picture at twice its size from its finer drawing: the key's
// pixels filled from their neighbours (so smoothing brings in no key
// colour), at the picture's edges too.
TEST(PictureAtRatio, KeyPixelsTakeTheirNeighboursMean) {
    constexpr QRgb kKey = 0xFF00FF;
    for (const QSize size : {QSize(2, 2), QSize(24, 14), QSize(25, 9)}) {
        QImage dense(size * 2, QImage::Format_RGB32);
        unsigned seed = 777;
        for (int y = 0; y < dense.height(); ++y)
            for (int x = 0; x < dense.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                const unsigned v = seed >> 16;
                dense.setPixel(x, y, v % 4 ? (kKey | 0xFF000000u) : qRgb(v % 256, v / 7 % 256, 90));
            }
        const QImage shown = PictureAtRatio(QImage(size, QImage::Format_RGB32), dense, 2, kKey);
        QImage expected = FilledFromNeighbours(dense, kKey);
        expected.setDevicePixelRatio(2);
        EXPECT_EQ(shown, expected) << size.width() << "x" << size.height();
    }
}

// Speckled pictures of even and odd sizes, and the key given with and
// without its alpha: the outline is the majority of each four pixels.
TEST(RegionFromDenseBitmap, EachPixelIsTheMajorityOfItsFour) {
    constexpr QRgb kKey = 0xFF00FF;
    for (const QSize size : {QSize(2, 2), QSize(40, 26), QSize(41, 27), QSize(3, 1)}) {
        QImage dense(size, QImage::Format_RGB32);
        unsigned seed = 12345;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                dense.setPixel(x, y, (seed >> 16) % 3 ? qRgb(20, 90, 40) : (kKey | 0xFF000000u));
            }
        for (const QRgb key : {kKey, kKey | 0xFF000000u})
            EXPECT_EQ(RegionFromDenseBitmap(dense, key, 5, 7), MajorityOfFour(dense, key, 5, 7))
                << size.width() << "x" << size.height();
    }
}

}  // namespace
}  // namespace zn
