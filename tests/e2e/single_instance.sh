#!/usr/bin/env bash
# A second start of the same copy: the running copy's window comes out of the
# tray with the focus, or up from behind another program's window, on top;
# the second start ends with 0 and leaves no window or icon of its own. A copy
# killed without closing leaves its socket behind, and the next start runs.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop xmessage timeout
start_tray_host
install_program "$1"
# The socket's folder, private to this test.
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_again() {
    local rc=0
    (cd "$ZN_DIR" && exec timeout 30 setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb ./zonaria >"$E2E_TMP/again.log" 2>&1) ||
        rc=$?
    [ "$rc" = 0 ] || { sed 's/^/  again: /' "$E2E_TMP/again.log" >&2; fail "the second start ended with $rc"; }
}

# The shown windows of 409 x 225 on the display, whoever made them.
main_windows() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^zonaria$' 2>/dev/null || true); do
        [ "$(window_size "$w")" = "409x225" ] && echo "$w"
    done
    return 0
}
# Icons that trayer holds.
tray_icons() { xwininfo -children -id "$(xdotool search --class '^trayer$' | head -n1)" | grep -c '^ *0x' || true; }
# Whether window $1 lies above window $2: xwininfo lists the top one first.
above() {
    local order
    order="$(xwininfo -root -children | awk '/^ *0x/{print $1}')"
    local a b
    a="$(grep -n -x "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)"
    b="$(grep -n -x "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)"
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
one_of_each() { [ "$(main_windows | wc -l)" = 1 ] && [ "$(tray_icons)" = 1 ]; }

ini_put '[MainWin]' 'Left=100' 'Top=120' '[Display]' 'TrayIcon=1'
start_program
wait_for 5 tray_icon >/dev/null || fail "no icon in the tray"
icons_before="$(tray_icons)"

# From the tray.
click_minimize
wait_for 3 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
start_again
wait_for 5 is_viewable "$ZN_WIN" || fail "the second start left the window in the tray"
program_runs || fail "the running copy ended"
[ "$(window_pos "$ZN_WIN")" = "100 120" ] || fail "the window came back at $(window_pos "$ZN_WIN")"
wait_for 3 has_focus "$ZN_WIN" || fail "the window came back without the focus"
skips_taskbar "$ZN_WIN" || fail "the window came back with a taskbar entry in tray mode"
[ "$(tray_icons)" = "$icons_before" ] && wait_for 3 one_of_each ||
    fail "$(main_windows | wc -l) windows and $(tray_icons) icons after the second start"
pass "a second start brought the window out of the tray and ended with 0"

# From behind another program's window.
xmessage -geometry 500x300+50+50 "in front" &
E2E_PIDS+=($!)
cover() { xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | head -n1; }
wait_for 5 cover >/dev/null || fail "xmessage made no window"
cover_win="$(cover)"
wait_for 3 above "$cover_win" "$ZN_WIN" || fail "xmessage did not cover the window"
start_again
wait_for 5 above "$ZN_WIN" "$cover_win" || fail "the second start left the window behind xmessage"
is_viewable "$ZN_WIN" || fail "the raised window is not shown"
wait_for 3 one_of_each || fail "$(main_windows | wc -l) windows and $(tray_icons) icons"
pass "a second start raised the window above another program's"

# A copy that is killed leaves its socket; the next start runs all the same
# and answers later starts itself.
kill -KILL "$ZN_PID"
wait_program_end 5
ls "$XDG_RUNTIME_DIR"/zonaria-* >/dev/null 2>&1 || fail "the killed copy left no socket to test with"
start_program
wait_for 5 tray_icon >/dev/null || fail "the start after a killed copy shows no icon"
pass "a socket left by a killed copy does not stop the next start"
click_minimize
wait_for 3 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
start_again
wait_for 5 is_viewable "$ZN_WIN" || fail "the new copy did not answer a second start"
pass "the new copy answers a second start"

# Closing removes the socket.
click_in "$ZN_WIN" 389 29
wait_program_end 5
# Only the program's own entries count: with D-Bus installed, the desktop
# libraries may keep a dbus-1 folder there too.
[ -z "$(ls -A "$XDG_RUNTIME_DIR" | grep '^zonaria-' | grep -v '\.lock$' || true)" ] ||
    fail "closing left $(ls -A "$XDG_RUNTIME_DIR")"
pass "closing removed the socket"

# Two starts, one window: the second ends with 0 and the first's is the only one.
one_window() { [ "$(main_windows | wc -l)" = 1 ]; }
one_window_after_second_start() {
    start_again
    wait_for 3 one_window || fail "$1: $(main_windows | wc -l) windows after two starts"
    click_in "$ZN_WIN" 389 29
    wait_program_end 5
}

# Without XDG_RUNTIME_DIR, what another user put at the temp folder's
# zonaria-<uid> (their folder, a file, a link) does not split the copies: the
# socket lives in the user's own cache folder. The temp folder and the home
# are this test's own.
unset XDG_RUNTIME_DIR
export TMPDIR="$E2E_TMP/tmp" HOME="$E2E_TMP/home"
mkdir -m 1777 "$TMPDIR"
mkdir -m 700 "$HOME" "$E2E_TMP/elsewhere"
squat="$TMPDIR/zonaria-$(id -u)"
ini_put '[MainWin]' 'Left=100' 'Top=120'
for kind in "another user's folder" "a file" "a link"; do
    rm -rf "$squat"
    case "$kind" in
        "another user's folder")
            mkdir -m 755 "$squat"
            # Only root can give it away; one's own open folder is refused alike.
            if [ "$(id -u)" = 0 ]; then chown 65534:65534 "$squat"; fi ;;
        "a file") : >"$squat" ;;
        "a link") ln -s "$E2E_TMP/elsewhere" "$squat" ;;
    esac
    start_program
    wait_shown
    one_window_after_second_start "$kind at $squat"
    pass "$kind at the temp folder's zonaria-$(id -u): two starts, one window"
done
[ "$(stat -c %a "$HOME/.cache/zonaria")" = 700 ] || fail "the cache's socket folder is not private"

# A listener of someone else's at the socket's path that takes the call and
# never answers: the start waits a bounded time, then runs as the only copy
# and answers later starts itself.
export XDG_RUNTIME_DIR="$E2E_TMP/run"
key="$(printf '%s' "$(realpath -m "$ZN_INI")" | sha256sum | cut -c1-32)"
/usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
open(sys.argv[2], "w").close()
held = []
while True:
    held.append(s.accept()[0])
' "$XDG_RUNTIME_DIR/zonaria-$key" "$E2E_TMP/listening" &
E2E_PIDS+=($!)
wait_for 5 test -e "$E2E_TMP/listening" || fail "the silent listener did not start"
start_program
wait_shown
pass "a socket that never answers did not stop the start"
one_window_after_second_start "after the silent socket"
pass "the copy that took over answers a second start"
