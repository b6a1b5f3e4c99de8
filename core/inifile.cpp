#include "core/inifile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/boundedfile.h"

namespace zn::ini {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// One line of the file: its text without the line end, and where the next
// line starts.
struct Line {
    std::string_view text;
    std::size_t end;  // offset just past the line end
};

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t eol = content.find_first_of("\r\n", pos);
        if (eol == std::string_view::npos) {
            lines.push_back({content.substr(pos), content.size()});
            break;
        }
        std::size_t next = eol + 1;
        if (content[eol] == '\r' && next < content.size() && content[next] == '\n') ++next;
        lines.push_back({content.substr(pos, eol - pos), next});
        pos = next;
    }
    return lines;
}

// A section header's name, or nothing when the line is not a header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// A value ends at an embedded NUL, as the reader's text would; the blanks
// before the NUL are trimmed with the rest.
std::optional<KeyValue> KeyLine(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = line.substr(eq + 1);
    value = value.substr(0, value.find('\0'));
    return KeyValue{Trim(line.substr(0, eq)), Trim(value)};
}

// Parsed sections of one file, keyed by lower-case names. Only the first
// section of a name is searched, and only the first key of a name in it.
using SectionMap = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

SectionMap Parse(std::string_view content) {
    SectionMap sections;
    std::unordered_map<std::string, std::string>* current = nullptr;
    for (const Line& line : SplitLines(content)) {
        if (auto name = SectionName(line.text)) {
            auto [it, inserted] = sections.try_emplace(Lower(*name));
            current = inserted ? &it->second : nullptr;
        } else if (current) {
            if (auto kv = KeyLine(line.text)) current->try_emplace(Lower(kv->key), kv->value);
        }
    }
    return sections;
}

// The settings file is read many times in a row at its busiest (a display
// list of 31 keys), so the parsed form of the last file read is kept. It is
// reused while the file's identity, size and change times are unchanged and
// were already in the past when the cached bytes were read: a write in the
// same tick of the file system's coarse clock could otherwise go unseen.
// Whenever that cannot be vouched for, the bytes are read and compared.
struct ParseCache {
    std::mutex mutex;
    bool valid = false;
    std::string path;
    struct stat st {};
    timespec readAt{};
    std::string content;
    SectionMap sections;
    // The last file refused, so that it is reported once, not at every read.
    struct Refusal {
        std::string path;
        struct stat st {};
        FileReadResult result;
    };
    std::optional<Refusal> refusal;
};

ParseCache& Cache() {
    static ParseCache cache;
    return cache;
}

constexpr std::int64_t kTimestampSlackNs = 100'000'000;  // far beyond a clock tick

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           Nanoseconds(a.st_mtim) == Nanoseconds(b.st_mtim) &&
           Nanoseconds(a.st_ctim) == Nanoseconds(b.st_ctim);
}

bool CacheVouchesFor(const ParseCache& c, const std::string& path, const struct stat& st) {
    const std::int64_t lastChange = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
    return c.valid && c.path == path && SameFile(c.st, st) &&
           Nanoseconds(c.readAt) - lastChange > kTimestampSlackNs;
}

// Reports a file that exists and was not read, unless it was the last one
// refused and has not changed since.
void NoteRefusal(ParseCache& c, const std::string& file, const BoundedFile& read) {
    if (read.result == FileReadResult::Missing) return;
    if (c.refusal && c.refusal->path == file && c.refusal->result == read.result &&
        SameFile(c.refusal->st, read.st))
        return;
    c.refusal = ParseCache::Refusal{file, read.st, read.result};
    ReportUnusableFile(file, ReadRefusal(read, kMaxFileBytes), "read as empty and left unwritten");
}

