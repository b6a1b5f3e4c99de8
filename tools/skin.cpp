// The built-in skin: a slate-blue instrument panel with a globe badge at the
// top left, a raised tab carrying the clock panel and the window buttons, the
// map set into the panel, a rail of four buttons on the right, the program's
// name and the maker's nameplate along the bottom.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artpieces.h"
#include "tools/artwork.h"
#include "tools/palette.h"
#include "tools/raster.h"

namespace zn::tools {

namespace {

using namespace skin;

constexpr int kW = kWidth, kH = kWindowHeight;

// Caps nine pixels high with two-pixel stems, for the program's name.
const std::vector<Glyph>& CapsFont() {
    static const std::vector<Glyph> font{
        {'Z',
         {"#######", "#######", "....##.", "...##..", "..##...", ".##....", "##.....", "#######",
          "#######"}},
        {'O',
         {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          ".#####."}},
        {'N',
         {"##...##", "###..##", "###..##", "####.##", "##.####", "##..###", "##..###", "##...##",
          "##...##"}},
        {'A',
         {"..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "##...##", "##...##",
          "##...##"}},
        {'R',
         {"######.", "##...##", "##...##", "##...##", "######.", "##.##..", "##..##.", "##...##",
          "##...##"}},
        {'I', {"##", "##", "##", "##", "##", "##", "##", "##", "##"}},
    };
    return font;
}

// The maker's name in a small bold face with lower case letters.
const std::vector<Glyph>& LogoFont() {
    static const std::vector<Glyph> font{
        {'H',
         {"##...##", "##...##", "##...##", "##...##", "#######", "##...##", "##...##", "##...##",
          "##...##"}},
        {'a',
         {"......", "......", "......", ".####.", "....##", ".#####", "##..##", "##..##",
          ".#####"}},
        {'l', {"##", "##", "##", "##", "##", "##", "##", "##", "##"}},
        {'v',
         {".......", ".......", ".......", "##...##", "##...##", ".##.##.", ".##.##.", "..###..",
          "...#..."}},
        {'e',
         {"......", "......", "......", ".####.", "##..##", "######", "##....", "##...#",
          ".####."}},
        {'x',
         {".......", ".......", ".......", "##...##", ".##.##.", "..###..", "..###..", ".##.##.",
          "##...##"}},
    };
    return font;
}

// Slate blue, lighter toward the top, with a faint brushed grain: each row
// is a shade lighter or darker than its neighbours.
QRgb BodyColour(const SkinTheme& t, double x, double y) {
    const QRgb base = Ramp(t.bodyTop, t.bodyBottom, y, 0, kH - 1);
    // A deterministic hash of the row and a slow drift along it; the grain
    // keeps the 1x picture's rows at every density.
    const int row = int(std::floor(y + 0.5)), col = int(std::floor(x + 0.5));
    const unsigned h = (unsigned(row) * 2654435761u) >> 28;  // 0..15
    const int grain = int(h % 5) - 2 + ((col / 37 + row) % 3 == 0 ? 1 : 0);
    auto ch = [grain](int v) { return std::clamp(v + grain, 0, 255); };
    return qRgb(ch(qRed(base)), ch(qGreen(base)), ch(qBlue(base)));
}

// The window's outline: a rounded panel, a raised tab on the right for the
// clock and the window buttons, and a round badge at the top left.
QPainterPath BodyPath(const SkinTheme& t) {
    QPainterPath panel;
    panel.addRoundedRect(QRectF(2, 30, 405, 194), t.panelRadius, t.panelRadius);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(122, 0, 285, 60), 13, 13);
    QPainterPath badge;
    badge.addEllipse(QPointF(24.5, 24.5), 22, 22);

    // Concave fillets where the tab and the badge meet the panel's top edge.
    QPainterPath tabFillet;
    tabFillet.addRect(QRectF(112, 20, 10, 10.5));
    QPainterPath tabCut;
    tabCut.addEllipse(QPointF(112, 20), 10, 10);
    QPainterPath badgeFillet;
    badgeFillet.addRect(QRectF(40, 23, 13, 7.5));
    QPainterPath badgeCut;
    badgeCut.addEllipse(QPointF(53, 23.5), 6.5, 6.5);

