// The settings-file engine against a hostile file and hostile operations.
//
// Input: the file's bytes, then operations, each after a byte 0x1E:
//   'r' 0x1F section 0x1F key              read the key
//   'w' 0x1F section 0x1F key 0x1F value   write the key, then check it
// A read gives the default or a value of at most 259 bytes that is one line
// and trimmed (but for where a long value was cut). A write succeeds and
// keeps every line of the file but the key's own, in order; for names the
// program could use, it reads back as written after the engine's cuts
// (blanks and tabs trimmed, line breaks and NULs made blanks, 259 bytes) and
// leaves every other key read so far as it was.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/inifile.h"
#include "fuzz_support.h"

namespace {

using zn::ini::kMaxValueLength;

constexpr char kOpMark = '\x1e';
constexpr char kFieldMark = '\x1f';
// A default no value can be: values are trimmed of blanks.
constexpr std::string_view kDefault = " (missing) ";

std::vector<std::string_view> Split(std::string_view s, char mark) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(mark);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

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
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool OneLineText(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Names of the program's kind: one line, no surrounding blanks, and nothing
// the file's syntax would read otherwise (a key with "=" or a leading "[",
// a section with "]"). Others are still written and read, without the
// read-back checks.
bool PlainSection(std::string_view s) {
    return OneLineText(s) && Trim(s) == s && s.find(']') == std::string_view::npos;
}
bool PlainKey(std::string_view s) {
    return OneLineText(s) && Trim(s) == s && s.find('=') == std::string_view::npos &&
           (s.empty() || s.front() != '[');
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of a file without their ends: CR LF, CR and LF end a line.
std::vector<std::string_view> Lines(std::string_view s) {
    std::vector<std::string_view> lines;
    while (!s.empty()) {
        const std::size_t eol = s.find_first_of("\r\n");
        lines.push_back(s.substr(0, eol));
        if (eol == std::string_view::npos) break;
        const bool crlf = s[eol] == '\r' && eol + 1 < s.size() && s[eol + 1] == '\n';
        s.remove_prefix(eol + (crlf ? 2 : 1));
    }
    return lines;
}

// A write either replaces the value of one key line, keeping the line's
// spelling of the key, or inserts lines; every other line stays, in order.
bool KeepsOtherLines(std::string_view before, std::string_view after) {
    const auto old = Lines(before), now = Lines(after);
    if (old.size() == now.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < old.size(); ++i) {
            if (old[i] == now[i]) continue;
            const std::size_t eq = old[i].find('=');
            if (++changed > 1 || eq == std::string_view::npos ||
                now[i].substr(0, eq + 1) != old[i].substr(0, eq + 1))
                return false;
        }
        return true;
    }
    std::size_t j = 0;
    for (const std::string_view line : old) {
        while (j < now.size() && now[j] != line) ++j;
        if (j++ == now.size()) return false;
    }
    return true;
}

// A read value as the engine promises it: the default, or one trimmed line of
// at most kMaxValueLength bytes, whose cut may leave a blank at its end.
void CheckReadValue(const std::string& value) {
    if (value == kDefault) return;
    ZN_FUZZ_CHECK(value.size() <= kMaxValueLength);
    ZN_FUZZ_CHECK(OneLineText(value));
    ZN_FUZZ_CHECK(value.empty() || !IsBlank(value.front()));
    ZN_FUZZ_CHECK(value.empty() || !IsBlank(value.back()) || value.size() + 3 >= kMaxValueLength);
}

// The value as written, after the engine's cuts: a prefix of the trimmed
// one-line value, cut at kMaxValueLength or up to 3 bytes earlier so as not
// to split a UTF-8 sequence.
void CheckReadBack(std::string_view written, const std::string& read) {
    std::string line(written);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    const std::string_view expected = Trim(line);
    ZN_FUZZ_CHECK(expected.substr(0, read.size()) == read);
    if (expected.size() <= kMaxValueLength) {
        ZN_FUZZ_CHECK(read.size() == expected.size());
    } else {
        ZN_FUZZ_CHECK(read.size() + 3 >= kMaxValueLength);
        if (read.size() < kMaxValueLength)  // a cut at the limit would split a sequence
            ZN_FUZZ_CHECK((static_cast<unsigned char>(expected[kMaxValueLength]) & 0xC0) == 0x80);
    }
}

struct Seen {
    std::string section, key, value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> parts = Split(input, kOpMark);
    const std::string file = zn::fuzz::ScratchFolder() + "/zonaria.ini";
    zn::fuzz::WriteFile(file, parts[0]);

    // What each key read so far gave, by lower-case section and key.
    std::map<std::pair<std::string, std::string>, Seen> seen;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string_view> f = Split(parts[i], kFieldMark);
        if (f.size() < 3 || f[0].size() != 1) continue;
        const std::string section(f[1]), key(f[2]);
        const std::pair id{Lower(section), Lower(key)};
        if (f[0] == "r") {
            const std::string value = zn::ini::ReadString(file, section, key, kDefault);
            CheckReadValue(value);
            seen[id] = {section, key, value};
        } else if (f[0] == "w" && f.size() >= 4) {
            const std::string before = ReadFile(file);
            ZN_FUZZ_CHECK(zn::ini::WriteString(file, section, key, f[3]));
            ZN_FUZZ_CHECK(KeepsOtherLines(before, ReadFile(file)));
            const std::string value = zn::ini::ReadString(file, section, key, kDefault);
            CheckReadValue(value);
            // A write under other names may change other keys, as the file
            // then reads; the values seen are taken afresh.
            const bool plain = PlainSection(section) && PlainKey(key);
            if (plain) CheckReadBack(f[3], value);
            for (auto& [otherId, other] : seen) {
                const std::string now =
                    zn::ini::ReadString(file, other.section, other.key, kDefault);
                if (plain && otherId != id) ZN_FUZZ_CHECK(now == other.value);
                other.value = now;
            }
            seen[id] = {section, key, value};
        }
    }
    return 0;
}
