/*
 * Draws the pictures, encodes them in memory as BMP or PNG and writes them out as files. Three
 * functions build lists of relative names with bytes: the 1x pictures, their double-size partners
 * and the desktop icons. WriteArtwork joins the lists and is the one step that touches the disk,
 * so the lists can also be used without writing anything.
 */
#include "tools/artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "tools/bmpfile.h"

namespace zn::tools {

namespace {

// The buffer writes into bytes through the pointer, so the array holds the finished PNG once save
// returns.
QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Left and Idle give "arrow_left_idle.bmp". RenderArtworkAt2x derives its names from this one, so
// both densities stay in step.
QString ArrowName(ArrowDir dir, skin::ButtonState state) {
    const char* side = dir == ArrowDir::Left ? "left" : "right";
    const char* kind = state == skin::ButtonState::Idle ? "idle"
                       : state == skin::ButtonState::Up ? "up"
                                                        : "down";
    return QStringLiteral("arrow_%1_%2.bmp").arg(QLatin1String(side), QLatin1String(kind));
}

}  // namespace

std::vector<ArtFile> RenderArtwork() {
    std::vector<ArtFile> files;
    files.push_back({QStringLiteral("skin.bmp"), EncodeBmp8(DrawSkinIndexed())});
    files.push_back({QStringLiteral("zonaria.png"), EncodePng(DrawAppIcon(64))});
    files.push_back({QStringLiteral("halvex.png"), EncodePng(DrawMakerPicture(64))});
    for (ArrowDir dir : {ArrowDir::Left, ArrowDir::Right})
        for (auto state : {skin::ButtonState::Idle, skin::ButtonState::Up, skin::ButtonState::Down})
            files.push_back({ArrowName(dir, state), EncodeBmp24(DrawArrow(dir, state))});
    // The skins to choose from, one of each file form.
    files.push_back(
        {QStringLiteral("Skins/copper.bmp"), EncodeBmp8(DrawSkinIndexed(kCopperTheme))});
    // This skin goes from the full-colour picture straight to 24 bits, without the reduction to
    // 256 colours that the copper one gets.
    files.push_back(
        {QStringLiteral("Skins/forest.bmp"), EncodeBmp24(DrawSkinPicture(kForestTheme))});
    return files;
}

std::vector<ArtFile> RenderArtworkAt2x() {
    // "@2x" beside the 1x name, as Qt's loaders look for them; PNG in full
    // colour, since a denser screen is always a full-colour one.
    const auto at2x = [](const QString& name) {
        const qsizetype dot = name.lastIndexOf(u'.');
        return name.left(dot) + QStringLiteral("@2x.png");
    };
    std::vector<ArtFile> files;
    files.push_back({at2x(QStringLiteral("skin.bmp")), EncodePng(DrawSkinPicture(kSlateTheme, 2))});
    files.push_back({at2x(QStringLiteral("zonaria.png")), EncodePng(DrawAppIcon(128))});
    files.push_back({at2x(QStringLiteral("halvex.png")), EncodePng(DrawMakerPicture(128))});
    for (ArrowDir dir : {ArrowDir::Left, ArrowDir::Right})
        for (auto state : {skin::ButtonState::Idle, skin::ButtonState::Up, skin::ButtonState::Down})
            files.push_back({at2x(ArrowName(dir, state)), EncodePng(DrawArrow(dir, state, 2))});
    return files;
}

std::vector<ArtFile> RenderDesktopIcons() {
    std::vector<ArtFile> files;
    for (int size : kDesktopIconSizes)
        files.push_back(
            {QStringLiteral("icons/zonaria-%1.png").arg(size), EncodePng(DrawAppIcon(size))});
    return files;
}

bool WriteArtwork(const QString& dir) {
    bool ok = true;
    std::vector<ArtFile> files = RenderArtwork();
    for (ArtFile& f : RenderArtworkAt2x()) files.push_back(std::move(f));
    for (ArtFile& icon : RenderDesktopIcons()) files.push_back(std::move(icon));
    for (const ArtFile& f : files) {
        const QString path = QDir(dir).filePath(f.name);
        // The names may carry a folder such as "icons", so it is made first. Because ok stands
        // last, a failed file does not keep the later ones from being written, yet the result
        // stays false.
        ok = QDir().mkpath(QFileInfo(path).path()) && WriteFileBytes(path, f.bytes) && ok;
    }
    return ok;
}

}  // namespace zn::tools
