# Shared helpers for the end-to-end tests: each test gets its own virtual X
# server and its own copy of the program in a temporary folder (the settings
# file lives beside the executable), and ends only the processes it started.
# The program always runs without the right to set the clock.
set -euo pipefail

E2E_PIDS=()
E2E_TMP="$(mktemp -d /tmp/zn-e2e.XXXXXX)"
ZN_DIR="$E2E_TMP/app"
ZN_INI="$ZN_DIR/zonaria.ini"
ZN_PID=""
mkdir -p "$ZN_DIR"

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a command until it succeeds, for at most $1 seconds: a loaded machine
# may paint or move a window late, and a test should wait for it, not guess.
eventually() {
    local limit=$(( $1 * 10 ))
    shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
pass() { echo "ok: $*"; }

require_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || { echo "skipped: $t is not installed"; exit 77; }
    done
}

# Starts Xvfb on a free display and exports DISPLAY.
start_display() {
    require_tools Xvfb xdotool xwininfo import convert setpriv
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local n
    read -r n <"$fifo"
    export DISPLAY=":$n"
}

# Copies the program beside a fresh settings folder; extra files may follow.
install_program() {
    cp "$1" "$ZN_DIR/zonaria"
}

# Starts the program without CAP_SYS_TIME and waits for its window.
start_program() {
    (cd "$ZN_DIR" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        env "$@" ./zonaria >"$E2E_TMP/zonaria.log" 2>&1) &
    ZN_PID=$!
    E2E_PIDS+=("$ZN_PID")
    ZN_WIN=""
    for _ in $(seq 100); do
        ZN_WIN="$(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null | head -n1 || true)"
        [ -n "$ZN_WIN" ] && return 0
        kill -0 "$ZN_PID" 2>/dev/null || fail "the program ended at start-up: $(cat "$E2E_TMP/zonaria.log")"
        sleep 0.1
    done
    fail "no window appeared"
}

# Waits up to $2 seconds (default 5) for the program to end.
wait_program_end() {
    local limit=$(( ${1:-5} * 10 ))
    for _ in $(seq "$limit"); do
        kill -0 "$ZN_PID" 2>/dev/null || { wait "$ZN_PID" 2>/dev/null || true; return 0; }
        sleep 0.1
    done
    fail "the program did not end"
}

window_geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
window_title() { xdotool getwindowname "$1"; }

# The colour of screen pixel (x, y) as "r,g,b".
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n1
}

# A value of the settings file: section, key.
ini_get() {
    awk -v sec="$1" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { insec = (tolower($0) == "[" tolower(sec) "]"); next }
        insec && index($0, "=") { k = substr($0, 1, index($0, "=") - 1); if (tolower(k) == tolower(key)) { print substr($0, index($0, "=") + 1); exit } }
    ' "$ZN_INI"
}

ini_put() { printf '%s\n' "$@" >"$ZN_INI"; }