std::string CutValue(std::string_view value) {
    if (value.size() > kMaxValueLength) {
        // Never leave half of a UTF-8 sequence at the end: a cut inside one
        // moves back to its lead byte, at most three bytes. Bytes that form
        // no sequence are cut where they are.
        const auto continues = [&](std::size_t i) {
            return (static_cast<unsigned char>(value[i]) & 0xC0) == 0x80;
        };
        std::size_t cut = kMaxValueLength, lead = cut;
        while (lead + 3 > cut && continues(lead)) --lead;
        if (lead < cut && static_cast<unsigned char>(value[lead]) >= 0xC0) cut = lead;
        value = value.substr(0, cut);
    }
    return std::string(value);
}

// Line breaks and NULs in a written key or value would split its line and
// could plant other keys in the file, so they become blanks.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return out;
}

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

// The file's contents with key set to value in section.
std::string WithValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
    const std::vector<Line> lines = SplitLines(content);
    std::string_view newline = "\r\n";
    if (!lines.empty() && lines.front().end > lines.front().text.size()) {
        const std::size_t eol =
            static_cast<std::size_t>(lines.front().text.data() - content.data()) +
            lines.front().text.size();
        newline = content.substr(eol, lines.front().end - eol);
    }
    const std::string newKeyLine = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> sectionAt;  // index of the header line
    std::size_t lastFilled = 0;            // last non-blank line of that section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i].text);
        if (!sectionAt) {
            if (name && EqualNoCase(*name, section)) sectionAt = lastFilled = i;
            continue;
        }
        if (name) break;
        if (auto kv = KeyLine(lines[i].text); kv && EqualNoCase(kv->key, key)) {
            // Replace the value, keeping the line's own spelling of the key.
            const std::size_t start =
                static_cast<std::size_t>(lines[i].text.data() - content.data());
            const std::size_t lineEnd = start + lines[i].text.size();
            std::size_t valueAt = start + lines[i].text.find('=') + 1;
            while (valueAt < lineEnd && IsBlank(content[valueAt])) ++valueAt;
            return std::string(content.substr(0, valueAt)) + std::string(value) +
                   std::string(content.substr(lineEnd));
        }
        if (!Trim(lines[i].text).empty()) lastFilled = i;
    }

    std::string out;
    if (sectionAt) {
        // A new key goes after the section's last non-blank line, ended as
        // that line is: the file's first line end could merge with what
        // follows (a CR before an LF) and swallow a line.
        const Line& after = lines[lastFilled];
        const std::size_t textEnd =
            static_cast<std::size_t>(after.text.data() - content.data()) + after.text.size();
        const std::string_view afterEnd = content.substr(textEnd, after.end - textEnd);
        out.append(content.substr(0, after.end));
        if (afterEnd.empty()) out.append(newline);  // that line had no line end
        out.append(newKeyLine).append(afterEnd.empty() ? newline : afterEnd);
        out.append(content.substr(after.end));
        return out;
    }
    out.assign(content);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out.append(newline);
    out.append("[").append(section).append("]").append(newline);
    out.append(newKeyLine).append(newline);
    return out;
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

std::string WithWrittenValue(std::string_view content, std::string_view section,
                             std::string_view key, std::string_view value) {
    return WithValue(content, OneLine(section), OneLine(Trim(key)), OneLine(value));
}

}  // namespace

namespace {

// The parsed sections of `file`, read afresh only when the cache cannot vouch
// for what it holds; nullptr when the file is missing or cannot be read. The
// caller holds the cache's lock.
const SectionMap* CachedSections(ParseCache& cache, const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && CacheVouchesFor(cache, file, st)) return &cache.sections;
    timespec readAt{};
    clock_gettime(CLOCK_REALTIME, &readAt);
    BoundedFile read = ReadBoundedFile(file, kMaxFileBytes);
    if (read.result != FileReadResult::Read) {
        NoteRefusal(cache, file, read);
        return nullptr;
    }
    cache.refusal.reset();
    if (!cache.valid || cache.content != read.bytes) cache.sections = Parse(read.bytes);
    cache.content = std::move(read.bytes);
    cache.valid = true;
    cache.path = file;
    cache.st = read.st;
    cache.readAt = readAt;
    return &cache.sections;
}

}  // namespace

