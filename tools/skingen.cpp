// Draws the program's built-in artwork into a folder:
//   skingen <outdir>
// The output is committed in resources/; run it again after changing the
// drawing code (a test fails while the two differ).
#include <QGuiApplication>
#include <cstdio>

#include "tools/artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <outdir>\n");
        return 2;
    }
    // QPainter on images needs a Gui application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!zn::tools::WriteArtwork(dir)) {
        std::fprintf(stderr, "skingen: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
