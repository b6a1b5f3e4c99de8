// Our initialisation-file engine: the reader and writer behind the program's
// settings file. Sections and keys are matched without regard to ASCII case;
// CR LF, CR and LF line ends are read alike; the first of duplicated sections
// or keys wins. Writes replace an existing key in place, keep every other line
// byte for byte, and never lose the file: the new contents go to a temporary
// file beside it that is then renamed over the old one.
#pragma once

#include <string>
#include <string_view>

namespace zn::ini {

// Longest value a read returns, in bytes; longer values are cut.
inline constexpr std::size_t kMaxValueLength = 259;

// The value of key in section, trimmed of blanks and tabs at both ends and cut
// at an embedded NUL and at kMaxValueLength; `def` when the file, the section or
// the key is missing. A key present with an empty value gives "".
std::string ReadString(const std::string& file, std::string_view section, std::string_view key,
                       std::string_view def);

// Sets key in section to value, creating the file, the section and the key as
// needed. Returns false, leaving the file as it was, when the file is marked
// read-only (no write permission bits), cannot be read, or the new contents
// cannot be written and renamed into place.
bool WriteString(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value);

// Whether the file holds a header of `section`, with or without keys.
bool SectionExists(const std::string& file, std::string_view section);

}  // namespace zn::ini
