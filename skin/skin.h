// The skin: one 409 x 245 picture holding the window picture (rows 0-224) and
// a strip of 18 button pictures (rows 225-244, 20-pixel cells). Pixels of the
// window picture's top-left colour lie outside the window's shape.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zn {

inline constexpr int kSkinWidth = 409;
inline constexpr int kSkinHeight = 245;
inline constexpr int kWindowPictureHeight = 225;
inline constexpr int kStripTop = 225;
inline constexpr int kCellPitch = 20;
inline constexpr int kSmallButtonSize = 12;
inline constexpr int kLargeButtonSize = 20;

// The two valid skin files: 8 bits per pixel with a 256-colour table, and
// 24 bits per pixel.
inline constexpr std::int64_t kSkinFileSize8Bit = 102018;
inline constexpr std::int64_t kSkinFileSize24Bit = 300914;

constexpr bool IsSkinFileSize(std::int64_t size) {
    return size == kSkinFileSize8Bit || size == kSkinFileSize24Bit;
}

// What the headers of a Windows bitmap file say of its pixels.
struct BitmapLayout {
    std::int64_t pixelOffset = 0;        // where the rows start in the file
    std::int64_t headerSize = 0;         // of the information header
    std::int64_t width = 0, height = 0;  // a negative height: rows stored top-down
    int planes = 0;
    int bitsPerPixel = 0;
    std::int64_t compression = 0;  // 0 for plain rows
};

// The layout of a bitmap from the first bytes of its file, or nothing when
// they are no Windows bitmap with an information header of 40 bytes or more.
std::optional<BitmapLayout> ReadBitmapLayout(QByteArrayView head);

// Whether every row the layout promises lies within a file of fileSize bytes.
// The picture reader fills rows past the end with whatever the picture held
// and reports no error. Compressed rows have no set length: they pass.
bool RowsWithinFile(const BitmapLayout& layout, std::int64_t fileSize);

// Whether `bytes`, a whole file, is one of the two skin forms complete: a
// 409 x 245 bitmap of plain rows whose bit depth is the one its size stands
// for (8 bits for 102018 bytes, 24 bits for 300914), all rows in the file.
bool IsWholeSkinFile(QByteArrayView bytes);

// The picture of a skin file read whole: a regular file, read once, checked
// with IsWholeSkinFile and decoded from those same bytes; a null image
// otherwise.
QImage ReadWholeSkin(const QString& path);

// The key colour that stands for the colour of the bitmap's own top-left pixel.
inline constexpr std::int64_t kTopLeftKey = -1;

// The pixels of bitmap that differ from key, as rectangles moved by
// (ox, oy); an empty region when every pixel has the key colour.
QRegion RegionFromBitmap(const QImage& bitmap, std::int64_t key, int ox, int oy);

// The built-in skin, in 32-bit colour.
QImage BuiltInSkin();
// The built-in skin drawn at twice the size ("skin@2x.bmp", 818 x 490,
// devicePixelRatio 2), for screens of a higher density.
QImage BuiltInSkin2x();

// A picture for a screen of `ratio` device pixels per picture pixel, with
// its devicePixelRatio set to ratio: `dense`, a drawing of the same picture
// at twice the size (or null), as it is at ratio 2 and smoothly scaled to
// the device size at other ratios; without one, `picture` smoothly scaled.
// Pixels of colour `key` next to others first take their neighbours'
// colour, so no key colour blends into the edge of the window's outline and
// none shows where the outline takes in half a pixel of it. At ratio 1,
// `picture` itself.
QImage PictureAtRatio(const QImage& picture, const QImage& dense, qreal ratio,
                      std::optional<QRgb> key = std::nullopt);

// The window region of a picture drawn at twice the size, in the 1x
// picture's pixels moved by (ox, oy): a pixel is in when at least two of
// its four device pixels differ from key. The window system takes a mask in
// whole logical pixels (Qt scales it to the screen by rounding each
// rectangle's edges), so the finer edge decides each pixel by majority.
QRegion RegionFromDenseBitmap(const QImage& dense, QRgb key, int ox, int oy);

// `shown` with alpha, transparent where `keyed` holds the key colour: the
// outline drawn by transparency where the window system has no mask.
// `keyed` is read at the nearest of its pixels to each of shown's, so a
// finer keyed picture (the skin drawn at twice the size) gives a finer edge.
QImage KeyedTransparent(const QImage& shown, const QImage& keyed, QRgb key);

// The largest file the start-up reads as a skin: a 409 x 245 picture in
// any common form (as an uncompressed 32-bit bitmap, 400,954 bytes) fits,
// with room to spare. Pictures whose sides pass kMaxSkinPictureSide are
// refused from their header: only the top-left 409 x 245 pixels show.
inline constexpr std::size_t kMaxSkinPictureFileBytes = std::size_t(1) << 20;
inline constexpr int kMaxSkinPictureSide = 4096;

// The picture of a skin file laid over the built-in skin from the top-left
// corner, so that a picture of other dimensions still leaves a whole skin.
// A null image when the file is not a regular file of at most
// kMaxSkinPictureFileBytes, cannot be read as a picture, is larger than
// kMaxSkinPictureSide, or is a bitmap whose rows run past the end of the file;
// `problem`, when given, then says why in a few words.
QImage LoadSkinPicture(const QString& path, const QImage& builtIn, std::string* problem = nullptr);

// The skin chooser's preview of the file at `path`: the picture scaled to fit
// `box`, read as the start-up reads a skin (a regular file within
// kMaxSkinPictureFileBytes) and decoded only at that size, and only up to
// 8192 pixels a side; a null image for anything else.
QImage SkinPreview(const QString& path, QSize box);

// The three pictures of a button whose idle cell is `firstCell`.
struct ButtonPictures {
    QImage idle, up, down;
};
// A skin of devicePixelRatio 2 gives its pictures at twice the size.
ButtonPictures CutButtonPictures(const QImage& skin, int firstCell, int size);

}  // namespace zn
