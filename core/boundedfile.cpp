/*
 * Reads whole regular files into memory up to a byte limit and words the reason when that fails.
 * OpenBoundedFile checks kind and size on the open descriptor, then ReadBoundedFile reads from
 * that same descriptor. The limit is enforced again while reading, since a file can grow after the
 * check. Reports of unusable files go to one process-wide sink, or to stderr while none is set,
 * under a mutex.
 */
#include "core/boundedfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace zn {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
// The first read's size where the file's own size says little (it may grow).
constexpr std::size_t kFirstChunk = 64 * kKiB;

// Uses a larger unit only when it divides evenly: 2097152 gives "2 MiB", but 1536 stays "1536
// bytes".
std::string SizeText(std::size_t bytes) {
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Reads until the end of the file or until limit + 1 bytes are in.
FileReadResult ReadUpTo(int fd, std::size_t limit, std::size_t sizeHint, std::string& bytes,
                        int& error) {
    // The one byte beyond the limit tells a file of exactly `limit` bytes, whose next read returns
    // 0, from a larger one.
    const std::size_t most = limit + 1;
    std::size_t chunk = std::min(most, std::max<std::size_t>(sizeHint + 1, kFirstChunk));
    while (bytes.size() < most) {
        const std::size_t had = bytes.size();
        bytes.resize(std::min(most, had + chunk));
        const ssize_t n = ::read(fd, bytes.data() + had, bytes.size() - had);
        if (n < 0 && errno == EINTR) {
            // Takes back the space added for the interrupted read, so its zero bytes do not count
            // as file content.
            bytes.resize(had);
            continue;
        }
        if (n < 0) {
            error = errno;
            bytes.clear();
            return FileReadResult::Failed;
        }
        // A short read is normal and only trims the buffer; the end of the file is a read of 0
        // bytes.
        bytes.resize(had + static_cast<std::size_t>(n));
        if (n == 0) return FileReadResult::Read;
        chunk *= 2;
    }
    bytes.clear();
    return FileReadResult::TooLarge;
}

std::function<void(const std::string&)>& Sink() {
    // Made on first use, so it is ready even for a call during static initialisation. Take
    // SinkMutex before touching it.
    static std::function<void(const std::string&)> sink;
    return sink;
}

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

int OpenBoundedFile(const std::string& path, std::size_t limit, BoundedFile& file) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, which the regular-file
    // test below then refuses. O_NOCTTY keeps a terminal from becoming the controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.error = errno;
        file.result = errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
        return -1;
    }
    if (::fstat(fd, &file.st) != 0) {
        file.error = errno;
        file.result = FileReadResult::Failed;
    } else if (!S_ISREG(file.st.st_mode)) {
        file.result = FileReadResult::NotRegular;
    } else if (file.st.st_size < 0 || static_cast<std::size_t>(file.st.st_size) > limit) {
        file.result = FileReadResult::TooLarge;
    } else {
        // The caller now owns the descriptor and must close it; on the other paths it is closed
        // here and -1 returned.
        return fd;
    }
    ::close(fd);
    return -1;
}

BoundedFile ReadBoundedFile(const std::string& path, std::size_t limit) {
    BoundedFile file;
    const int fd = OpenBoundedFile(path, limit, file);
    if (fd < 0) return file;
    file.result =
        ReadUpTo(fd, limit, static_cast<std::size_t>(file.st.st_size), file.bytes, file.error);
    ::close(fd);
    return file;
}

std::string ReadRefusal(const BoundedFile& file, std::size_t limit) {
    switch (file.result) {
        case FileReadResult::Read:
        case FileReadResult::Missing:
            // A missing file has no reason text, and ReportUnusableFile stays silent on an empty
            // reason. ReadBoundedBytes therefore returns nullopt with an empty `problem` for it.
            return {};
        case FileReadResult::NotRegular:
            return "not a regular file";
        case FileReadResult::TooLarge:
            return "larger than " + SizeText(limit);
        case FileReadResult::Failed:
            return std::string("cannot be read: ") + std::strerror(file.error);
    }
    return {};
}

std::optional<QByteArray> ReadBoundedBytes(const QString& path, std::size_t limit,
                                           std::string* problem) {
    const BoundedFile file = ReadBoundedFile(QFile::encodeName(path).toStdString(), limit);
    if (file.result != FileReadResult::Read) {
        if (problem) *problem = ReadRefusal(file, limit);
        return std::nullopt;
    }
    return QByteArray::fromStdString(file.bytes);
}

void ReportUnusableFile(const std::string& file, std::string_view reason,
                        std::string_view instead) {
    if (reason.empty()) return;
    std::string line = "zonaria: " + file + ": ";
    line.append(reason).append("; ").append(instead);
    // Held while the sink runs, so lines do not interleave and the sink cannot be replaced during
    // a call. The mutex is not recursive: a sink must not call ReportUnusableFile or
    // SetUnusableFileSink.
    std::lock_guard lock(SinkMutex());
    if (const auto& sink = Sink()) {
        sink(line);
        return;
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void SetUnusableFileSink(std::function<void(const std::string& line)> sink) {
    std::lock_guard lock(SinkMutex());
    // An empty function brings back the output to stderr. Once this returns, the former sink is no
    // longer running.
    Sink() = std::move(sink);
}

}  // namespace zn
