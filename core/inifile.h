// Our initialisation-file engine: the reader and writer behind the program's
// settings file. Sections and keys are matched without regard to ASCII case;
// CR LF, CR and LF line ends are read alike; the first of duplicated sections
// or keys wins. Writes replace an existing key in place, keep every other line
// byte for byte, and never lose the file: the new contents go to a temporary
// file beside it that is then renamed over the old one. The new file keeps the
// old one's permission bits, and its owner and group where the writer may set
// them (root). A symbolic link is written through: its target is replaced (or
// created, when the link dangles) and the link kept; a chain of links that
// loops is not written. The settings file gets a new inode, so other hard
// links to it keep the old contents.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zn::ini {

// Longest value a read returns, in bytes; longer values are cut.
inline constexpr std::size_t kMaxValueLength = 259;

// The largest file the engine reads: a settings file holds a few kilobytes.
// A larger file, or one that is no regular file (a named pipe, a device), is
// read as empty, so every key takes its default, and it is said once on
// standard error. Such a file is never written: a write would replace the
// user's file by one that holds only the written key, so it fails instead.
inline constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

// The value of key in section, cut at an embedded NUL, then trimmed of blanks
// and tabs at both ends and cut at kMaxValueLength; `def` when the file, the
// section or the key is missing. A key present with an empty value gives "".
std::string ReadString(const std::string& file, std::string_view section, std::string_view key,
                       std::string_view def);

// Why a store failed: the file it was to replace (the end of its links) and
// the system's error number (errno), which strerror puts in words.
struct WriteFailure {
    std::string file;
    int error = 0;
};

// Sets key in section to value, creating the file, the section and the key as
// needed (and the file's folder, where AllowFolderMaking gave leave). Returns
// false, leaving the file as it was, when the file is marked read-only (no
// write permission bits), cannot be read, is reached through links that loop,
// is not a regular file of at most kMaxFileBytes, or the new contents cannot
// be written, synced, closed and renamed into place; then `failure`, when
// given, says why.
bool WriteString(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value, WriteFailure* failure = nullptr);

// Whether a read gives back `value` exactly as it was written: one line (no
// CR, LF or NUL), no blank or tab at either end, and no longer than a read
// returns. Anything else comes back altered.
bool HoldsValue(std::string_view value);

// Writes to one file held in memory and stored together, in one replacement
// of the file: at Commit, before a read through the batch, and when the batch
// ends. A dozen settings confirmed at once cost one synced write, not a dozen.
// The held writes go over the file as it stands when they are stored, so a
// write made meanwhile without the batch is kept (and then overwritten only
// where the batch writes the same key). Write returns false, holding nothing,
// when the file may not be written (as WriteString would). Failure tells the
// first failure of the batch's life, a refused Write or a failed store, so
// that many writes that fail alike are told once.
class WriteBatch {
public:
    explicit WriteBatch(std::string file);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    bool Write(std::string_view section, std::string_view key, std::string_view value);
    // The file's value and sections, with what is held stored first.
    std::string Read(std::string_view section, std::string_view key, std::string_view def);
    bool SectionExists(std::string_view section);

    // Stores what is held; true when nothing was held or the file was replaced.
    bool Commit();

    const std::optional<WriteFailure>& Failure() const { return failure_; }

private:
    void Failed(const WriteFailure& failure);

    struct HeldWrite {
        std::string section, key, value;
    };
    std::string file_;
    std::vector<HeldWrite> held_;
    bool writableKnown_ = false;
    bool writable_ = false;
    std::optional<WriteFailure> failure_;
};

// Lets every store of `file` (a single write or a batch's) make the file's
// missing folder and those above it up to `base`, each readable by the user
// alone. `base` itself is never made: without it nothing is. An empty base
// withdraws the leave.
void AllowFolderMaking(const std::string& file, const std::string& base);

// Replaces the whole of `file` by what `change` makes of its contents (empty
// for a missing file), with a settings write's care: links, owner, permission
// bits, the folder leave and the temporary file renamed into place all as
// above. Returns false, leaving the file as it was, where a settings write
// would (with `limit` in place of kMaxFileBytes), or when `change` gives
// nothing. For the program's other text files.
bool RewriteFile(const std::string& file, std::size_t limit,
                 const std::function<std::optional<std::string>(const std::string& old)>& change,
                 WriteFailure* failure = nullptr);

// Whether the file holds a header of `section`, with or without keys.
bool SectionExists(const std::string& file, std::string_view section);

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
