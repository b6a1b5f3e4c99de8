#!/usr/bin/env bash
# The tray under a real tray host (trayer): the icon, the minimise button into
# the tray with no taskbar entry, the icon's click back, the menu's "Unload"
# from the tray, and the next start in the tray.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop xev stdbuf
start_tray_host
install_program "$1"

ini_put '[MainWin]' 'Left=100' 'Top=120' '[Display]' 'TrayIcon=1'
start_program
wait_for 5 tray_icon >/dev/null || fail "no icon in the tray"
pass "the icon is embedded in trayer"
is_viewable "$ZN_WIN" || fail "the main window is not shown at start"
[ "$(window_pos "$ZN_WIN")" = "100 120" ] || fail "main window at $(window_pos "$ZN_WIN")"
wait_for 3 skips_taskbar "$ZN_WIN" || fail "tray mode left a taskbar entry"
pass "shown at 100,120 without a taskbar entry"

click_minimize
wait_for 3 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
skips_taskbar "$ZN_WIN" || fail "the hidden window would come back with a taskbar entry"
program_runs || fail "the program ended"
pass "minimise hides the window and its taskbar entry"

click_icon
wait_for 3 is_viewable "$ZN_WIN" || fail "a click on the icon did not bring the window back"
[ "$(window_pos "$ZN_WIN")" = "100 120" ] || fail "window back at $(window_pos "$ZN_WIN")"
skips_taskbar "$ZN_WIN" || fail "the window came back with a taskbar entry"
pass "a click on the icon brings it back"

# Move the window away, then into the tray and out through the menu: the
# saved position stays what the last normal close wrote.
xdotool mousemove 200 220 mousedown 1 mousemove 250 250 mousemove 300 300 mouseup 1
wait_for 3 window_at "$ZN_WIN" 200 200 || fail "the window was not dragged: $(window_pos "$ZN_WIN")"
click_icon
wait_for 3 is_unmapped "$ZN_WIN" || fail "a click on the icon did not hide the shown window"
click_icon 3
wait_for 3 popup_menu >/dev/null || fail "no menu on a right click"
xdotool key Up Return  # the last item, "Unload"
wait_program_end 5
expect_setting MainWin Minimized 1
expect_setting MainWin Left 100
expect_setting MainWin Top 120
pass "Unload from the tray wrote Minimized=1 and kept Left/Top"

start_program
wait_for 5 tray_icon >/dev/null || fail "no icon at the start in the tray"
sleep 1.5
is_unmapped "$ZN_WIN" || fail "the window showed at a start in the tray"
pass "the next start shows only the icon"
click_icon
wait_for 3 is_viewable "$ZN_WIN" || fail "the icon did not show the window"
[ "$(window_pos "$ZN_WIN")" = "100 120" ] || fail "window at $(window_pos "$ZN_WIN")"
skips_taskbar "$ZN_WIN" || fail "the window shown from the tray has a taskbar entry"
pass "the icon shows the window at the saved position"

# The close button (384, 24) from the shown state writes the position.
click_in "$ZN_WIN" 389 29
wait_program_end 5
expect_setting MainWin Minimized 0
pass "closing while shown wrote Minimized=0"
