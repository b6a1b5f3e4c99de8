// The pictures Zonaria takes from outside, from hostile files: the world
// picture ("map.bmp") and a skin. Either loads as a picture within its
// documented sizes or not at all, and no allocation grows with a size that a
// header merely declares.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "map/mapfile.h"
#include "skin/skin.h"

namespace {

const QImage& BuiltIn() {
    static const QImage skin = zn::BuiltInSkin();
    return skin;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "pictures_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
    ZN_FUZZ_CHECK(BuiltIn().size() == QSize(zn::kSkinWidth, zn::kSkinHeight));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = zn::fuzz::ScratchFolder() + "/map.bmp";
    zn::fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    const QString file = QString::fromStdString(path);

    std::string problem;
    const QImage world = zn::LoadWorldPicture(file, &problem);
    if (!world.isNull()) {
        ZN_FUZZ_CHECK(world.width() >= zn::kMinWorldPictureWidth &&
                      world.height() >= zn::kMinWorldPictureHeight);
        ZN_FUZZ_CHECK(std::int64_t(world.width()) * world.height() <= zn::kMaxWorldPicturePixels);
        ZN_FUZZ_CHECK(zn::FitWorldPicture(world, QSize(316, 158)).size() == QSize(316, 158));
    } else {
        ZN_FUZZ_CHECK(!problem.empty());
    }

    // A skin of any dimensions lies over the built-in one, or over black when
    // there is none, and leaves a whole skin.
    for (const QImage& under : {BuiltIn(), QImage()}) {
        const QImage skin = zn::LoadSkinPicture(file, under);
        if (!skin.isNull()) ZN_FUZZ_CHECK(skin.size() == QSize(zn::kSkinWidth, zn::kSkinHeight));
    }
    return 0;
}
