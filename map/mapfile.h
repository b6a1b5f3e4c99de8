// The optional replacement world picture ("map.bmp" in the program's folder).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zn {

// The sizes of world picture taken. The map shows it at the built-in
// picture's size (316 x 158), so a larger one only costs memory: 16 million
// pixels (5792 x 2896, say) is 64 MiB in 32-bit colour while it is scaled.
// Below 32 x 16 a picture cannot show the continents.
inline constexpr std::int64_t kMaxWorldPicturePixels = std::int64_t(16) << 20;
inline constexpr int kMinWorldPictureWidth = 32;
inline constexpr int kMinWorldPictureHeight = 16;

// The largest file read: the largest picture as an uncompressed 32-bit
// bitmap, with room for its headers.
inline constexpr std::size_t kMaxWorldPictureFileBytes = std::size_t(65) << 20;

// The picture in the file at `path`, at its own size; a null image when the
// file is not a regular file of at most kMaxWorldPictureFileBytes, is no
// readable picture, or declares a size outside the bounds above, which is
// refused from its header before any pixel is decoded. `problem`, when given,
// then says why in a few words.
QImage LoadWorldPicture(const QString& path, std::string* problem = nullptr);

// `picture` scaled to `size` (smoothly, whatever its proportions: the world
// views span the whole picture), in 32-bit colour.
QImage FitWorldPicture(const QImage& picture, QSize size);

}  // namespace zn
