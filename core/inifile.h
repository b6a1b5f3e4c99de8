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

// Sets key in section to value, creating the file, the section and the key as
// needed (and the file's folder, where AllowFolderMaking gave leave). Returns
// false, leaving the file as it was, when the file is marked read-only (no
// write permission bits), cannot be read, is reached through links that loop,
// is not a regular file of at most kMaxFileBytes, or the new contents cannot
// be written and renamed into place.
bool WriteString(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value);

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
// when the file may not be written (as WriteString would); a failure to store
// the held writes later goes unreported, as a failed write does.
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

private:
    struct HeldWrite {
        std::string section, key, value;
    };
    std::string file_;
    std::vector<HeldWrite> held_;
    bool writableKnown_ = false;
    bool writable_ = false;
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
                 const std::function<std::optional<std::string>(const std::string& old)>& change);

// Whether the file holds a header of `section`, with or without keys.
bool SectionExists(const std::string& file, std::string_view section);

}  // namespace zn::ini
