# Shared helpers for the end-to-end tests: each test gets its own virtual X
# server and its own copy of the program in a temporary folder (the settings
# file lives beside the executable), and ends only the processes it started.
# The program always runs without the right to set the clock.
# Sourced once however many helper files a test sources.
[ -n "${ZN_E2E_LIB:-}" ] && return 0
ZN_E2E_LIB=1
set -euo pipefail

E2E_PIDS=()
E2E_TMP="$(mktemp -d /tmp/zn-e2e.XXXXXX)"
ZN_DIR="$E2E_TMP/app"
ZN_INI="$ZN_DIR/zonaria.ini"
ZN_PID=""
mkdir -p "$ZN_DIR"

e2e_cleanup() {
    local pid running
    # Only the jobs still running: the id of one that ended (a program closed
    # by the test) may already belong to another test's process, its X server
    # say, on a machine that spawns processes quickly.
    running=" $(jobs -rp | tr '\n' ' ') "
    for pid in "${E2E_PIDS[@]}"; do
        if [[ "$running" == *" $pid "* ]]; then kill "$pid" 2>/dev/null || true; fi
    done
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

# A test that cannot run here says why and skips (exit 77, which ctest shows
# as skipped). Under continuous integration (CI=true) every test must run, so
# there it fails instead; skip_part does the same for one part of a test.
skip() {
    if [ "${CI:-}" = true ]; then fail "cannot run under CI=true: $*"; fi
    echo "skipped: $*"
    exit 77
}
skip_part() {
    if [ "${CI:-}" = true ]; then fail "cannot run under CI=true: $*"; fi
    echo "note: not run: $*"
}

require_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || skip "$t is not installed"
    done
}

# The RFC 868 time service on 127.0.0.1 port 37 (openbsd-inetd, started by
# ./dev.sh test) answers.
time_service_up() { (exec 3<>/dev/tcp/127.0.0.1/37) 2>/dev/null; }
# chronyd on 127.0.0.1 UDP port 11123, started by ./dev.sh test.
ntp_service_up() { [ -n "$(ss -Huln 'sport = :11123' 2>/dev/null)" ]; }

