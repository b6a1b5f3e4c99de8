// Our initialisation-file engine: the reader and writer behind the program's
// settings file. Its text rules (how lines read, how a write changes the
// text, which values come back as written) are those of core/initext.h; its
// writes replace the file as core/filestore.h does, never losing it. Reads
// keep the parsed form of the last file read for as long as the file is
// unchanged. Writes replace an existing key in place and keep every other
// line byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filestore.h"
#include "core/initext.h"

namespace zn::ini {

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
// be written, synced, closed and renamed into place; then `failure`, when
// given, says why.
bool WriteString(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value, WriteFailure* failure = nullptr);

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

// Whether the file holds a header of `section`, with or without keys.
bool SectionExists(const std::string& file, std::string_view section);

}  // namespace zn::ini
