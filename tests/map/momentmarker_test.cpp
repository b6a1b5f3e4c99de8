// The marker of the map's moment fits the map, its text whole.
#include "map/momentmarker.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace zn {
namespace {

TEST(MomentMarker, ALongTextInALargeFontIsShownWholeWithinTheMap) {
    const QSize map(316, 158);
    struct Case {
        const char* text;
        int pixels;
    } cases[] = {
        {"Fri 9:31 AM, in 3 h 15 min", 11},  // fits as it is
        {"Fri 9:31 AM, in 6 d 23 h 45 min", 22},
        {"Mittwoch 23:59, vor 6 T 23 Std 45 Min", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(c.pixels);
        const QString text = QString::fromUtf8(c.text);
        const QFont fitted = MomentMarkerFont(text, font, map.width());
        const QRect rect = MomentMarkerRect(text, font, map);
        EXPECT_LE(rect.right(), map.width() - 1);
        EXPECT_GE(rect.left(), 0);
        // The drawn text is the whole text: no ellipsis in its place.
        const QRect inside = rect.adjusted(3, 3, -3, -3);
        EXPECT_EQ(QFontMetrics(fitted).elidedText(text, Qt::ElideRight, inside.width()), text);
        if (QFontMetrics(font).horizontalAdvance(text) + 10 <= map.width())
            EXPECT_EQ(fitted.pixelSize(), c.pixels);  // a text that fits keeps its size
        else
            EXPECT_LT(fitted.pixelSize(), c.pixels);
    }
}

}  // namespace
}  // namespace zn
