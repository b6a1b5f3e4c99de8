// Writers for uncompressed Windows bitmap files, used by the generators of
// the built-in pictures and by tests that need a bitmap of an exact form.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zn::tools {

// 8 bits per pixel with a full 256-entry colour table. The image must be
// Format_Indexed8 with at most 256 colours; unused table entries are black.
QByteArray EncodeBmp8(const QImage& indexed);

// 24 bits per pixel, no colour table.
QByteArray EncodeBmp24(const QImage& image);

// Writes bytes to path; false on any failure.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace zn::tools
