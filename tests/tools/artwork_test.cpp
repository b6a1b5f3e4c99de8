// The built-in artwork: the committed files are what the generator draws,
// and the skin keeps the layout the main window relies on.
#include "tools/artwork.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <deque>

namespace zn::tools {
namespace {

using skin::Button;
using skin::ButtonState;

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Committed(const QString& name) {
    return QStringLiteral(ZN_RESOURCES_DIR "/") + name;
}

QImage LoadRgb(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Pixels of colour c that cannot be reached from the picture's border
// through pixels of that colour: holes of that colour inside the rest.
int EnclosedPixels(const QImage& img, QRgb c) {
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w * h), 0);
    std::deque<QPoint> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y * w + x)]) return;
        if (img.pixel(x, y) != c) return;
        seen[size_t(y * w + x)] = 1;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        visit(p.x() + 1, p.y()), visit(p.x() - 1, p.y()), visit(p.x(), p.y() + 1),
            visit(p.x(), p.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) enclosed += img.pixel(x, y) == c && !seen[size_t(y * w + x)];
    return enclosed;
}

int CountColour(const QImage& img, const QRect& r, QRgb c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) == c;
    return n;
}

TEST(ArtworkFiles, CommittedFilesAreWhatTheGeneratorDraws) {
    const std::vector<ArtFile> files = RenderArtwork();
    ASSERT_EQ(files.size(), 11u);
    for (const ArtFile& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        const QByteArray committed = ReadFile(Committed(f.name));
        ASSERT_FALSE(committed.isEmpty()) << "missing; run: build/tools/skingen resources/";
        if (f.name.endsWith(QLatin1String(".png"))) {
            // PNG bytes depend on the compressor's version; the pixels must not.
            const QImage drawn = QImage::fromData(f.bytes).convertToFormat(QImage::Format_ARGB32);
            const QImage saved = QImage::fromData(committed).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(drawn, saved) << "stale; run: build/tools/skingen resources/";
        } else {
            EXPECT_EQ(f.bytes, committed) << "stale; run: build/tools/skingen resources/";
        }
        // The program reaches the same file through the resource system; the
        // skins of the "Skins" folder are shipped beside it instead.
        if (!f.name.contains(u'/')) {
            EXPECT_EQ(ReadFile(QStringLiteral(":/zonaria/") + f.name), committed);
        }
    }
}

// The built-in skin and the two shipped ones, one of each file form.
struct SkinFile {
    const char* name;
    int size;
    int bitsPerPixel;
};
constexpr SkinFile kSkins[] = {
    {"skin.bmp", 102018, 8},
    {"Skins/copper.bmp", 102018, 8},
    {"Skins/forest.bmp", 300914, 24},
};

TEST(ArtworkSkin, EachIsABitmapOfASkinSize) {
    for (const SkinFile& sf : kSkins) {
        SCOPED_TRACE(sf.name);
        const QByteArray bytes = ReadFile(Committed(sf.name));
        ASSERT_EQ(bytes.size(), sf.size);
        const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<quint32>(b + 10),
                  14u + 40u + (sf.bitsPerPixel == 8 ? 1024u : 0u));  // pixels follow the table
        EXPECT_EQ(qFromLittleEndian<qint32>(b + 18), 409);
        EXPECT_EQ(qFromLittleEndian<qint32>(b + 22), 245);  // positive: bottom-up rows
        EXPECT_EQ(qFromLittleEndian<quint16>(b + 28), sf.bitsPerPixel);
        EXPECT_EQ(qFromLittleEndian<quint32>(b + 30), 0u);  // uncompressed

        const QImage img(Committed(sf.name));
        EXPECT_EQ(img.size(), QSize(409, 245));
        if (sf.bitsPerPixel == 8) {
            EXPECT_EQ(img.format(), QImage::Format_Indexed8);
        }
    }
}

TEST(ArtworkSkin, ShippedSkinsAreInOtherColours) {
    // The panel's colour at the middle of its left margin.
    const QPoint panel(40, 180);
    const QRgb slate = LoadRgb(Committed("skin.bmp")).pixel(panel);
    const QRgb copper = LoadRgb(Committed("Skins/copper.bmp")).pixel(panel);
    const QRgb forest = LoadRgb(Committed("Skins/forest.bmp")).pixel(panel);
    EXPECT_GT(qBlue(slate), qRed(slate));
    EXPECT_GT(qRed(copper), qBlue(copper) + 40);
    EXPECT_GT(qGreen(forest), qRed(forest) + 30);
}

