// The built-in artwork at twice the size: the committed "@2x" files are what
// the generator draws, they are the 1x pictures redrawn (same layout, same
// colours at the same places) and not the 1x pixels doubled.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "tools/artwork.h"

namespace zn::tools {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage Decoded(const QByteArray& bytes) {
    return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
}

QImage Committed(const QString& name) {
    return Decoded(ReadFile(QStringLiteral(ZN_RESOURCES_DIR "/") + name));
}

// As compiled into the program: the large pictures go in unpacked, as
// bitmaps of the same pixels.
QImage CompiledIn(const QString& name) {
    const QString path = QStringLiteral(":/zonaria/") + name;
    if (QFile::exists(path)) return Decoded(ReadFile(path));
    return Decoded(ReadFile(QString(path).replace(QStringLiteral(".png"), QStringLiteral(".bmp"))));
}

TEST(Artwork2x, CommittedFilesAreWhatTheGeneratorDraws) {
    const std::vector<ArtFile> files = RenderArtworkAt2x();
    ASSERT_EQ(files.size(), 9u);
    for (const ArtFile& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        const QImage committed = Committed(f.name);
        ASSERT_FALSE(committed.isNull()) << "missing; run: build/tools/skingen resources/";
        // PNG bytes depend on the compressor's version; the pixels must not.
        EXPECT_EQ(Decoded(f.bytes), committed) << "stale; run: build/tools/skingen resources/";
        // Compiled in beside the 1x picture, where Qt's loaders look for it.
        EXPECT_EQ(CompiledIn(f.name), committed);
        const QString oneX = QString(f.name).replace(QStringLiteral("@2x.png"), QString());
        const QStringList siblings{oneX + QStringLiteral(".bmp"), oneX + QStringLiteral(".png")};
        const QImage small = Committed(
            QFile::exists(QStringLiteral(ZN_RESOURCES_DIR "/") + siblings[0]) ? siblings[0]
                                                                              : siblings[1]);
        EXPECT_EQ(committed.size(), small.size() * 2);
    }
}

TEST(Artwork2x, UnpackedPicturesHoldTheCommittedPixels) {
    for (const char* name : {"skin@2x", "map_world@2x", "map_eu@2x", "map_na@2x"}) {
        SCOPED_TRACE(name);
        const QString png = QString::fromLatin1(name) + QStringLiteral(".png");
        const QImage committed = Committed(png);
        ASSERT_FALSE(committed.isNull());
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/zonaria/") + png));
        EXPECT_EQ(CompiledIn(png), committed);
    }
}

// How far apart two colours are, the largest channel difference.
int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(Artwork2x, SkinKeepsTheLayoutAndItsColours) {
    const QImage one = DrawSkinPicture();
    const QImage two = DrawSkinPicture(kSlateTheme, 2);
    ASSERT_EQ(two.size(), QSize(818, 490));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    // Inside and outside the window agree but for a rim of a pixel or so: the
    // outline is the same shape drawn at finer pixels.
    int keyDisagree = 0, far = 0, inside = 0;
    for (int y = 0; y < skin::kHeight; ++y)
        for (int x = 0; x < skin::kWidth; ++x) {
            const QRgb a = one.pixel(x, y) | 0xff000000u;
            int keyed = 0;
            for (int d = 0; d < 4; ++d)
                keyed +=
                    (two.pixel(2 * x + d % 2, 2 * y + d / 2) | 0xff000000u) == skin::kKeyColour;
            if ((a == skin::kKeyColour) != (keyed >= 2)) ++keyDisagree;
            if (a == skin::kKeyColour || keyed) continue;
            ++inside;
            // The average of the four finer pixels is near the 1x pixel.
            int r = 0, g = 0, b = 0;
            for (int d = 0; d < 4; ++d) {
                const QRgb c = two.pixel(2 * x + d % 2, 2 * y + d / 2);
                r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
            if (Distance(a, qRgb(r / 4, g / 4, b / 4)) > 64) ++far;
        }
    EXPECT_LT(keyDisagree, 200);  // of 100,225 pixels: only along the outline
    EXPECT_LT(far, inside / 50);  // fine detail differs, the picture does not
}

// The rim of the built-in skin, where the outline meets the key colour, has
// 2x2 blocks whose pixels differ: detail a doubled 1x picture cannot have.
TEST(Artwork2x, SkinRimIsDrawnNotDoubled) {
    const QImage two = Committed(QStringLiteral("skin@2x.png"));
    ASSERT_EQ(two.size(), QSize(818, 490));
    // A block half inside and half outside the window: a doubled picture has none.
    int split = 0;
    for (int y = 0; y < skin::kWindowHeight; ++y)
        for (int x = 0; x < skin::kWidth; ++x) {
            int keyed = 0;
            for (int d = 0; d < 4; ++d)
                keyed +=
                    (two.pixel(2 * x + d % 2, 2 * y + d / 2) | 0xff000000u) == skin::kKeyColour;
            split += keyed > 0 && keyed < 4;
        }
    EXPECT_GT(split, 50);  // along every curve of the outline
    // The buttons' cells likewise: each large button picture has its own detail.
    const QRect cell(2 * 120, 2 * 225, 40, 40);
    const QImage pic = two.copy(cell);
    int differing = 0;
    for (int y = 0; y < 40; y += 2)
        for (int x = 0; x < 40; x += 2) differing += pic.pixel(x, y) != pic.pixel(x + 1, y + 1);
    EXPECT_GT(differing, 20);
}

}  // namespace
}  // namespace zn::tools