    return panel.united(tab)
        .united(badge)
        .united(tabFillet.subtracted(tabCut))
        .united(badgeFillet.subtracted(badgeCut));
}

void DrawBody(QImage& img, const SkinTheme& t, const Mask& body) {
    const int s = ScaleOf(img);
    Fill(img, body, t.outline);
    const Mask inner = Erode(body, s);
    Fill(img, inner, [&t](double x, double y) { return BodyColour(t, x, y); });
    Bevel(img, inner, 3 * s, t.rimLight, t.rimDark, 150, false);
}

// A rounded hollow set into the panel, its walls lit as if sunken.
void DrawRecess(QImage& img, const SkinTheme& t, const QRectF& r, qreal radius, QRgb floor,
                int wall, int strength = 170) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    const Mask hollow = Solid(p, img);
    Fill(img, hollow, floor);
    Bevel(img, hollow, wall * ScaleOf(img), t.recessLight, t.rimDark, strength, true);
}

void DrawGlobeBadge(QImage& img, const SkinTheme& t) {
    const QPointF centre(24.5, 24.5);
    QPainterPath ring, bezel, gap;
    ring.addEllipse(centre, 20, 20);
    bezel.addEllipse(centre, 19, 19);
    gap.addEllipse(centre, 16.6, 16.6);
    Fill(img, Cover(ring, img), t.outline);
    Fill(img, Cover(bezel, img),
         [&t](double x, double y) { return Ramp(t.bezelLight, t.bezelDark, x + y, 14, 84); });
    Fill(img, Cover(gap, img), qRgb(6, 10, 22));
    // The globe and the hands are drawn in the picture's own pixels.
    const int s = ScaleOf(img);
    DrawGlobe(img, centre * s, 16 * s, 12);
    DrawClockHands(img, centre * s, 16 * s);
}

void DrawClockPanelFrame(QImage& img, const SkinTheme& t) {
    const QRect p = kClockPanel;
    DrawRecess(img, t, QRectF(p.x() - 2, p.y() - 2, p.width() + 4, p.height() + 4), 3,
               qRgb(4, 6, 10), 2);
    QPainterPath panel;
    panel.addRect(p);
    Fill(img, Solid(panel, img), qRgb(0, 0, 0));
}

void DrawMapFrame(QImage& img, const SkinTheme& t) {
    const QRect m = kMap;
    DrawRecess(img, t, QRectF(m.x() - 3, m.y() - 3, m.width() + 6, m.height() + 6), 3,
               qRgb(4, 6, 10), 3, 200);
    QPainterPath sea;
    sea.addRect(m);
    Fill(img, Solid(sea, img), qRgb(14, 30, 62));
}

// The hollow the four large buttons sit in, and the sockets of the two
// small ones.
void DrawButtonRail(QImage& img, const SkinTheme& t) {
    DrawRecess(img, t, QRectF(371, 43, 30, 102), 9, t.railFloor, 2, 150);
    for (Button b : {Button::Minimize, Button::Close}) {
        QPainterPath socket;
        socket.addEllipse(QRectF(kButtonRects[size_t(b)]).adjusted(-2, -2, 2, 2));
        Fill(img, Cover(socket, img), qRgb(16, 20, 29));
        Bevel(img, Solid(socket, img), ScaleOf(img), t.socketLight, t.rimDark, 150, true);
    }
}

// Slots in the panel's left margin, like the vents of an instrument case.
void DrawVents(QImage& img, const SkinTheme& t) {
    for (int i = 0; i < 6; ++i)
        DrawRecess(img, t, QRectF(13, 100 + 8 * i, 22, 4), 2, qRgb(16, 20, 28), 1, 190);
}

// A slotted screw head.
void DrawScrew(QImage& img, const SkinTheme& t, QPointF centre) {
    QPainterPath head, slot;
    head.addEllipse(centre, 3.5, 3.5);
    Fill(img, Cover(head, img), t.outline);
    QPainterPath face;
    face.addEllipse(centre, 2.6, 2.6);
    Fill(img, Cover(face, img), [&](double x, double y) {
        return Ramp(qRgb(200, 212, 232), qRgb(70, 82, 106), x + y, centre.x() + centre.y() - 4,
                    centre.x() + centre.y() + 4);
    });
    slot.moveTo(centre + QPointF(-2.2, 1.4));
    slot.lineTo(centre + QPointF(2.2, -1.4));
    Fill(img, CoverStroke(slot, 1.1, img, Qt::FlatCap), qRgb(30, 36, 50));
}

void DrawScrews(QImage& img, const SkinTheme& t) {
    DrawScrew(img, t, QPointF(24.5, 211.5));
    DrawScrew(img, t, QPointF(385.5, 211.5));
}

