#include "map/mapfile.h"

#include <QImageReader>

namespace zn {

QImage LoadWorldPicture(const QString& path) {
    // The reader weighs the limit at 32 bits a pixel, whatever the file's
    // depth, and refuses a larger picture from its header.
    QImageReader reader(path);
    reader.setAllocationLimit(int(kWorldPictureLimitBytes >> 20));
    return reader.read();
}

}  // namespace zn
