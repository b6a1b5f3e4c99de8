/*
 * Builds bitmap files in memory and writes byte arrays to disk. Headers allocates the whole file,
 * zeroed, with its headers filled in; each encoder then puts its colours and rows in place. Rows
 * are stored bottom-up and padded to four bytes, and colours go in the order blue, green, red.
 */
#include "tools/bmpfile.h"

#include <QFile>
#include <QtEndian>

namespace zn::tools {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Like PutLE32, overwrites bytes at an offset from the start of the file; out must already be long
// enough.
void PutLE16(QByteArray& out, int offset, quint16 v) {
    qToLittleEndian(v, reinterpret_cast<uchar*>(out.data()) + offset);
}
void PutLE32(QByteArray& out, int offset, quint32 v) {
    qToLittleEndian(v, reinterpret_cast<uchar*>(out.data()) + offset);
}

// Rounds the row up to whole 32-bit words, in bytes: 409 pixels take 412 bytes at 8 bits and 1228
// at 24.
int RowStride(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// File header and information header for a bottom-up bitmap.
QByteArray Headers(int width, int height, int bitsPerPixel, int paletteEntries) {
    const int dataOffset = kFileHeaderSize + kInfoHeaderSize + paletteEntries * 4;
    const int imageSize = RowStride(width, bitsPerPixel) * height;
    // The zeros matter: fields not set below, the fourth byte of palette entries and the row
    // padding all rely on them.
    QByteArray out(dataOffset + imageSize, '\0');
    out[0] = 'B';
    out[1] = 'M';
    PutLE32(out, 2, quint32(out.size()));
    PutLE32(out, 10, quint32(dataOffset));
    PutLE32(out, 14, kInfoHeaderSize);
    PutLE32(out, 18, quint32(width));
    // A positive height marks the rows as bottom-up, which is why the encoders flip y.
    PutLE32(out, 22, quint32(height));
    PutLE16(out, 26, 1);
    PutLE16(out, 28, quint16(bitsPerPixel));
    PutLE32(out, 34, quint32(imageSize));
    PutLE32(out, 38, 2835);  // 72 dpi
    PutLE32(out, 42, 2835);
    PutLE32(out, 46, quint32(paletteEntries));
    return out;
}

}  // namespace

QByteArray EncodeBmp8(const QImage& indexed) {
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8 && indexed.colorCount() <= 256);
    const int w = indexed.width(), h = indexed.height();
    QByteArray out = Headers(w, h, 8, 256);
    const QList<QRgb> table = indexed.colorTable();
    int at = kFileHeaderSize + kInfoHeaderSize;
    for (int i = 0; i < 256; ++i, at += 4) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out[at] = char(qBlue(c));
        out[at + 1] = char(qGreen(c));
        out[at + 2] = char(qRed(c));
    }
    // The palette loop has moved at on to the first pixel byte, 54 + 1024 = 1078.
    const int stride = RowStride(w, 8);
    for (int y = 0; y < h; ++y)
        memcpy(out.data() + at + (h - 1 - y) * stride, indexed.constScanLine(y), size_t(w));
    return out;
}

QByteArray EncodeBmp24(const QImage& image) {
    // In this format each pixel is one QRgb, so the rows can be read as such below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    QByteArray out = Headers(w, h, 24, 0);
    const int at = kFileHeaderSize + kInfoHeaderSize;
    const int stride = RowStride(w, 24);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* dst = out.data() + at + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = char(qBlue(src[x]));
            dst[3 * x + 1] = char(qGreen(src[x]));
            dst[3 * x + 2] = char(qRed(src[x]));
        }
    }
    return out;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // QFile buffers its output, so a write error may show only at the flush.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() &&
           f.flush();
}

}  // namespace zn::tools
