#include "map/mapfile.h"

#include <QBuffer>
#include <QImageReader>

#include "core/boundedfile.h"

namespace zn {

namespace {

constexpr int kBytesPerPixel = 4;  // the decoded form, whatever the file's depth

// Why a picture of `size` is not taken; "" when it is.
std::string SizeProblem(QSize size) {
    if (!size.isValid()) return "no readable picture";
    if (std::int64_t(size.width()) * size.height() > kMaxWorldPicturePixels)
        return "a picture of " + std::to_string(size.width()) + " x " +
               std::to_string(size.height()) + " pixels, more than the " +
               std::to_string(kMaxWorldPicturePixels >> 20) + " million a map may have";
    if (size.width() < kMinWorldPictureWidth || size.height() < kMinWorldPictureHeight)
        return "a picture of " + std::to_string(size.width()) + " x " +
               std::to_string(size.height()) + " pixels, smaller than " +
               std::to_string(kMinWorldPictureWidth) + " x " +
               std::to_string(kMinWorldPictureHeight);
    return {};
}

QImage Refuse(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return {};
}

}  // namespace

QImage LoadWorldPicture(const QString& path, std::string* problem) {
    std::optional<QByteArray> bytes = ReadBoundedBytes(path, kMaxWorldPictureFileBytes, problem);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    if (std::string why = SizeProblem(reader.size()); !why.empty())
        return Refuse(problem, std::move(why));
    // The header's word is checked above; the reader weighs what it decodes
    // too, in case a format's first look and its pixels disagree.
    reader.setAllocationLimit(int((kMaxWorldPicturePixels * kBytesPerPixel) >> 20));
    QImage picture = reader.read();
    if (picture.isNull()) return Refuse(problem, "no readable picture");
    if (std::string why = SizeProblem(picture.size()); !why.empty())
        return Refuse(problem, std::move(why));
    return picture;
}

QImage FitWorldPicture(const QImage& picture, QSize size) {
    const QImage fitted = picture.size() == size ? picture
                                                 : picture.scaled(size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    return fitted.convertToFormat(QImage::Format_RGB32);
}

}  // namespace zn
