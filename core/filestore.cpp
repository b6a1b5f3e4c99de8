#include "core/filestore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/boundedfile.h"

namespace zn::ini {

namespace {

// The file a write replaces: `file` itself, or the end of the chain of
// symbolic links it starts, whether that end exists or not (a dangling link's
// target is created), so that the links are kept. Nothing for a chain that
// loops or is longer than the system would follow, or a path that cannot be
// looked at.
std::optional<std::string> WrittenPath(const std::string& file, int& error) {
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    if (file.empty()) {
        error = ENOENT;
        return std::nullopt;
    }
    std::string path = file;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return path;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof buf) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string target(buf, static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        path = target.front() == '/' || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
    error = ELOOP;
    return std::nullopt;
}

StoreCalls& Calls() {
    static StoreCalls calls = SystemStoreCalls();
    return calls;
}

// 0, or the error that stopped the data short of the disk. A write that
// takes nothing and gives no reason is taken for a full disk.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = Calls().write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Who a replaced file belongs to and its permission bits. A file that did
// not exist yet has no owner to keep.
struct Ownership {
    mode_t mode = 0;
    std::optional<std::pair<uid_t, gid_t>> owner;
};

// The temporary file takes the old file's owner and group, then its
// permission bits, since a change of owner clears the set-user and set-group
// bits. Only root may give a file away; anyone else keeps at least the group
// when they belong to it, and owns the new file.
int TakeOwnership(int fd, const Ownership& own) {
    if (own.owner) {
        const auto [uid, gid] = *own.owner;
        if ((uid != ::geteuid() || gid != ::getegid()) && ::fchown(fd, uid, gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), gid);
    }
    return ::fchmod(fd, own.mode) == 0 ? 0 : errno;
}

// Files whose missing folders a write may make, each with the existing folder
// below which they may be made.
struct FolderLeave {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> baseOf;
};

FolderLeave& FolderLeaves() {
    static FolderLeave leaves;
    return leaves;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Makes the folders between `base`, which must be an existing folder, and
// `folder` below it, readable by the user alone. A path that climbs out of
// base ("..") is refused; folders already there are left as they are.
bool MakeFoldersBelow(const std::string& base, const std::string& folder) {
    struct stat st {};
    if (base.empty() || ::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const std::string prefix = base == "/" ? base : base + "/";
    if (!folder.starts_with(prefix)) return false;
    std::vector<std::string_view> parts;
    for (std::string_view rest = std::string_view(folder).substr(prefix.size()); !rest.empty();) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
    }
    std::string made = base;
    for (const std::string_view part : parts) {
        made.append(made.back() == '/' ? "" : "/").append(part);
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return ::stat(made.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the missing folder of `path` where leave was given for it.
bool MakeFolderOf(const std::string& path, const std::string& dir) {
    std::string base;
    {
        FolderLeave& leaves = FolderLeaves();
        std::lock_guard lock(leaves.mutex);
        const auto it = leaves.baseOf.find(path);
        if (it == leaves.baseOf.end()) return false;
        base = it->second;
    }
    return MakeFoldersBelow(base, dir);
}

// The name of the new file a store writes beside `base` before renaming it
// over: a dot, base, a dot and the six characters mkstemp puts for the X's.
constexpr std::string_view kCopyTemplate = "XXXXXX";

std::string CopyPattern(const std::string& dir, const std::string& base) {
    return dir + (dir.back() == '/' ? "" : "/") + "." + base + "." + std::string(kCopyTemplate);
}

// Writes content to a temporary file beside path and renames it over path;
// 0, or the first error on the way. The old file stays whole until the
// rename, which happens only once the new one is wholly on the disk.
int ReplaceFile(const std::string& path, std::string_view content, const Ownership& own) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string pattern = CopyPattern(dir, base);
    std::string temp = pattern;
    int fd = ::mkstemp(temp.data());
    if (fd < 0 && errno == ENOENT && MakeFolderOf(path, WithoutTrailingSlashes(dir))) {
        temp = pattern;
        fd = ::mkstemp(temp.data());
    }
    if (fd < 0) return errno;
    int error = WriteAll(fd, content);
    if (error == 0) error = TakeOwnership(fd, own);
    if (error == 0 && Calls().fsync(fd) != 0) error = errno;
    // A file system may report a failed write-back only at the close.
    if (Calls().close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && Calls().rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

// What a write needs of the file as it stands: its contents, and the owner
// and permission bits the replacement keeps. Nothing when the file may not be
// written.
struct FileState {
    std::string content;
    Ownership own;
};

std::optional<FileState> LoadForWriting(const std::string& path, std::size_t limit, int& error) {
    FileState state;
    state.own.mode = 0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return std::nullopt;
        }
        // A file without write bits is read-only even for a user who could
        // replace it, as the folder would allow.
        if ((st.st_mode & 0222) == 0) {
            error = EACCES;
            return std::nullopt;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            error = errno;
            return std::nullopt;
        }
        // A file too large to read is never replaced: the new one would hold
        // only what was written, and the rest of the user's file would be lost.
        BoundedFile old = ReadBoundedFile(path, limit);
        if (old.result != FileReadResult::Read) {
            error = old.result == FileReadResult::TooLarge     ? EFBIG
                    : old.result == FileReadResult::NotRegular ? EINVAL
                    : old.error != 0                           ? old.error
                                                               : EIO;
            return std::nullopt;
        }
        state.content = std::move(old.bytes);
        state.own.mode = old.st.st_mode & 07777;
        state.own.owner.emplace(old.st.st_uid, old.st.st_gid);
    }
    return state;
}

}  // namespace

bool RewriteFile(const std::string& file, std::size_t limit,
                 const std::function<std::optional<std::string>(const std::string& old)>& change,
                 WriteFailure* failure) {
    int error = 0;
    std::string path = file;
    if (const std::optional<std::string> found = WrittenPath(file, error)) {
        path = *found;
        if (std::optional<FileState> state = LoadForWriting(path, limit, error)) {
            const std::optional<std::string> content = change(state->content);
            error = content ? ReplaceFile(path, *content, state->own) : ECANCELED;
        }
    }
    if (error != 0 && failure) *failure = {path, error};
    return error == 0;
}

bool CanRewrite(const std::string& file, std::size_t limit, WriteFailure* failure) {
    int error = 0;
    const std::optional<std::string> path = WrittenPath(file, error);
    if (path && LoadForWriting(*path, limit, error)) return true;
    if (failure) *failure = {path.value_or(file), error};
    return false;
}

void AllowFolderMaking(const std::string& file, const std::string& base) {
    FolderLeave& leaves = FolderLeaves();
    std::lock_guard lock(leaves.mutex);
    if (base.empty())
        leaves.baseOf.erase(file);
    else
        leaves.baseOf[file] = WithoutTrailingSlashes(base);
}

StoreCalls SystemStoreCalls() {
    return {::write, ::fsync, ::close, ::rename};
}

void SetStoreCalls(StoreCalls calls) {
    const StoreCalls system = SystemStoreCalls();
    if (!calls.write) calls.write = system.write;
    if (!calls.fsync) calls.fsync = system.fsync;
    if (!calls.close) calls.close = system.close;
    if (!calls.rename) calls.rename = system.rename;
    Calls() = std::move(calls);
}

bool IsLeftoverCopyName(std::string_view name, std::string_view base) {
    const std::size_t suffixAt = base.size() + 2;
    if (base.empty() || name.size() != suffixAt + kCopyTemplate.size()) return false;
    if (name[0] != '.' || name.substr(1, base.size()) != base || name[suffixAt - 1] != '.')
        return false;
    // mkstemp's letters: ASCII letters and digits.
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(suffixAt), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
}

int RemoveLeftoverCopies(const std::string& file, std::chrono::system_clock::time_point now,
                         uid_t owner) {
    const std::size_t slash = file.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    if (base.empty()) return 0;
    // Looked at and removed through the opened folder: each name is judged by
    // what it is itself (lstat), never by what a link would lead to.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* folder = ::fdopendir(dirFd);
    if (!folder) {
        ::close(dirFd);
        return 0;
    }
    const auto oldest = now - kLeftoverAge;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsLeftoverCopyName(entry->d_name, base)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const auto changed = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) +
                std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
        if (!S_ISREG(st.st_mode) || st.st_uid != owner || changed >= oldest) continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(folder);
    return removed;
}

}  // namespace zn::ini
