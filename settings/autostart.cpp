#include "settings/autostart.h"

#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string_view>

#include "core/boundedfile.h"

namespace zn {

namespace {

constexpr std::size_t kMaxEntryBytes = 64 * 1024;

// The entry's text; empty when there is none, or what is there is no
// regular file of an entry's size.
std::string ReadEntry(const std::string& file) {
    BoundedFile read = ReadBoundedFile(file, kMaxEntryBytes);
    return read.result == FileReadResult::Read ? std::move(read.bytes) : std::string();
}

// The value of `key` in the [Desktop Entry] group, as written (escapes kept).
std::string EntryValue(const std::string& text, std::string_view key) {
    std::istringstream lines(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup || !line.starts_with(key)) continue;
        std::string_view rest = std::string_view(line).substr(key.size());
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with('=')) continue;
        rest.remove_prefix(1);
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        return std::string(rest);
    }
    return {};
}

}  // namespace

std::string DesktopExecFor(const std::string& program) {
    // Inside double quotes the Exec rules want ", `, $ and \ escaped with a
    // backslash; "%" is a field code unless doubled. The entry's string
    // rules then double every backslash once more.
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (const char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

std::string AutostartEntryText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zonaria\n"
           "Comment=World clock with a map of cities, night shading and a year calendar\n"
           "Exec=" +
           DesktopExecFor(program) +
           "\n"
           "Icon=zonaria\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool StartsAtLogin(const std::string& entryFile, const std::string& program) {
    if (entryFile.empty() || program.empty()) return false;
    const std::string text = ReadEntry(entryFile);
    if (text.empty()) return false;
    return EntryValue(text, "Exec") == DesktopExecFor(program) &&
           EntryValue(text, "Hidden") != "true" &&
           EntryValue(text, "X-GNOME-Autostart-enabled") != "false";
}

bool SetStartAtLogin(const std::string& entryFile, const std::string& program, bool on,
                     ini::WriteFailure* failure) {
    if (entryFile.empty() || program.empty()) {
        if (failure) *failure = {entryFile, ENOENT};
        return false;
    }
    if (on) {
        const std::string text = AutostartEntryText(program);
        return ini::RewriteFile(
            entryFile, kMaxEntryBytes, [&](const std::string&) { return text; }, failure);
    }
    // Another copy's entry is that copy's to keep.
    const std::string text = ReadEntry(entryFile);
    if (text.empty() || EntryValue(text, "Exec") != DesktopExecFor(program)) return true;
    if (::unlink(entryFile.c_str()) == 0 || errno == ENOENT) return true;
    if (failure) *failure = {entryFile, errno};
    return false;
}

}  // namespace zn