TEST(ArtworkSkin, KeyColourShapesTheWindowAndNeverCoversAControl) {
    for (const SkinFile& sf : kSkins) {
        SCOPED_TRACE(sf.name);
        const QImage skin = LoadRgb(Committed(sf.name));
        const QImage window = skin.copy(0, 0, skin::kWidth, skin::kWindowHeight);
        const QRgb key = window.pixel(0, 0);
        EXPECT_EQ(key, skin::kKeyColour);

        // The outline is shaped, not a plain rectangle.
        const QRect all = window.rect();
        EXPECT_GT(CountColour(window, all, key), 2000);
        for (QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            EXPECT_EQ(window.pixel(corner), key);

        struct Area {
            const char* name;
            QRect rect;
        };
        std::vector<Area> areas{{"map", skin::kMap},
                                {"clock panel", skin::kClockPanel},
                                {"maker's logo", skin::kMakerLogo}};
        const char* buttonNames[] = {"btnMinimize", "btnClose",   "ibSetClock",
                                     "ibShowCal",   "ibSettings", "ibHelp"};
        for (int b = 0; b < skin::kButtonCount; ++b)
            areas.push_back({buttonNames[b], skin::kButtonRects[size_t(b)]});
        for (const Area& a : areas) EXPECT_EQ(CountColour(window, a.rect, key), 0) << a.name;

        // No key-coloured holes inside the body: all of it joins the outside.
        EXPECT_EQ(EnclosedPixels(window, key), 0);
    }
}

TEST(ArtworkSkin, ButtonPicturesLieInTheirCellsAndBlendWithThePanel) {
    for (const SkinFile& sf : kSkins) {
        SCOPED_TRACE(sf.name);
        const QImage skin = LoadRgb(Committed(sf.name));
        const QRgb key = skin::kKeyColour;
        for (int b = 0; b < skin::kButtonCount; ++b) {
            const Button button = Button(b);
            const QRect place = skin::kButtonRects[size_t(b)];
            QImage pics[3];
            for (ButtonState s : {ButtonState::Idle, ButtonState::Up, ButtonState::Down}) {
                SCOPED_TRACE(testing::Message() << "button " << b << " state " << int(s));
                const QRect cell = skin::CellRect(button, s);
                EXPECT_EQ(cell.x(), 20 * (3 * b + int(s)));
                EXPECT_EQ(cell.y(), 225);
                const QImage pic = skin.copy(cell);
                pics[int(s)] = pic;
                EXPECT_EQ(CountColour(skin, cell, key), 0);
                // The rest of a small button's 20 x 20 cell is unused.
                const QRect whole(cell.x(), cell.y(), 20, 20);
                EXPECT_EQ(CountColour(skin, whole, key), 400 - cell.width() * cell.height());
                // Buttons paint opaquely: their corners show the panel behind them.
                for (QPoint c :
                     {QPoint(0, 0), QPoint(place.width() - 1, 0), QPoint(0, place.height() - 1),
                      QPoint(place.width() - 1, place.height() - 1)})
                    EXPECT_EQ(pic.pixel(c), skin.pixel(place.topLeft() + c));
            }
            EXPECT_NE(pics[0], pics[1]) << "button " << b;
            EXPECT_NE(pics[0], pics[2]) << "button " << b;
            EXPECT_NE(pics[1], pics[2]) << "button " << b;
        }
        // Columns 360 to 408 of the strip hold no picture.
        EXPECT_EQ(CountColour(skin, QRect(360, 225, 49, 20), key), 49 * 20);
    }
}

// Rows of the arrow (non-black pixels) in a column.
int ArrowHeightAt(const QImage& img, int x) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += img.pixel(x, y) != qRgb(0, 0, 0);
    return n;
}

TEST(ArtworkArrows, GreenArrowsOnBlackPointingTheirWay) {
    const char* states[] = {"idle", "up", "down"};
    for (const char* side : {"left", "right"}) {
        QImage pics[3];
        for (int s = 0; s < 3; ++s) {
            const QString name = QStringLiteral("arrow_%1_%2.bmp").arg(side, states[s]);
            SCOPED_TRACE(name.toStdString());
            const QImage img = LoadRgb(Committed(name));
            ASSERT_EQ(img.size(), QSize(32, 32));
            pics[s] = img;
            const QRgb black = qRgb(0, 0, 0);
            EXPECT_EQ(img.pixel(0, 0), black);  // the see-through colour
            int green = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb c = img.pixel(x, y);
                    green += qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30;
                }
            EXPECT_GT(green, 250);
            EXPECT_EQ(EnclosedPixels(img, black), 0);  // no see-through holes in the arrow
            // The head is where the arrow is tallest.
            const bool left = QString::fromLatin1(side) == QLatin1String("left");
            EXPECT_GT(ArrowHeightAt(img, left ? 14 : 17), ArrowHeightAt(img, left ? 24 : 7) + 6);
        }
        EXPECT_NE(pics[0], pics[1]);
        EXPECT_NE(pics[0], pics[2]);
        EXPECT_NE(pics[1], pics[2]);
    }
}

TEST(ArtworkIcon, RoundIconsWithTransparentCorners) {
    for (const char* name : {"zonaria.png", "halvex.png"}) {
        SCOPED_TRACE(name);
        const QImage icon = QImage(Committed(name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(64, 64));
        for (QPoint c : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
            EXPECT_EQ(qAlpha(icon.pixel(c)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(32, 3)), 255);
    }
}

}  // namespace
}  // namespace zn::tools