# Polls a command for up to $1 seconds: a loaded machine may paint or move a
# window late, and a test should wait for it, not guess.
wait_for() {
    local limit=$(( $1 * 10 )); shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a free display and exports DISPLAY. -noreset: by default the
# server resets when its last client leaves, and a program started during the
# reset (a restart within a test) cannot connect.
start_display() {
    require_tools Xvfb xdotool xwininfo import convert setpriv "$@"
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    E2E_PIDS+=("$E2E_XVFB_PID")
    local n
    read -r n <"$fifo"
    export DISPLAY=":$n"
}

install_program() { cp "$1" "$ZN_DIR/zonaria"; }
ini_put() { printf '%s\n' "$@" >"$ZN_INI"; }
ini_get() {
    awk -v sec="$1" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { insec = (tolower($0) == "[" tolower(sec) "]"); next }
        insec && index($0, "=") { k = substr($0, 1, index($0, "=") - 1); if (tolower(k) == tolower(key)) { print substr($0, index($0, "=") + 1); exit } }
    ' "$ZN_INI"
}

# Fails unless key in section of the settings file comes to hold the value
# within 5 s: a dialog's window is gone a moment before the program writes
# what it chose.
expect_setting() {
    local got
    wait_for 5 setting_is "$@" || fail "$1/$2 is '$got', not '$3'"
}
setting_is() { got="$(ini_get "$1" "$2")"; [ "$got" = "$3" ]; }

# The system bus the program sees: a private one that start_time_service_mock
# made, else an address where nothing listens (no time service). Never the
# machine's own.
ZN_SYSTEM_BUS="unix:path=$E2E_TMP/no-system-bus"

# Plays systemd-timedated (python3-dbusmock's template) on a private bus of
# this test's own, which the program then takes for its system bus. With an
# argument, SetTime answers with that D-Bus error.
mock_bus_call() {
    dbus-send --bus="$ZN_SYSTEM_BUS" --print-reply --dest=org.freedesktop.timedate1 \
        /org/freedesktop/timedate1 "$@"
}
timedated_served() {
    dbus-send --bus="$ZN_SYSTEM_BUS" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.timedate1 2>/dev/null |
        grep -q 'boolean true'
}
start_time_service_mock() {
    require_tools dbus-daemon dbus-send
    /usr/bin/python3 -c 'import dbusmock' 2>/dev/null || skip "python3-dbusmock is not installed"
    local out="$E2E_TMP/system-bus"
    dbus-daemon --session --nofork --nopidfile --print-address=1 >"$out" 2>/dev/null &
    E2E_PIDS+=($!)
    bus_address_known() { [ -s "$out" ]; }
    wait_for 10 bus_address_known || fail "the private bus did not start"
    ZN_SYSTEM_BUS="$(head -n1 "$out")"
    DBUS_SYSTEM_BUS_ADDRESS="$ZN_SYSTEM_BUS" /usr/bin/python3 -m dbusmock --system \
        --template timedated >"$E2E_TMP/timedated.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 20 timedated_served || fail "python3-dbusmock's timedated did not come up"
    if [ -n "${1:-}" ]; then
        mock_bus_call org.freedesktop.DBus.Mock.AddMethod string:org.freedesktop.timedate1 \
            string:SetTime string:xbb string: \
            "string:raise dbus.exceptions.DBusException('refused', name='$1')" >/dev/null ||
            fail "the mock's SetTime could not be replaced"
    fi
}

# Starts the program without CAP_SYS_TIME, with extra environment settings
# as arguments, and waits for its main window (shown or not). Without a
# session bus Qt's tray icon is an XEmbed window that a tray host can hold.
start_program() {
    (cd "$ZN_DIR" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        env -u DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS="$ZN_SYSTEM_BUS" \
        QT_QPA_PLATFORM=xcb "$@" ./zonaria >"$E2E_TMP/zonaria.log" 2>&1) &
    ZN_PID=$!
    E2E_PIDS+=("$ZN_PID")
    wait_for 10 main_window >/dev/null || fail "the program made no main window"
    ZN_WIN="$(main_window)"
}

program_runs() { kill -0 "$ZN_PID" 2>/dev/null; }

# Waits until the program's one-second tick has changed the main window's
# title n times (1 by default): the program has run on that long, which a
# fixed sleep cannot tell on a stalled machine. Also while it is hidden.
title_is_not() { [ "$(window_title "$ZN_WIN")" != "$1" ]; }
wait_ticks() {
    local last k
    for k in $(seq "${1:-1}"); do
        last="$(window_title "$ZN_WIN")"
        wait_for 5 title_is_not "$last" || fail "the main window's title stayed '$last' (tick $k)"
    done
}

# Waits until the main window is shown and has ticked: past its start-up.
wait_shown() {
    wait_for 10 is_viewable "$ZN_WIN" || fail "the main window was not shown"
    wait_ticks 1
}

wait_program_end() {
    wait_for "${1:-5}" bash -c "! kill -0 $ZN_PID 2>/dev/null" || fail "the program did not end"
    wait "$ZN_PID" 2>/dev/null || true
}

window_info() { xwininfo -id "$1" 2>/dev/null; }
window_size() { window_info "$1" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}'; }
window_pos() { window_info "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'; }
window_geometry() { window_info "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
window_title() { xdotool getwindowname "$1"; }
window_at() { [ "$(window_pos "$1")" = "$2 $3" ]; }
map_state() { window_info "$1" | awk '/Map State/{print $NF}'; }
is_viewable() { [ "$(map_state "$1")" = "IsViewable" ]; }
is_unmapped() { [ "$(map_state "$1")" = "IsUnMapped" ]; }

# The program's windows; the main window is the one of 409 x 225, or of
# ZN_SIZE where a test scales the screen.
program_windows() { xdotool search --pid "$ZN_PID" 2>/dev/null || true; }
# The program's shown window titled exactly $1, compared whole: xdotool's own
# name search misses titles outside Latin-1.
window_titled() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
main_window() {
    local w
    for w in $(program_windows); do
        [ "$(window_size "$w")" = "${ZN_SIZE:-409x225}" ] && { echo "$w"; return 0; }
    done
    return 1
}

# The colour of screen pixel (x, y) as "r,g,b".
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n1
}

# Two presses of one button within the desktop's double-click interval are a
# double click, whatever lies between them: Qt turns the second into a
# double-click event, which the tray icon, for one, takes as no right click.
# A hand that means two clicks leaves the interval between them, and so do
# the tests: Qt's own default, 400 ms, which the xcb platform keeps where no
# desktop sets another, and a margin for the X server's clock.
DOUBLE_CLICK_MS=400
LAST_CLICK_NS=0
LAST_CLICK_BUTTON=""
hand_pace() {
    local button="$1" now wait_ns
    if [ "$button" = "$LAST_CLICK_BUTTON" ]; then
        now="$(date +%s%N)"
        wait_ns=$(( (DOUBLE_CLICK_MS + 100) * 1000000 - (now - LAST_CLICK_NS) ))
        [ "$wait_ns" -gt 0 ] && sleep "$(printf '0.%09d' "$wait_ns")"
    fi
    return 0
}
clicked() { LAST_CLICK_NS="$(date +%s%N)"; LAST_CLICK_BUTTON="$1"; }

click_at() {
    hand_pace "${3:-1}"
    xdotool mousemove "$1" "$2" click "${3:-1}"
    clicked "${3:-1}"
}
# A double click at a point: the two presses close together.
double_click_at() {
    hand_pace "${3:-1}"
    xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 "${3:-1}"
    clicked "${3:-1}"
}

# Clicks a point of a window given in its own coordinates, once the window
# shows: a hand clicks what it sees, and a click sent before the window is
# mapped lands on whatever lies below.
click_in() {
    local x y
    wait_for 10 is_viewable "$1" || fail "window $1 is not shown to be clicked"
    read -r x y <<<"$(window_pos "$1")"
    click_at $((x + $2)) $((y + $3)) "${4:-1}"
}
