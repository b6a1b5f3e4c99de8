// The program's built-in artwork: the skin, the program icon and the
// calendar's arrow pictures. skingen writes these into resources/; a test
// draws them again and compares them with the committed files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace zn::tools {

// The skin's layout: where the main window's controls lie on its picture.
namespace skin {
constexpr int kWidth = 409;
constexpr int kHeight = 245;
constexpr int kWindowHeight = 225;        // rows 0-224: the window picture
constexpr int kStripTop = kWindowHeight;  // rows 225-244: the button pictures
constexpr int kCellPitch = 20;
constexpr QRgb kKeyColour = 0xffff00ff;  // magenta: outside the window's shape

constexpr QRect kMap{47, 39, 316, 158};
constexpr QRect kClockPanel{135, 7, 231, 21};
constexpr QRect kMakerLogo{288, 204, 68, 16};

// The six buttons in the order of their cells in the strip; each has three
// pictures (idle, pointer over it, pressed) in consecutive cells.
enum class Button { Minimize, Close, SetClock, ShowCal, Settings, Help };
constexpr int kButtonCount = 6;
constexpr std::array<QRect, kButtonCount> kButtonRects{{
    {370, 11, 12, 12},   // btnMinimize
    {384, 24, 12, 12},   // btnClose
    {376, 48, 20, 20},   // ibSetClock
    {376, 72, 20, 20},   // ibShowCal
    {376, 96, 20, 20},   // ibSettings
    {376, 120, 20, 20},  // ibHelp
}};
enum class ButtonState { Idle, Up, Down };

// The strip cell of a button's picture: cell k covers columns 20k to 20k + 19.
inline int CellIndex(Button b, ButtonState s) {
    return 3 * int(b) + int(s);
}
inline QRect CellRect(Button b, ButtonState s) {
    const QRect r = kButtonRects[size_t(b)];
    return {CellIndex(b, s) * kCellPitch, kStripTop, r.width(), r.height()};
}
}  // namespace skin

// The whole skin picture, 409 x 245, in full colour (before reduction).
QImage DrawSkinPicture();
// The skin reduced to 256 colours, key colour in entry 0.
QImage DrawSkinIndexed();

// The program's icon, size x size with an alpha channel.
QImage DrawAppIcon(int size);
// The sizes of the icon installed into the desktop's icon theme.
constexpr std::array<int, 6> kDesktopIconSizes{16, 32, 48, 64, 128, 256};

// The calendar's 32 x 32 arrow pictures: green on black (black, the top-left
// colour, is left unpainted by the transparent picture button).
enum class ArrowDir { Left, Right };
QImage DrawArrow(ArrowDir dir, skin::ButtonState state);

// Every file of the built-in artwork with the bytes skingen writes.
struct ArtFile {
    QString name;
    QByteArray bytes;
};
std::vector<ArtFile> RenderArtwork();

// The program icon at each size of the desktop's icon theme, each drawn at its
// own size, as "icons/zonaria-<size>.png". Installed, not compiled in.
std::vector<ArtFile> RenderDesktopIcons();

// Writes RenderArtwork() and RenderDesktopIcons() into dir; false if any file
// could not be written.
bool WriteArtwork(const QString& dir);

}  // namespace zn::tools
