// The six buttons of the main window, each in three states.
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <vector>

#include "tools/artpieces.h"
#include "tools/raster.h"

namespace zn::tools {

namespace {

using skin::Button;
using skin::ButtonState;

// The colours of one button picture.
struct Look {
    // LookFor fills these by position, so a change of order here must be made in each of its lists
    // too.
    QRgb outline, faceTop, faceBottom;
    // The colours for the three kinds of Ink, picked by InkColour.
    QRgb ink, accent, hole;
    QRgb glow;
    int glowStrength;  // percent, 0 for none
    // Pressed: DrawFace changes the bevel, and DrawIcon leaves out the drop shadow.
    bool sunken;
    QPoint shift;  // pressed buttons move their icon by a pixel
};

// Close has colours of its own only for Up and Down; idle, it looks like the other buttons. The
// Down faces run from dark at the top to lighter below, the reverse of the other states, so that
// the button seems pushed in.
Look LookFor(Button b, ButtonState s) {
    const bool close = b == Button::Close;
    switch (s) {
        case ButtonState::Idle:
            return {qRgb(14, 18, 27),
                    qRgb(104, 121, 152),
                    qRgb(52, 62, 84),
                    qRgb(226, 233, 244),
                    qRgb(104, 206, 236),
                    qRgb(46, 56, 76),
                    0,
                    0,
                    false,
                    {0, 0}};
        case ButtonState::Up:
            if (close)
                return {qRgb(40, 8, 8),
                        qRgb(236, 112, 96),
                        qRgb(160, 36, 30),
                        qRgb(255, 255, 255),
                        qRgb(255, 255, 255),
                        qRgb(120, 30, 26),
                        qRgb(255, 190, 170),
                        30,
                        false,
                        {0, 0}};
            return {qRgb(14, 18, 27),
                    qRgb(128, 148, 184),
                    qRgb(66, 80, 108),
                    qRgb(246, 252, 255),
                    qRgb(140, 236, 255),
                    qRgb(52, 64, 88),
                    qRgb(96, 226, 255),
                    60,
                    false,
                    {0, 0}};
        case ButtonState::Down:
            if (close)
                return {qRgb(30, 6, 6),
                        qRgb(110, 24, 20),
                        qRgb(176, 52, 44),
                        qRgb(255, 214, 206),
                        qRgb(255, 214, 206),
                        qRgb(90, 20, 16),
                        0,
                        0,
                        true,
                        {1, 1}};
            return {qRgb(10, 13, 20),
                    qRgb(36, 44, 60),
                    qRgb(70, 84, 110),
                    qRgb(164, 222, 244),
                    qRgb(96, 198, 230),
                    qRgb(28, 34, 48),
                    0,
                    0,
                    true,
                    {1, 1}};
    }
    return {};
}

// One coloured part of an icon.
enum class Ink { Main, Accent, Hole };
// The mask is as large as the whole button picture, not just the icon. Layers are painted in list
// order, later ones over earlier ones.
struct Layer {
    Mask mask;
    Ink ink;
};

QPainterPath Moved(const QPainterPath& p, QPoint by) {
    return p.translated(by);
}

// The icons' shapes below are in the 1x picture's pixels, rasterised at the
// pixels of the picture they go on (`on`, whose devicePixelRatio tells).

// Clock face inside a circular arrow: "set the clock from the network".
std::vector<Layer> SetClockIcon(QPoint o, const QImage& on) {
    QPainterPath arc;
    // Angles run counter-clockwise from three o'clock: starting at 75 and sweeping 285 ends at
    // 360, the point (16.5, 10) where the arrowhead sits. Without arcMoveTo, arcTo would first
    // draw a line from the origin to the arc.
    arc.arcMoveTo(QRectF(3.5, 3.5, 13, 13), 75);
    arc.arcTo(QRectF(3.5, 3.5, 13, 13), 75, 285);
    QPainterPath head;  // arrowhead at the end of the arc, pointing up
    head.moveTo(13.2, 10.2);
    head.lineTo(19.8, 10.2);
    head.lineTo(16.5, 5.0);
    head.closeSubpath();
    QPainterPath hands;
    // Both hands are one line, from twelve o'clock down to the hub and out toward four.
    hands.moveTo(10, 6.6);
    hands.lineTo(10, 10.4);
    hands.lineTo(12.6, 11.8);
    QPainterPath hub;
    hub.addEllipse(QPointF(10, 10.4), 1.0, 1.0);
    return {
        {Union(CoverStroke(Moved(arc, o), 1.7, on, Qt::FlatCap), Cover(Moved(head, o), on)),
         Ink::Main},
        {Union(CoverStroke(Moved(hands, o), 1.4, on), Cover(Moved(hub, o), on)), Ink::Accent},
    };
}

// A calendar page with two rings and a grid of days.
std::vector<Layer> CalendarIcon(QPoint o, const QImage& on) {
    QPainterPath page;
    page.addRoundedRect(QRectF(4, 5, 12, 11), 1.5, 1.5);
    QPainterPath header;
    header.addRoundedRect(QRectF(4, 5, 12, 4), 1.5, 1.5);
    // Squares off the lower corners of the rounded header, so that it meets the page in a straight
    // edge. The two shapes overlap, and the default odd-even rule would leave the overlap
    // unpainted; hence the winding fill.
    header.addRect(QRectF(4, 7, 12, 2));
    header.setFillRule(Qt::WindingFill);
    QPainterPath rings;
    rings.addRect(QRectF(6.5, 3, 1.5, 3.5));
    rings.addRect(QRectF(12, 3, 1.5, 3.5));
    rings.setFillRule(Qt::WindingFill);
    const int s = ScaleOf(on);
    // Each day is one hard 1x pixel, set as an s x s block. The columns fall at 5, 7, 10 and 12,
    // since col / 2 adds a pixel in the middle, and the rows at 10, 12 and 14. The last cell is
    // left out, which makes eleven days.
    Mask days(on.width(), on.height());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if (!(row == 2 && col == 3))
                for (int sy = 0; sy < s; ++sy)
                    for (int sx = 0; sx < s; ++sx)
                        days.Set((o.x() + 5 + 2 * col + col / 2) * s + sx,
                                 (o.y() + 10 + 2 * row) * s + sy, 255);
    // The order counts: header and days cover parts of the page, and the rings come last to lie
    // over the header.
    return {
        {Cover(Moved(page, o), on), Ink::Main},
        {Cover(Moved(header, o), on), Ink::Accent},
        {days, Ink::Hole},
        {Cover(Moved(rings, o), on), Ink::Main},
    };
}

// A gear of eight teeth.
std::vector<Layer> SettingsIcon(QPoint o, const QImage& on) {
    // Built around the origin so that the teeth can be turned by plain rotation, then moved to the
    // centre of a 20-pixel button, (10, 10), plus the shift.
    QPainterPath gear;
    gear.addEllipse(QPointF(0, 0), 4.6, 4.6);
    gear.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth reaches from 6.9 in to 3.7, inside the body's radius of 4.6, so no gap opens
        // between them. Winding fill keeps that overlap solid.
        tooth.addRect(QRectF(-1.35, -6.9, 2.7, 3.2));
        gear.addPath(QTransform().rotate(45.0 * i).map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 1.9, 1.9);
    const QTransform at = QTransform::fromTranslate(10 + o.x(), 10 + o.y());
    return {
        {Cover(at.map(gear), on), Ink::Main},
        {Cover(at.map(hole), on), Ink::Hole},
    };
}

// A question mark.
std::vector<Layer> HelpIcon(QPoint o, const QImage& on) {
    // With a flat cap the hook stops at 12.6, and the dot begins at 15.6 - 1.35 = 14.25, which
    // keeps the two apart.
    QPainterPath hook;
    hook.moveTo(6.9, 7.4);
    hook.cubicTo(6.9, 3.6, 13.1, 3.6, 13.1, 7.2);
    hook.cubicTo(13.1, 9.6, 10.0, 9.8, 10.0, 12.6);
    QPainterPath dot;
    dot.addEllipse(QPointF(10.0, 15.6), 1.35, 1.35);
    return {{Union(CoverStroke(Moved(hook, o), 2.3, on, Qt::FlatCap), Cover(Moved(dot, o), on)),
             Ink::Main}};
}

// Hard pixels for the small buttons' signs: antialiasing blurs a sign only
// six pixels across.
Mask PixelSign(const std::vector<const char*>& rows, QPoint at, const QImage& on) {
    // The sign goes in as a font of one glyph; 's' is merely the key under which the text finds
    // it.
    return GlyphText({{'s', rows}}, "s", 0, at, on.width(), on.height(), ScaleOf(on));
}

// A bar in the lower half of a 12-pixel button.
std::vector<Layer> MinimizeIcon(QPoint o, const QImage& on) {
    // Six pixels wide from column 3 leaves three free on either side of the 12.
    return {{PixelSign({"######", "######"}, o + QPoint(3, 7), on), Ink::Main}};
}

// A cross.
std::vector<Layer> CloseIcon(QPoint o, const QImage& on) {
    return {{PixelSign({"##..##", ".####.", "..##..", "..##..", ".####.", "##..##"},
                       o + QPoint(3, 3), on),
             Ink::Main}};
}

// The shapes take o as the button's top-left corner; DrawIcon passes the look's shift, so a
// pressed icon lands one 1x pixel right and down.
std::vector<Layer> IconFor(Button b, QPoint o, const QImage& on) {
    switch (b) {
        case Button::Minimize:
            return MinimizeIcon(o, on);
        case Button::Close:
            return CloseIcon(o, on);
        case Button::SetClock:
            return SetClockIcon(o, on);
        case Button::ShowCal:
            return CalendarIcon(o, on);
        case Button::Settings:
            return SettingsIcon(o, on);
        case Button::Help:
            return HelpIcon(o, on);
    }
    return {};
}

// The button's body: a round key for the small buttons, a rounded square
// for the large ones, with a dark outline and a lit rim.
void DrawFace(QImage& img, bool small, const Look& look) {
    const int s = ScaleOf(img);
    // The side in 1x pixels, 12 or 20 at either density; the paths below are in that unit and
    // Cover scales them.
    const int size = img.width() / s;
    QPainterPath outer, inner;
    if (small) {
        outer.addEllipse(QRectF(0, 0, size, size));
        inner.addEllipse(QRectF(1, 1, size - 2, size - 2));
    } else {
        outer.addRoundedRect(QRectF(0, 0, size, size), 5, 5);
        inner.addRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    }
    // The outline colour fills the whole outer shape; the face, one pixel smaller on each side,
    // then covers all but a thin ring of it.
    Fill(img, Cover(outer, img), look.outline);
    const Mask face = Cover(inner, img);
    Fill(img, face,
         [&](double, double y) { return Ramp(look.faceTop, look.faceBottom, y, 1, size - 2); });
    const QRgb light = look.sunken ? qRgb(120, 138, 170) : qRgb(220, 232, 250);
    // The bevel's width is given in the image's own pixels, hence the factor s, unlike the paths.
    Bevel(img, Solid(inner, img), 2 * s, light, qRgb(8, 10, 16), look.sunken ? 110 : 150,
          look.sunken);
}

QRgb InkColour(const Look& look, Ink ink) {
    return ink == Ink::Main ? look.ink : ink == Ink::Accent ? look.accent : look.hole;
}

void DrawIcon(QImage& img, Button b, const Look& look) {
    const int s = ScaleOf(img);
    const int size = img.width() / s;
    const std::vector<Layer> layers = IconFor(b, look.shift, img);
    // Joins the parts that stand out from the face, to cast the glow or shadow; holes are left
    // out.
    Mask silhouette(img.width(), img.height());
    for (const Layer& l : layers)
        if (l.ink != Ink::Hole) silhouette = Union(silhouette, l.mask);
    // A glow strength of 60 scales the blurred silhouette to 160 percent. A look without glow gets
    // a shadow one 1x pixel down and right, unless the button is pressed or small.
    if (look.glowStrength > 0)
        Fill(img, Scaled(Blurred(silhouette, s), 100 + look.glowStrength), look.glow);
    else if (!look.sunken && size > 12)  // a small sign only blurs with a shadow
        Fill(img, Scaled(Shifted(silhouette, s, s), 55), qRgb(8, 10, 16));
    // Painted after the glow or shadow, so that the icon itself stays sharp on top.
    for (const Layer& l : layers) Fill(img, l.mask, InkColour(look, l.ink));
}

}  // namespace

// The scale and size are worked out from img, so it must be exactly one button in size: 12 x 12
// for the two small ones, 20 x 20 for the rest, times the density. The face goes first because it
// would cover the icon. Pixels outside its rounded shape keep what img held.
void DrawButton(QImage& img, Button b, ButtonState s) {
    const Look look = LookFor(b, s);
    const bool small = b == Button::Minimize || b == Button::Close;
    DrawFace(img, small, look);
    DrawIcon(img, b, look);
}

}  // namespace zn::tools
