// The safe replacement of a whole file on disk, for any text file the program
// keeps: the new contents go to a temporary file beside the old one, are
// written, synced and closed, and only then renamed over it, so the file is
// never lost or left half written. The new file keeps the old one's
// permission bits, and its owner and group where the writer may set them
// (root). A symbolic link is written through: its target is replaced (or
// created, when the link dangles) and the link kept; a chain of links that
// loops is not written. The file gets a new inode, so other hard links to it
// keep the old contents. A file that is no regular file, is marked read-only
// or is larger than the caller's bound is never replaced.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zn::ini {

// Why a store failed: the file it was to replace (the end of its links) and
// the system's error number (errno), which strerror puts in words.
struct WriteFailure {
    std::string file;
    int error = 0;
};

// Replaces the whole of `file` by what `change` makes of its contents (empty
// for a missing file), making the file's missing folder where
// AllowFolderMaking gave leave. Returns false, leaving the file as it was,
// when the file is marked read-only (no write permission bits), cannot be
// read, is reached through links that loop, is not a regular file of at most
// `limit` bytes, `change` gives nothing, or the new contents cannot be
// written, synced, closed and renamed into place; then `failure`, when given,
// says why.
bool RewriteFile(const std::string& file, std::size_t limit,
                 const std::function<std::optional<std::string>(const std::string& old)>& change,
                 WriteFailure* failure = nullptr);

// Whether RewriteFile would get as far as the new contents: false, with the
// reason in `failure` when given, for every refusal that comes before them.
bool CanRewrite(const std::string& file, std::size_t limit, WriteFailure* failure = nullptr);

// Lets every store of `file` make the file's missing folder and those above
// it up to `base`, each readable by the user alone. `base` itself is never
// made: without it nothing is. An empty base withdraws the leave.
void AllowFolderMaking(const std::string& file, const std::string& base);

// The system calls through which a store puts its new file in place. Tests
// replace them to fail a store as a full or failing disk does: each returns
// what its system call would and sets errno alike.
struct StoreCalls {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write = {};
    std::function<int(int fd)> fsync = {};
    std::function<int(int fd)> close = {};
    std::function<int(const char* from, const char* to)> rename = {};
};
StoreCalls SystemStoreCalls();
// The calls of every later store; an empty one is the system's own, so
// SetStoreCalls({}) gives back the system's.
void SetStoreCalls(StoreCalls calls);

// A store writes its new file beside `file`, named a dot, the file's name, a
// dot and six letters or digits (".zonaria.ini.a1B2c3"), and renames it over
// the file. A program killed between the two leaves that copy behind.
bool IsLeftoverCopyName(std::string_view name, std::string_view fileName);

// How old a copy must be before it counts as left behind: a store takes far
// less, so no copy that a running store still writes is that old.
inline constexpr std::chrono::seconds kLeftoverAge{60};

// Removes the copies that stores of `file` left beside it: regular files (not
// links, not folders) of that name form, owned by `owner`, last modified more
// than kLeftoverAge before `now`. Everything else stays. Returns how many
// went.
int RemoveLeftoverCopies(const std::string& file, std::chrono::system_clock::time_point now,
                         uid_t owner);

}  // namespace zn::ini
