# Helpers for the end-to-end tests on native Wayland: sway running headless
# in the test, in a user namespace of its own (sway will not run as root),
# with its own runtime folder; grim reads the screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Starts sway on a headless output of 1024 x 768 and exports what a client
# needs to reach it: XDG_RUNTIME_DIR, WAYLAND_DISPLAY and SWAYSOCK.
start_wayland() {
    require_tools sway grim swaymsg unshare convert
    export XDG_RUNTIME_DIR="$E2E_TMP/run"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf 'output HEADLESS-1 resolution 1024x768\n' >"$E2E_TMP/sway.conf"
    unshare --user --map-user=1000 --map-group=1000 env WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_TMP/sway.conf" \
        >"$E2E_TMP/sway.log" 2>&1 &
    E2E_PIDS+=($!)
    wayland_up() {
        compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null &&
            compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null
    }
    wait_for 10 wayland_up || fail "sway did not start: $(tail -n 5 "$E2E_TMP/sway.log")"
    WAYLAND_DISPLAY="$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -n1)")"
    SWAYSOCK="$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n1)"
    export WAYLAND_DISPLAY SWAYSOCK
}

# Starts the program natively on Wayland, without the right to set the clock.
start_wayland_program() {
    (cd "$ZN_DIR" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        env -u DISPLAY QT_QPA_PLATFORM=wayland "$@" ./zonaria >"$E2E_TMP/zonaria.log" 2>&1) &
    ZN_PID=$!
    E2E_PIDS+=("$ZN_PID")
}

# The place and size of the program's window on the output, "x y w h", as
# sway has it.
wayland_window_rect() {
    swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("pid") == int(sys.argv[1]) and n.get("visible"):
        r = n["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
        sys.exit(0)
    for k in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(k)
walk(json.load(sys.stdin))
sys.exit(1)' "$ZN_PID"
}

# The screen, read with grim into $1.
screenshot() { grim "$1" 2>/dev/null; }
# The colour of pixel (x, y) of picture $1 as "r,g,b".
picture_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info: 2>/dev/null
}
