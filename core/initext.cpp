#include "core/initext.h"

#include <optional>
#include <vector>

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

// Line breaks and NULs in a written key or value would split its line and
// could plant other keys in the file, so they become blanks.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return out;
}

// The file's contents with key set to value in section, each already one
// line.
std::string WithCleanValue(std::string_view content, std::string_view section, std::string_view key,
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

}  // namespace

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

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

std::string WithValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
    return WithCleanValue(content, OneLine(section), OneLine(Trim(key)), OneLine(value));
}

bool HoldsValue(std::string_view value) {
    // What a write stores and a read returns, in the very steps they take.
    return OneLine(value) == value && CutValue(Trim(value)) == value;
}

}  // namespace zn::ini
