// Launches a program and reports, from outside it, how many milliseconds
// passed until its window was mapped and until it showed something, or also
// until it was complete:
//   paint_probe painted  command [args...]   prints "MAPPED PAINTED"
//   paint_probe complete command [args...]   prints "MAPPED PAINTED COMPLETE"
// Mapped: a viewable top-level window with the process's _NET_WM_PID.
// Painted: any picture at all (two colours). Complete: Zonaria's clock text
// (aqua) in the clock panel and a city dot (red) on the map.
// The window is found and read back with GetImage, as a screenshot would be,
// every 2 ms, in this process: no tool is started per look. The program is
// ended once the last moment asked for is seen.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Rect {
    int x, y, w, h;
};
constexpr Rect kClockPanel{135, 7, 231, 21};
constexpr Rect kMap{47, 39, 316, 158};
constexpr std::uint32_t kAqua = 0x00ffff, kRed = 0xff0000;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return atom;
}

// The viewable top-level window of process pid, if it has one yet.
std::optional<xcb_window_t> WindowOf(xcb_connection_t* c, xcb_window_t root, xcb_atom_t pidAtom,
                                     pid_t pid) {
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, kids[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = prop && xcb_get_property_value_length(prop) == 4 &&
                          *static_cast<std::uint32_t*>(xcb_get_property_value(prop)) ==
                              static_cast<std::uint32_t>(pid);
        free(prop);
        if (!ours) continue;
        auto* attr =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        if (attr && attr->map_state == XCB_MAP_STATE_VIEWABLE) found = kids[i];
        free(attr);
    }
    free(tree);
    return found;
}

// The window's pixels as 0xRRGGBB, row by row (24/32-bit TrueColor screens).
std::vector<std::uint32_t> Pixels(xcb_connection_t* c, xcb_window_t w, int& width, int& height) {
    auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geo) return {};
    width = geo->width;
    height = geo->height;
    free(geo);
    auto* img = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width, height, ~0u), nullptr);
    if (!img) return {};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(img));
    if (xcb_get_image_data_length(img) >= static_cast<int>(out.size() * 4))
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = data[i] & 0xffffff;
    free(img);
    return out;
}

bool Holds(const std::vector<std::uint32_t>& px, int width, const Rect& r, std::uint32_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (px[static_cast<std::size_t>(y) * width + x] == colour) return true;
    return false;
}

bool Painted(const std::vector<std::uint32_t>& px) {
    return std::any_of(px.begin(), px.end(), [&](std::uint32_t p) { return p != px.front(); });
}

bool Complete(const std::vector<std::uint32_t>& px, int width, int height) {
    if (px.empty() || width < kMap.x + kMap.w || height < kMap.y + kMap.h) return false;
    return Holds(px, width, kClockPanel, kAqua) && Holds(px, width, kMap, kRed);
}

// Milliseconds since start, or -1 until the moment is seen.
struct Moments {
    long long mapped = -1, painted = -1, complete = -1;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 ||
        (std::strcmp(argv[1], "painted") != 0 && std::strcmp(argv[1], "complete") != 0)) {
        std::fprintf(stderr, "usage: paint_probe painted|complete command [args...]\n");
        return 2;
    }
    const bool wantComplete = std::strcmp(argv[1], "complete") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "paint_probe: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [&] {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - start)
                                          .count());
    };
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "paint_probe: cannot start %s\n", argv[2]);
        return 1;
    }
    Moments seen;
    const auto done = [&] { return wantComplete ? seen.complete >= 0 : seen.painted >= 0; };
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            break;
        }
        if (const auto w = WindowOf(c, root, pidAtom, pid)) {
            if (seen.mapped < 0) seen.mapped = sinceStart();
            int width = 0, height = 0;
            const std::vector<std::uint32_t> px = Pixels(c, *w, width, height);
            const long long now = sinceStart();
            if (seen.painted < 0 && !px.empty() && Painted(px)) seen.painted = now;
            if (wantComplete && seen.complete < 0 && Complete(px, width, height))
                seen.complete = now;
        }
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(c);
    if (!done()) {
        std::fprintf(stderr, "paint_probe: nothing seen\n");
        return 1;
    }
    if (wantComplete)
        std::printf("%lld %lld %lld\n", seen.mapped, seen.painted, seen.complete);
    else
        std::printf("%lld %lld\n", seen.mapped, seen.painted);
    return 0;
}
