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

// The colours of a skin's panel and the rounding of its corners; the globe,
// the buttons and the maker's mark keep their colours in every skin.
struct SkinTheme {
    QRgb bodyTop, bodyBottom;    // the panel, lighter toward the top
    QRgb outline;                // the line around the window and its pieces
    QRgb rimLight, rimDark;      // the raised edges
    QRgb recessLight;            // the lit wall of the hollows
    QRgb socketLight;            // the lit wall of the small buttons' sockets
    QRgb bezelLight, bezelDark;  // the globe badge's ring
    QRgb wordBottom;             // the program's name, from bezelLight down to this
    QRgb plateTop, railFloor;    // the nameplate, and the floor of the button rail
    double panelRadius;          // the rounding of the panel's corners, in pixels
};

// The built-in skin: slate blue.
inline constexpr SkinTheme kSlateTheme{
    .bodyTop = qRgb(100, 116, 146),
    .bodyBottom = qRgb(34, 42, 58),
    .outline = qRgb(12, 15, 22),
    .rimLight = qRgb(196, 210, 232),
    .rimDark = qRgb(6, 8, 12),
    .recessLight = qRgb(150, 168, 200),
    .socketLight = qRgb(170, 186, 214),
    .bezelLight = qRgb(214, 224, 240),
    .bezelDark = qRgb(62, 74, 98),
    .wordBottom = qRgb(140, 156, 184),
    .plateTop = qRgb(70, 84, 110),
    .railFloor = qRgb(30, 37, 51),
    .panelRadius = 16,
};
// The skins shipped in the "Skins" folder: warm copper, and deep forest green
// with rounder corners.
inline constexpr SkinTheme kCopperTheme{
    .bodyTop = qRgb(168, 104, 62),
    .bodyBottom = qRgb(62, 34, 18),
    .outline = qRgb(24, 12, 6),
    .rimLight = qRgb(246, 214, 180),
    .rimDark = qRgb(14, 7, 3),
    .recessLight = qRgb(214, 160, 120),
    .socketLight = qRgb(226, 180, 140),
    .bezelLight = qRgb(250, 226, 196),
    .bezelDark = qRgb(110, 64, 34),
    .wordBottom = qRgb(204, 150, 104),
    .plateTop = qRgb(120, 72, 40),
    .railFloor = qRgb(52, 28, 14),
    .panelRadius = 16,
};
inline constexpr SkinTheme kForestTheme{
    .bodyTop = qRgb(78, 138, 92),
    .bodyBottom = qRgb(20, 50, 30),
    .outline = qRgb(8, 20, 12),
    .rimLight = qRgb(190, 232, 196),
    .rimDark = qRgb(4, 10, 6),
    .recessLight = qRgb(132, 190, 146),
    .socketLight = qRgb(156, 206, 166),
    .bezelLight = qRgb(214, 240, 218),
    .bezelDark = qRgb(46, 92, 58),
    .wordBottom = qRgb(136, 186, 148),
    .plateTop = qRgb(52, 100, 64),
    .railFloor = qRgb(22, 46, 30),
    .panelRadius = 26,
};

// The whole skin picture, 409 x 245, in full colour (before reduction); at
// scale 2, the same drawing at twice the size (818 x 490, devicePixelRatio
// 2) for screens of twice the density, every part in its 1x place.
QImage DrawSkinPicture(const SkinTheme& theme = kSlateTheme, int scale = 1);
// The skin reduced to 256 colours, key colour in entry 0.
QImage DrawSkinIndexed(const SkinTheme& theme = kSlateTheme);

// The maker's picture for the About page: the hexagon mark of the nameplate
// on a round badge, size x size with an alpha channel.
QImage DrawMakerPicture(int size);

// The program's icon, size x size with an alpha channel.
QImage DrawAppIcon(int size);
// The sizes of the icon installed into the desktop's icon theme.
constexpr std::array<int, 6> kDesktopIconSizes{16, 32, 48, 64, 128, 256};

// The calendar's 32 x 32 arrow pictures: green on black (black, the top-left
// colour, is left unpainted by the transparent picture button).
enum class ArrowDir { Left, Right };
QImage DrawArrow(ArrowDir dir, skin::ButtonState state, int scale = 1);

// Every file of the built-in artwork with the bytes skingen writes; names
// with a folder ("Skins/...") are shipped beside the program, not compiled in.
struct ArtFile {
    QString name;
    QByteArray bytes;
};
std::vector<ArtFile> RenderArtwork();

// The same pictures drawn at twice the size for screens of twice the
// density, each named as its 1x picture with "@2x" and in PNG form:
// "skin@2x.png" (818 x 490), "zonaria@2x.png", "halvex@2x.png" and the six
// arrows. Compiled in beside the 1x pictures.
std::vector<ArtFile> RenderArtworkAt2x();

// The program icon at each size of the desktop's icon theme, each drawn at its
// own size, as "icons/zonaria-<size>.png". Installed, not compiled in.
std::vector<ArtFile> RenderDesktopIcons();

// Writes RenderArtwork(), RenderArtworkAt2x() and RenderDesktopIcons() into dir; false if any file
// could not be written.
bool WriteArtwork(const QString& dir);

}  // namespace zn::tools
