# Helpers for the end-to-end tests of the tray and the calendar: a virtual X
# server of their own, optionally a tray host (trayer), a copy of the program
# in a temporary folder (its settings file lives beside it), and the window
# queries. Only the processes started here are ended.
set -euo pipefail

E2E_PIDS=()
E2E_TMP="$(mktemp -d /tmp/zn-e2e-tray.XXXXXX)"
ZN_DIR="$E2E_TMP/app"
ZN_INI="$ZN_DIR/zonaria.ini"
ZN_PID=""
TRAYER_PID=""
mkdir -p "$ZN_DIR"

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$E2E_TMP/zonaria.log" ] && sed 's/^/  zonaria: /' "$E2E_TMP/zonaria.log" >&2
    exit 1
}
pass() { echo "ok: $*"; }

require_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || { echo "skipped: $t is not installed"; exit 77; }
    done
}

# Polls a command for up to $1 seconds.
wait_for() {
    local limit=$(( $1 * 10 )); shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_display() {
    require_tools Xvfb xdotool xwininfo xprop xev import setpriv stdbuf
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local n
    read -r n <"$fifo"
    export DISPLAY=":$n"
}

# A tray host along the bottom right edge, 200 x 32.
start_tray_host() {
    require_tools trayer
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 \
        >"$E2E_TMP/trayer.log" 2>&1 &
    TRAYER_PID=$!
    E2E_PIDS+=("$TRAYER_PID")
    wait_for 20 tray_host_up || fail "trayer did not start: $(cat "$E2E_TMP/trayer.log")"
}

tray_host_up() { [ -n "$(xdotool search --class '^trayer$' 2>/dev/null)" ]; }

install_program() { cp "$1" "$ZN_DIR/zonaria"; }
ini_put() { printf '%s\n' "$@" >"$ZN_INI"; }
ini_get() {
    awk -v sec="$1" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { insec = (tolower($0) == "[" tolower(sec) "]"); next }
        insec && index($0, "=") { k = substr($0, 1, index($0, "=") - 1); if (tolower(k) == tolower(key)) { print substr($0, index($0, "=") + 1); exit } }
    ' "$ZN_INI"
}

# Starts the program without CAP_SYS_TIME. Without a session bus Qt's tray
# icon is an XEmbed window that trayer holds.
start_program() {
    (cd "$ZN_DIR" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb ./zonaria >"$E2E_TMP/zonaria.log" 2>&1) &
    ZN_PID=$!
    E2E_PIDS+=("$ZN_PID")
    wait_for 10 main_window >/dev/null || fail "the program made no main window"
    ZN_WIN="$(main_window)"
}

program_runs() { kill -0 "$ZN_PID" 2>/dev/null; }

wait_program_end() {
    wait_for "${1:-5}" bash -c "! kill -0 $ZN_PID 2>/dev/null" || fail "the program did not end"
    wait "$ZN_PID" 2>/dev/null || true
}

window_info() { xwininfo -id "$1" 2>/dev/null; }
window_size() { window_info "$1" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}'; }
window_pos() { window_info "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'; }
map_state() { window_info "$1" | awk '/Map State/{print $NF}'; }
is_viewable() { [ "$(map_state "$1")" = "IsViewable" ]; }
is_unmapped() { [ "$(map_state "$1")" = "IsUnMapped" ]; }
parent_of() { xwininfo -children -id "$1" | awk '/Parent window id/{print $4}'; }

# The program's windows by size: the main window is 409 x 225.
program_windows() { xdotool search --pid "$ZN_PID" 2>/dev/null || true; }
main_window() {
    local w
    for w in $(program_windows); do
        [ "$(window_size "$w")" = "409x225" ] && { echo "$w"; return 0; }
    done
    return 1
}

# The icon: a window of the program that trayer has taken into its panel.
tray_icon() {
    local host w p
    host=" $(xdotool search --class '^trayer$' 2>/dev/null | xargs printf '0x%x ' 2>/dev/null) "
    for w in $(program_windows); do
        p=$(printf '0x%x' "$w")
        while p="$(parent_of "$p")" && [ -n "$p" ] && [ "$p" != "0x0" ]; do
            [[ "$host" == *" $(printf '0x%x' "$p") "* ]] && { echo "$w"; return 0; }
        done
    done
    return 1
}

# An open popup menu: a shown window of the program that is neither the main
# window nor the icon.
popup_menu() {
    local icon w
    icon="$(tray_icon || true)"
    for w in $(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null || true); do
        [ "$w" != "$ZN_WIN" ] && [ "$w" != "$icon" ] && { echo "$w"; return 0; }
    done
    return 1
}

skips_taskbar() { [[ "$(xprop -id "$1" _NET_WM_STATE)" == *_NET_WM_STATE_SKIP_TASKBAR* ]]; }

click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

# Clicks a point of a window given in its own coordinates.
click_in() {
    local x y
    read -r x y <<<"$(window_pos "$1")"
    click_at $((x + $2)) $((y + $3)) "${4:-1}"
}

click_icon() {
    local icon w h
    icon="$(tray_icon)" || fail "no tray icon to click"
    read -r w h <<<"$(window_size "$icon" | tr x ' ')"
    click_in "$icon" $((w / 2)) $((h / 2)) "${1:-1}"
}

# The main window's minimise button at (370, 11), 12 x 12.
click_minimize() { click_in "$ZN_WIN" 376 17; }
