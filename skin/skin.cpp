#include "skin/skin.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/boundedfile.h"

namespace zn {

QRegion RegionFromBitmap(const QImage& bitmap, std::int64_t key, int ox, int oy) {
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    if (w >= 1 && h >= 1 && key == kTopLeftKey) key = rgb.pixel(0, 0) & 0xFFFFFF;
    const auto isKey = [key](QRgb pixel) { return std::int64_t(pixel & 0xFFFFFF) == key; };

    // Each row is scanned into runs of non-key pixels. Rows with the same
    // runs are stacked into one band, so the rectangles come out as the
    // canonical banded set a region is made of, built in one pass instead of
    // one union per rectangle.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> bandRuns, rowRuns;  // [start, end) columns
    int bandTop = 0;
    const auto flushBand = [&](int bandBottom) {
        for (const auto& [start, end] : bandRuns)
            rects.emplace_back(ox + start, oy + bandTop, end - start, bandBottom - bandTop);
    };
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        rowRuns.clear();
        int x = 0;
        while (x < w) {
            while (x < w && isKey(row[x])) ++x;
            const int start = x;
            while (x < w && !isKey(row[x])) ++x;
            if (start < w) rowRuns.emplace_back(start, x);
        }
        if (rowRuns != bandRuns) {
            flushBand(y);
            bandRuns.swap(rowRuns);
            bandTop = y;
        }
    }
    flushBand(h);

    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kLayoutBytes = kFileHeaderSize + 40;  // the fields read below
constexpr std::int64_t kPlainRows = 0;                    // BI_RGB
constexpr std::int64_t kBitFields = 3;                    // BI_BITFIELDS: plain rows too

std::uint32_t U32(QByteArrayView b, qsizetype at) {
    const auto byte = [&](qsizetype i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::int32_t S32(QByteArrayView b, qsizetype at) {
    return std::int32_t(U32(b, at));
}

int U16(QByteArrayView b, qsizetype at) {
    return int(std::uint8_t(b[at])) | int(std::uint8_t(b[at + 1])) << 8;
}

}  // namespace

std::optional<BitmapLayout> ReadBitmapLayout(QByteArrayView head) {
    if (head.size() < kLayoutBytes || head[0] != 'B' || head[1] != 'M') return std::nullopt;
    BitmapLayout l;
    l.pixelOffset = U32(head, 10);
    l.headerSize = U32(head, 14);
    if (l.headerSize < 40) return std::nullopt;  // the old 12-byte header: no skin has one
    l.width = S32(head, 18);
    l.height = S32(head, 22);
    l.planes = U16(head, 26);
    l.bitsPerPixel = U16(head, 28);
    l.compression = U32(head, 30);
    return l;
}

bool RowsWithinFile(const BitmapLayout& l, std::int64_t fileSize) {
    if (l.compression != kPlainRows && l.compression != kBitFields) return true;
    // Every row is padded to a multiple of four bytes. Compared by division:
    // a header's width and height may be anything.
    const std::int64_t rowBytes = (std::abs(l.width) * l.bitsPerPixel + 31) / 32 * 4;
    const std::int64_t room = fileSize - l.pixelOffset;
    if (room < 0) return false;
    return rowBytes == 0 || std::abs(l.height) <= room / rowBytes;
}

bool IsWholeSkinFile(QByteArrayView bytes) {
    const std::int64_t size = bytes.size();
    const std::optional<BitmapLayout> l = ReadBitmapLayout(bytes);
    if (!IsSkinFileSize(size) || !l) return false;
    const int depth = size == kSkinFileSize8Bit ? 8 : 24;
    return l->width == kSkinWidth && std::abs(l->height) == kSkinHeight && l->planes == 1 &&
           l->bitsPerPixel == depth && l->compression == kPlainRows &&
           l->pixelOffset >= kFileHeaderSize + l->headerSize && RowsWithinFile(*l, size);
}

QImage ReadWholeSkin(const QString& path) {
    // No more than the larger form: a longer file is refused unread.
    std::optional<QByteArray> bytes = ReadBoundedBytes(path, std::size_t(kSkinFileSize24Bit));
    if (!bytes || !IsWholeSkinFile(*bytes)) return {};
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer, "bmp");
    const QImage picture = reader.read();
    if (picture.size() != QSize(kSkinWidth, kSkinHeight)) return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage BuiltInSkin() {
    return QImage(QStringLiteral(":/zonaria/skin.bmp")).convertToFormat(QImage::Format_RGB32);
}

namespace {

// Whether bytes that are a bitmap have all of its rows: a cut one would show
// its missing rows in the reader's fill. Other pictures pass.
bool BitmapRowsComplete(const QByteArray& bytes) {
    const std::optional<BitmapLayout> layout = ReadBitmapLayout(bytes);
    return !layout || RowsWithinFile(*layout, bytes.size());
}

QImage Refuse(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return {};
}

}  // namespace

QImage LoadSkinPicture(const QString& path, const QImage& builtIn, std::string* problem) {
    std::optional<QByteArray> bytes = ReadBoundedBytes(path, kMaxSkinPictureFileBytes, problem);
    if (!bytes) return {};
    if (!BitmapRowsComplete(*bytes)) return Refuse(problem, "a bitmap cut short");
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > kMaxSkinPictureSide || size.height() > kMaxSkinPictureSide)
        return Refuse(problem, "a picture far larger than a skin");
    const QImage loaded = reader.read();
    if (loaded.isNull()) return Refuse(problem, "no readable picture");
    QImage skin = builtIn.isNull() ? QImage(kSkinWidth, kSkinHeight, QImage::Format_RGB32)
                                   : builtIn.convertToFormat(QImage::Format_RGB32);
    if (builtIn.isNull()) skin.fill(Qt::black);
    QPainter painter(&skin);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, loaded.convertToFormat(QImage::Format_RGB32));
    return skin;
}

