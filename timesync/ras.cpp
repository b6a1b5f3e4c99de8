#include "timesync/ras.h"

#include <net/if.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zn {

namespace {

namespace fs = std::filesystem;

constexpr long kPppType = 512;  // ARPHRD_PPP

bool g_rasLoaded = false;
std::string g_netClassRoot;

// The first line of a small attribute file read as a number (decimal or
// 0x-hex, as sysfs writes them); -1 when it cannot be read.
long ReadNumber(const fs::path& file) {
    std::ifstream in(file);
    std::string text;
    if (!std::getline(in, text) || text.empty()) return -1;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    return end == text.c_str() ? -1 : value;
}

bool IsConnected(const fs::path& link) {
    const long flags = ReadNumber(link / "flags");
    return flags >= 0 && (flags & IFF_UP) && (flags & IFF_RUNNING);
}

}  // namespace

void LoadRasLibrary(const std::string& root) {
    std::error_code ec;
    g_rasLoaded = fs::is_directory(root, ec);
    g_netClassRoot = g_rasLoaded ? root : std::string();
}

void UnloadRasLibrary() {
    g_rasLoaded = false;
    g_netClassRoot.clear();
}

bool RasLoaded() {
    return g_rasLoaded;
}

bool IsDialupActive() {
    return g_rasLoaded && IsDialupActiveAt(g_netClassRoot);
}

bool IsDialupActiveAt(const std::string& root) {
    std::error_code ec;
    fs::path link;
    int links = 0;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (ReadNumber(it->path() / "type") != kPppType) continue;
        // Two links do not fit the one connection record: the answer is no.
        if (++links > 1) return false;
        link = it->path();
    }
    return !ec && links == 1 && IsConnected(link);
}

}  // namespace zn
