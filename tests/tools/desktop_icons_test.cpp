// The icon sizes installed into the desktop's icon theme are what the
// generator draws, each at its own size.
#include <gtest/gtest.h>

#include <QImage>

#include "tools/artwork.h"

namespace zn::tools {
namespace {

TEST(DesktopIcons, CommittedSizesAreWhatTheGeneratorDraws) {
    const std::vector<ArtFile> files = RenderDesktopIcons();
    ASSERT_EQ(files.size(), kDesktopIconSizes.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ArtFile& f = files[i];
        SCOPED_TRACE(f.name.toStdString());
        const int size = kDesktopIconSizes[i];
        const QImage saved(QStringLiteral(ZN_RESOURCES_DIR "/") + f.name);
        ASSERT_FALSE(saved.isNull()) << "missing; run: build/tools/skingen resources/";
        EXPECT_EQ(saved.size(), QSize(size, size));
        EXPECT_TRUE(saved.hasAlphaChannel());
        // PNG bytes depend on the compressor's version; the pixels must not.
        EXPECT_EQ(QImage::fromData(f.bytes).convertToFormat(QImage::Format_ARGB32),
                  saved.convertToFormat(QImage::Format_ARGB32))
            << "stale; run: build/tools/skingen resources/";
    }
}

}  // namespace
}  // namespace zn::tools