namespace {

using Edit = std::function<std::optional<std::string>(const std::string& old)>;

// One store of `file`: the contents `edit` makes of it replace it. False, and
// why in `failure` when one is given, when the store could not be made.
bool Store(const std::string& file, std::size_t limit, const Edit& edit, WriteFailure* failure) {
    int error = 0;
    std::string path = file;
    if (const std::optional<std::string> found = WrittenPath(file, error)) {
        path = *found;
        if (std::optional<FileState> state = LoadForWriting(path, limit, error)) {
            const std::optional<std::string> content = edit(state->content);
            error = content ? ReplaceFile(path, *content, state->own) : ECANCELED;
        }
    }
    if (error != 0 && failure) *failure = {path, error};
    return error == 0;
}

}  // namespace

WriteBatch::WriteBatch(std::string file) : file_(std::move(file)) {}

WriteBatch::~WriteBatch() {
    Commit();
}

void WriteBatch::Failed(const WriteFailure& failure) {
    if (!failure_) failure_ = failure;
}

bool WriteBatch::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!writableKnown_) {
        int error = 0;
        const std::optional<std::string> path = WrittenPath(file_, error);
        writable_ = path && LoadForWriting(*path, kMaxFileBytes, error).has_value();
        writableKnown_ = true;
        if (!writable_) Failed({path.value_or(file_), error});
    }
    if (!writable_) return false;
    held_.push_back({std::string(section), std::string(key), std::string(value)});
    return true;
}

std::string WriteBatch::Read(std::string_view section, std::string_view key, std::string_view def) {
    Commit();
    return ReadString(file_, section, key, def);
}

bool WriteBatch::SectionExists(std::string_view section) {
    Commit();
    return ini::SectionExists(file_, section);
}

bool WriteBatch::Commit() {
    if (held_.empty()) return true;
    std::vector<HeldWrite> held;
    held.swap(held_);
    writableKnown_ = false;  // the next write looks at the file afresh
    // The held writes go over the file as it stands now, so that a write made
    // meanwhile without the batch is kept.
    WriteFailure failure;
    const bool stored = Store(
        file_, kMaxFileBytes,
        [&held](const std::string& old) -> std::optional<std::string> {
            std::string content = old;
            for (const HeldWrite& w : held)
                content = WithWrittenValue(content, w.section, w.key, w.value);
            return content;
        },
        &failure);
    if (!stored) Failed(failure);
    return stored;
}

std::string ReadString(const std::string& file, std::string_view section, std::string_view key,
                       std::string_view def) {
    ParseCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const SectionMap* sections = CachedSections(cache, file);
    if (!sections) return std::string(def);
    const auto sec = sections->find(Lower(section));
    if (sec == sections->end()) return std::string(def);
    const auto kv = sec->second.find(Lower(key));
    if (kv == sec->second.end()) return std::string(def);
    return CutValue(kv->second);
}

bool WriteString(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value, WriteFailure* failure) {
    return Store(
        file, kMaxFileBytes,
        [&](const std::string& old) -> std::optional<std::string> {
            return WithWrittenValue(old, section, key, value);
        },
        failure);
}

bool RewriteFile(const std::string& file, std::size_t limit,
                 const std::function<std::optional<std::string>(const std::string& old)>& change,
                 WriteFailure* failure) {
    return Store(file, limit, change, failure);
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

bool HoldsValue(std::string_view value) {
    // What a write stores and a read returns, in the very steps they take.
    return OneLine(value) == value && CutValue(Trim(value)) == value;
}

void AllowFolderMaking(const std::string& file, const std::string& base) {
    FolderLeave& leaves = FolderLeaves();
    std::lock_guard lock(leaves.mutex);
    if (base.empty())
        leaves.baseOf.erase(file);
    else
        leaves.baseOf[file] = WithoutTrailingSlashes(base);
}

bool SectionExists(const std::string& file, std::string_view section) {
    ParseCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const SectionMap* sections = CachedSections(cache, file);
    return sections && sections->contains(Lower(section));
}

}  // namespace zn::ini
