// The one way the program reads a file it takes from outside (the settings
// file, the city files, the world picture, a skin): only a regular file, and
// only up to a size that fits its format. A named pipe never blocks the open,
// a link to a device is never read, and a file that grows while it is read
// costs no more than its bound.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zn {

enum class FileReadResult {
    Read,        // `bytes` hold the whole file
    Missing,     // there is no file of that name
    NotRegular,  // a folder, named pipe, device or socket
    TooLarge,    // longer than the bound
    Failed,      // it could not be opened or read (`error` says why)
};

struct BoundedFile {
    FileReadResult result = FileReadResult::Missing;
    std::string bytes;
    struct stat st {};  // of the descriptor read, where the file could be opened
    int error = 0;      // errno where the result is Failed
};

// The whole file at `path` when it is a regular file of at most `limit`
// bytes. It is opened without blocking and without becoming a controlling
// terminal, checked on the opened descriptor (so nothing can be swapped in
// between), and at most limit + 1 bytes are ever read.
BoundedFile ReadBoundedFile(const std::string& path, std::size_t limit);

// The file at `path` opened and checked as ReadBoundedFile opens and checks
// it, for a reader of its own (one that maps it): the descriptor of a regular
// file of at most `limit` bytes, which the caller closes, with `file.st` of
// it; -1 for any other, with `file` saying why, as ReadBoundedFile would.
int OpenBoundedFile(const std::string& path, std::size_t limit, BoundedFile& file);

// Why a file was not read, in a few plain words ("not a regular file",
// "larger than 1 MiB"); "" for one that was read or is missing.
std::string ReadRefusal(const BoundedFile& file, std::size_t limit);

// ReadBoundedFile for a path as Qt names it, the bytes as Qt holds them.
// Nothing unless the file was read; then `problem`, when given, says why
// (ReadRefusal: "" for a missing file).
std::optional<QByteArray> ReadBoundedBytes(const QString& path, std::size_t limit,
                                           std::string* problem = nullptr);

// Tells the user, on standard error (the program keeps no log file), that a
// file was passed over: one line "zonaria: FILE: REASON; INSTEAD". Nothing
// for an empty reason, as a missing file has.
void ReportUnusableFile(const std::string& file, std::string_view reason, std::string_view instead);

// Tests take the lines instead; an empty function restores standard error.
void SetUnusableFileSink(std::function<void(const std::string& line)> sink);

}  // namespace zn
