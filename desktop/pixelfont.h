// A font asked for by its character height in pixels, as the windows were
// designed, so it keeps its size whatever the screen's resolution.
#pragma once

#include <QFont>
#include <QString>

namespace zn {

inline QFont PixelFont(const QString& family, int pixelHeight, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace zn
