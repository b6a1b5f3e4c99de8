#!/usr/bin/env bash
# Tray mode with no tray host running: a start saved from the tray still shows
# the window, no taskbar entry is taken away, and the minimise button sends the
# window to the taskbar (asks the window system to iconify it) instead of
# hiding it where nothing could call it back.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop xev stdbuf
install_program "$1"

# Iconify requests go to the root window; listen for them.
watch_structure root "$E2E_TMP/root-events.log"

ini_put '[MainWin]' 'Left=100' 'Top=120' 'Minimized=1' '[Display]' 'TrayIcon=1'
start_program
wait_for 5 is_viewable "$ZN_WIN" || fail "no tray host, yet the window stayed hidden"
wait_ticks 2
skips_taskbar "$ZN_WIN" && fail "no tray host, yet the taskbar entry was taken away"
pass "started shown, with its taskbar entry"

click_minimize
win_hex=$(printf '0x%x' "$ZN_WIN")
iconify_asked() { [[ "$(grep -B1 'WM_CHANGE_STATE' "$E2E_TMP/root-events.log")" == *"window $win_hex,"* ]]; }
wait_for 3 iconify_asked || fail "the minimise button did not send the window to the taskbar"
wait_ticks 2
is_viewable "$ZN_WIN" || fail "the window was hidden with no icon to call it back"
skips_taskbar "$ZN_WIN" && fail "the minimised window has no taskbar entry"
program_runs || fail "the program ended"
pass "minimise went to the taskbar; the window was not hidden"

click_in "$ZN_WIN" 389 29
wait_program_end 5
expect_setting MainWin Minimized 0
pass "closing wrote Minimized=0"
