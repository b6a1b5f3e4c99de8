// The text of an initialisation file, without any file: how a section header
// and a key line read, how the sections of a whole text parse, and the text
// that setting one key makes of it. Sections and keys are matched without
// regard to ASCII case; CR LF, CR and LF line ends are read alike; the first
// of duplicated sections or keys wins. The engine of core/inifile.h reads and
// writes files through these.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace zn::ini {

// Longest value a read returns, in bytes; longer values are cut.
inline constexpr std::size_t kMaxValueLength = 259;

// A name in lower case, as sections and keys are looked up.
std::string Lower(std::string_view s);

// The sections of one text, keyed by lower-case names, each its keys (also
// lower case) and their values, trimmed of blanks and tabs and cut at an
// embedded NUL. Only the first section of a name counts, and only the first
// key of a name in it.
using SectionMap = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
SectionMap Parse(std::string_view content);

// A parsed value as a read returns it: cut at kMaxValueLength, never inside a
// UTF-8 sequence.
std::string CutValue(std::string_view value);

// The text with key set to value in section: an existing key's value is
// replaced in place, keeping the line's own spelling of the key; a new key
// goes after the section's last non-blank line, and a new section at the end.
// Every other byte stays. Line breaks and NULs in the section, key or value
// become blanks, so that a write can never plant other lines; the key is
// trimmed.
std::string WithValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value);

// Whether a read gives back `value` exactly as it was written: one line (no
// CR, LF or NUL), no blank or tab at either end, and no longer than a read
// returns. Anything else comes back altered.
bool HoldsValue(std::string_view value);

}  // namespace zn::ini
