#!/usr/bin/env bash
# The session's end. SIGTERM (a logout, `systemctl --user stop`) and SIGHUP
# (a closed terminal) end the program as "Unload" does: the window's place
# and state are written, the socket is removed, the program ends with 0.
# When the X server goes away under it, the program still writes them and
# removes its socket; the toolkit ends it with 1.
source "$(dirname "$0")/lib_tray.sh"
start_display
start_tray_host
install_program "$1"
# The socket's folder, private to this test.
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

program_sockets() { ls -A "$XDG_RUNTIME_DIR" | grep '^zonaria-' | grep -v '\.lock$' || true; }
ended() { ! kill -0 "$ZN_PID" 2>/dev/null; }
# Waits for the program's end; fails unless its exit status is $1.
expect_end_with() {
    local rc=0
    wait_for 10 ended || fail "the program did not end"
    wait "$ZN_PID" || rc=$?
    [ "$rc" = "$1" ] || fail "the program ended with $rc, not $1"
}
# Starts the shown program and moves its window to $1,$2.
start_moved() {
    start_program
    wait_shown
    [ -n "$(program_sockets)" ] || fail "the program made no socket"
    xdotool windowmove "$ZN_WIN" "$1" "$2"
    wait_for 10 window_at "$ZN_WIN" "$1" "$2" || fail "the window did not move: $(window_pos "$ZN_WIN")"
}

for end in TERM HUP; do
    ini_put '[MainWin]' 'Left=100' 'Top=120' 'Minimized=1'
    start_moved 150 160
    kill -"$end" "$ZN_PID"
    expect_end_with 0
    expect_setting MainWin Left 150
    expect_setting MainWin Top 160
    expect_setting MainWin Minimized 0
    [ -z "$(program_sockets)" ] || fail "SIG$end left $(program_sockets)"
    pass "SIG$end: the place and state written, the socket removed, exit 0"
done

# In the tray only the state is written, as "Unload" writes it there.
ini_put '[MainWin]' 'Left=100' 'Top=120' '[Display]' 'TrayIcon=1'
start_program
wait_shown
click_minimize
wait_for 5 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
kill -TERM "$ZN_PID"
expect_end_with 0
expect_setting MainWin Minimized 1
expect_setting MainWin Left 100
expect_setting MainWin Top 120
[ -z "$(program_sockets)" ] || fail "SIGTERM in the tray left $(program_sockets)"
pass "SIGTERM in the tray: Minimized=1 written, the place kept, the socket removed, exit 0"

# The X server goes away: the place and state are written without it.
ini_put '[MainWin]' 'Left=100' 'Top=120' 'Minimized=1'
start_moved 250 260
kill "$E2E_XVFB_PID"
expect_end_with 1
expect_setting MainWin Left 250
expect_setting MainWin Top 260
expect_setting MainWin Minimized 0
[ -z "$(program_sockets)" ] || fail "the lost display left $(program_sockets)"
pass "the X server gone: the place and state written, the socket removed, exit 1"
