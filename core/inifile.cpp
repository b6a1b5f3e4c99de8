#include "core/inifile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <utility>

#include "core/boundedfile.h"

namespace zn::ini {

namespace {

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

WriteBatch::WriteBatch(std::string file) : file_(std::move(file)) {}

WriteBatch::~WriteBatch() {
    Commit();
}

void WriteBatch::Failed(const WriteFailure& failure) {
    if (!failure_) failure_ = failure;
}

bool WriteBatch::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!writableKnown_) {
        WriteFailure failure;
        writable_ = CanRewrite(file_, kMaxFileBytes, &failure);
        writableKnown_ = true;
        if (!writable_) Failed(failure);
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
    const bool stored = RewriteFile(
        file_, kMaxFileBytes,
        [&held](const std::string& old) -> std::optional<std::string> {
            std::string content = old;
            for (const HeldWrite& w : held) content = WithValue(content, w.section, w.key, w.value);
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
    return RewriteFile(
        file, kMaxFileBytes,
        [&](const std::string& old) -> std::optional<std::string> {
            return WithValue(old, section, key, value);
        },
        failure);
}

bool SectionExists(const std::string& file, std::string_view section) {
    ParseCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const SectionMap* sections = CachedSections(cache, file);
    return sections && sections->contains(Lower(section));
}

}  // namespace zn::ini