void DrawWordmark(QImage& img, const SkinTheme& t) {
    const char* name = "ZONARIA";
    const int s = ScaleOf(img);
    const Mask ink = GlyphText(CapsFont(), name, 3, {52, 207}, img.width(), img.height(), s);
    Fill(img, Shifted(ink, s, s), t.outline);
    Fill(img, ink,
         [&t](double, double y) { return Ramp(t.bezelLight, t.wordBottom, y, 207, 215); });
}

// The maker's nameplate under the hot spot: a small raised plate with a
// hexagon mark and the name.
void DrawLogo(QImage& img, const SkinTheme& t) {
    const QRect r = kMakerLogo;
    const int s = ScaleOf(img);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(r), 4, 4);
    Fill(img, Cover(plate, img), t.outline);
    QPainterPath face;
    face.addRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 3, 3);
    Fill(img, Cover(face, img),
         [&](double, double y) { return Ramp(t.plateTop, t.railFloor, y, r.top(), r.bottom()); });
    Bevel(img, Solid(face, img), s, t.rimLight, t.rimDark, 140, false);

    const char* name = "Halvex";
    const int textWidth = GlyphTextWidth(LogoFont(), name, 1);
    const int markWidth = 12, gap = 4;
    const int left = r.x() + (r.width() - markWidth - gap - textWidth) / 2;
    // The mark: a hexagon with a hexagonal hole, like a nut.
    const QPointF hexCentre(left + markWidth / 2.0, r.y() + 8.0);
    auto hexagon = [&](double radius) {
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            const double a = std::numbers::pi / 3 * i;
            const QPointF v = hexCentre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
            i == 0 ? hex.moveTo(v) : hex.lineTo(v);
        }
        hex.closeSubpath();
        return hex;
    };
    Fill(img, Cover(hexagon(6.2), img), [&](double, double y) {
        return Ramp(qRgb(160, 240, 255), qRgb(30, 140, 190), y, hexCentre.y() - 5,
                    hexCentre.y() + 5);
    });
    Fill(img, Cover(hexagon(2.6), img), qRgb(26, 34, 48));
    const Mask ink = GlyphText(LogoFont(), name, 1, {left + markWidth + gap, r.y() + 3},
                               img.width(), img.height(), s);
    Fill(img, Shifted(ink, s, s), qRgb(8, 10, 16));
    Fill(img, ink, [&](double, double y) {
        return Ramp(qRgb(236, 244, 255), qRgb(170, 214, 236), y, r.y() + 3, r.y() + 11);
    });
}

QImage DrawWindowPicture(const SkinTheme& t, int scale) {
    QImage img(kW * scale, kH * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(kKeyColour);
    DrawBody(img, t, Solid(BodyPath(t), img));
    DrawGlobeBadge(img, t);
    DrawClockPanelFrame(img, t);
    DrawMapFrame(img, t);
    DrawButtonRail(img, t);
    DrawVents(img, t);
    DrawScrews(img, t);
    DrawWordmark(img, t);
    DrawLogo(img, t);
    return img;
}

// Each button's three pictures, drawn over the part of the window picture
// they cover, so that the opaque buttons blend into the panel.
void DrawButtonStrip(QImage& skinPicture, const QImage& window) {
    const int scale = ScaleOf(window);
    for (int b = 0; b < kButtonCount; ++b)
        for (ButtonState s : {ButtonState::Idle, ButtonState::Up, ButtonState::Down}) {
            const Button button = Button(b);
            const QRect r = kButtonRects[size_t(b)];
            QImage pic =
                window.copy(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
            pic.setDevicePixelRatio(scale);
            DrawButton(pic, button, s);
            const QRect cell = CellRect(button, s);
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    skinPicture.setPixel(cell.x() * scale + x, cell.y() * scale + y,
                                         pic.pixel(x, y));
        }
}

}  // namespace

QImage DrawSkinPicture(const SkinTheme& theme, int scale) {
    QImage picture(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(kKeyColour);
    const QImage window = DrawWindowPicture(theme, scale);
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) picture.setPixel(x, y, window.pixel(x, y));
    DrawButtonStrip(picture, window);
    return picture;
}

QImage DrawSkinIndexed(const SkinTheme& theme) {
    return QuantiseWithKey(DrawSkinPicture(theme), kKeyColour);
}

}  // namespace zn::tools
