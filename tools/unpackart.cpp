// Writes a picture of the tree (a PNG) as an uncompressed 24-bit bitmap for
// the program's resources: the program reads a bitmap several times faster
// than a PNG, which matters for the large pictures of dense screens, read at
// start-up. The tree keeps the small PNG that the generators write.
// Usage: unpackart <picture> <bitmap out>
#include <QImage>
#include <cstdio>

#include "tools/bmpfile.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: unpackart <picture> <bitmap out>\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "unpackart: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bitmap = zn::tools::EncodeBmp24(picture.convertToFormat(QImage::Format_RGB32));
    if (!zn::tools::WriteFileBytes(QString::fromLocal8Bit(argv[2]), bitmap)) {
        std::fprintf(stderr, "unpackart: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
