// The optional replacement world picture ("map.bmp" in the program's folder).
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace zn {

// The most a world picture may take in 32-bit colour: room for 8192 x 4096
// twice over. The map keeps the picture and two bitmaps of its size in 32-bit
// colour, so the limit is on that form, whatever depth the file has.
inline constexpr std::int64_t kWorldPictureLimitBytes = std::int64_t(256) << 20;

// The picture in the file at path, of any size whose 32-bit form fits within
// kWorldPictureLimitBytes; a null image when the file is no readable picture
// or a larger one, which is refused from its header before any pixel is read.
QImage LoadWorldPicture(const QString& path);

}  // namespace zn