QImage SkinPreview(const QString& path, QSize box) {
    constexpr int kMaxPreviewedSide = 8192;
    std::optional<QByteArray> bytes = ReadBoundedBytes(path, kMaxSkinPictureFileBytes);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPreviewedSide || size.height() > kMaxPreviewedSide)
        return {};
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    return reader.read();
}

ButtonPictures CutButtonPictures(const QImage& skin, int firstCell, int size) {
    const int s = std::max(1, int(std::lround(skin.devicePixelRatio())));
    const auto cell = [&](int k) {
        QImage pic = skin.copy(k * kCellPitch * s, kStripTop * s, size * s, size * s);
        pic.setDevicePixelRatio(s);
        return pic;
    };
    return {cell(firstCell), cell(firstCell + 1), cell(firstCell + 2)};
}

QImage BuiltInSkin2x() {
    QImage skin =
        QImage(QStringLiteral(":/zonaria/skin@2x.bmp")).convertToFormat(QImage::Format_RGB32);
    skin.setDevicePixelRatio(2);
    return skin;
}

namespace {

// Key-coloured pixels next to others take the mean of those neighbours,
// passes times over. Each pass reads the picture as the pass found it: its
// changes are gathered and made at its end.
QImage FillKeyFromNeighbours(QImage img, QRgb key, int passes) {
    img = std::move(img).convertToFormat(QImage::Format_RGB32);
    key &= 0xFFFFFF;
    const int w = img.width(), h = img.height();
    struct Change {
        int x, y;
        QRgb colour;
    };
    std::vector<Change> changes;
    for (int pass = 0; pass < passes; ++pass) {
        changes.clear();
        const auto rowOf = [&img](int y) {
            return reinterpret_cast<const QRgb*>(img.constScanLine(y));
        };
        for (int y = 0; y < h; ++y) {
            const QRgb* rows[3] = {y > 0 ? rowOf(y - 1) : nullptr, rowOf(y),
                                   y + 1 < h ? rowOf(y + 1) : nullptr};
            for (int x = 0; x < w; ++x) {
                if ((rows[1][x] & 0xFFFFFF) != key) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (const QRgb* row : rows) {
                    if (!row) continue;
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const QRgb c = row[nx];
                        if ((c & 0xFFFFFF) == key) continue;
                        r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                    }
                }
                if (n > 0) changes.push_back({x, y, qRgb(r / n, g / n, b / n)});
            }
        }
        if (changes.empty()) break;
        for (const Change& c : changes) reinterpret_cast<QRgb*>(img.scanLine(c.y))[c.x] = c.colour;
    }
    return img;
}

}  // namespace

QImage PictureAtRatio(const QImage& picture, const QImage& dense, qreal ratio,
                      std::optional<QRgb> key) {
    if (ratio == 1.0 || picture.isNull()) return picture;
    QImage source = dense.isNull() ? picture : dense;
    if (key) source = FillKeyFromNeighbours(std::move(source), *key, 2);
    const QSize device(int(std::ceil(picture.width() * ratio)),
                       int(std::ceil(picture.height() * ratio)));
    QImage out = source.size() == device
                     ? source
                     : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out = out.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    return out;
}

QRegion RegionFromDenseBitmap(const QImage& dense, QRgb key, int ox, int oy) {
    const QImage rgb = dense.convertToFormat(QImage::Format_RGB32);
    key &= 0xFFFFFF;
    const QRgb out = key | 0xFF000000u, in = (key ^ 0xFFFFFF) | 0xFF000000u;
    QImage decided(rgb.width() / 2, rgb.height() / 2, QImage::Format_RGB32);
    const auto inked = [key](QRgb pixel) { return int((pixel & 0xFFFFFF) != key); };
    // Read by rows: two of the finer rows make one of the decided.
    for (int y = 0; y < decided.height(); ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y + 1));
        auto* row = reinterpret_cast<QRgb*>(decided.scanLine(y));
        for (int x = 0; x < decided.width(); ++x) {
            const int ink = inked(upper[2 * x]) + inked(upper[2 * x + 1]) + inked(lower[2 * x]) +
                            inked(lower[2 * x + 1]);
            row[x] = ink >= 2 ? in : out;
        }
    }
    return RegionFromBitmap(decided, key, ox, oy);
}

QImage KeyedTransparent(const QImage& shown, const QImage& keyed, QRgb key) {
    QImage out = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage source = keyed.convertToFormat(QImage::Format_RGB32);
    if (out.isNull() || source.isNull()) return out;
    key &= 0xFFFFFF;
    const int w = out.width(), h = out.height(), sw = source.width(), sh = source.height();
    for (int y = 0; y < h; ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(source.constScanLine(int(qint64(y) * sh / h)));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((from[qint64(x) * sw / w] & 0xFFFFFF) == key) row[x] = 0;
    }
    return out;
}

}  // namespace zn
