// Launches a program and reports, from outside it, how many milliseconds
// passed until its window was mapped and until it showed something, or also
// until it was complete:
//   paint_probe painted  command [args...]   prints "MAPPED PAINTED"
//   paint_probe complete command [args...]   prints "MAPPED PAINTED COMPLETE"
// Mapped: the X server's MapNotify for a top-level window with the
// process's _NET_WM_PID, taken as it arrives. Painted: any picture at all
// (two colours). Complete: Zonaria's clock text (aqua, or near it where it
// is smoothed) in the clock panel
// and a city dot (red) on the map, at any scale (the places scale with the
// window's width). The window is read back with GetImage, as a screenshot
// would be, every 2 ms, in this process: no tool is started per look. The
// program is ended once the last moment asked for is seen.
#include <poll.h>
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
#include <vector>

extern char** environ;

namespace {

struct Rect {
    int x, y, w, h;
};
constexpr Rect kClockPanel{135, 7, 231, 21};
constexpr Rect kMap{47, 39, 316, 158};
constexpr int kClientWidth = 409;
constexpr std::uint32_t kRed = 0xff0000;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return atom;
}

// Whether window w carries process pid's _NET_WM_PID.
bool OfProcess(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid) {
    auto* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = prop && xcb_get_property_value_length(prop) == 4 &&
                      *static_cast<std::uint32_t*>(xcb_get_property_value(prop)) ==
                          static_cast<std::uint32_t>(pid);
    free(prop);
    return ours;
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

// Whether the rectangle, given at scale 1 and scaled with the window, holds
// a pixel of the colour.
template <typename Colour>
bool Holds(const std::vector<std::uint32_t>& px, int width, int height, const Rect& r,
           Colour isColour) {
    const double k = double(width) / kClientWidth;
    const int x0 = int(r.x * k), y0 = int(r.y * k);
    const int x1 = std::min(width, int((r.x + r.w) * k)),
              y1 = std::min(height, int((r.y + r.h) * k));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (isColour(px[static_cast<std::size_t>(y) * width + x])) return true;
    return false;
}

bool Painted(const std::vector<std::uint32_t>& px) {
    return std::any_of(px.begin(), px.end(), [&](std::uint32_t p) { return p != px.front(); });
}

bool Complete(const std::vector<std::uint32_t>& px, int width, int height) {
    if (px.empty() || width < kClientWidth) return false;
    // The clock's text is aqua, smoothed where a long text is drawn smaller.
    const auto clockInk = [](std::uint32_t p) {
        return (p >> 16) < 0x40 && ((p >> 8) & 0xff) >= 0xa0 && (p & 0xff) >= 0xa0;
    };
    const auto red = [](std::uint32_t p) { return p == kRed; };
    return Holds(px, width, height, kClockPanel, clockInk) && Holds(px, width, height, kMap, red);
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
    // Told of every top-level window mapped from now on.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);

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
    std::optional<xcb_window_t> window;
    const auto done = [&] { return wantComplete ? seen.complete >= 0 : seen.painted >= 0; };
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            break;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !window) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (OfProcess(c, map->window, pidAtom, pid)) {
                    seen.mapped = sinceStart();
                    window = map->window;
                }
            }
            free(event);
        }
        if (window) {
            int width = 0, height = 0;
            const std::vector<std::uint32_t> px = Pixels(c, *window, width, height);
            const long long now = sinceStart();
            if (seen.painted < 0 && !px.empty() && Painted(px)) seen.painted = now;
            if (wantComplete && seen.complete < 0 && Complete(px, width, height))
                seen.complete = now;
        }
        // Woken by the next event, or after 2 ms to look at the picture again.
        if (!done()) poll(&fd, 1, 2);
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
