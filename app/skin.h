// The skin: one 409 x 245 picture holding the window picture (rows 0-224) and
// a strip of 18 button pictures (rows 225-244, 20-pixel cells). Pixels of the
// window picture's top-left colour lie outside the window's shape.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <cstdint>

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

// The key colour that stands for the colour of the bitmap's own top-left pixel.
inline constexpr std::int64_t kTopLeftKey = -1;

// The pixels of bitmap that differ from key, as rectangles moved by
// (ox, oy); an empty region when every pixel has the key colour.
QRegion RegionFromBitmap(const QImage& bitmap, std::int64_t key, int ox, int oy);

// The built-in skin, in 32-bit colour.
QImage BuiltInSkin();

// The picture of a skin file laid over the built-in skin from the top-left
// corner, so that a picture of other dimensions still leaves a whole skin.
// A null image when the file cannot be read as a picture.
QImage LoadSkinPicture(const QString& path, const QImage& builtIn);

// The three pictures of a button whose idle cell is `firstCell`.
struct ButtonPictures {
    QImage idle, up, down;
};
ButtonPictures CutButtonPictures(const QImage& skin, int firstCell, int size);

}  // namespace zn
