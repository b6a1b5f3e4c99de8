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
wait_for 10 is_viewable "$ZN_WIN" || fail "the main window is not shown at start"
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
# A right press within about a second of the click that hid the window
# opened no menu in a few runs in a hundred on a loaded machine, and only
# here, right after a drag and that click; it is looked into on its own. A
# hand that sees no menu clicks again, once; the menu must then open, as it
# must at every later right click below.
click_icon 3
if ! wait_for 3 popup_menu >/dev/null; then
    echo "note: the first right click after hiding opened no menu; clicking again"
    click_icon 3
    wait_for 10 popup_menu >/dev/null || fail "no menu on a right click"
fi
xdotool key Up Return  # the last item, "Unload"
wait_program_end 5
expect_setting MainWin Minimized 1
expect_setting MainWin Left 100
expect_setting MainWin Top 120
pass "Unload from the tray wrote Minimized=1 and kept Left/Top"

start_program
wait_for 5 tray_icon >/dev/null || fail "no icon at the start in the tray"
wait_ticks 2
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

# A double click on the icon changes the window's state once: hidden once,
# then shown once, with no flicker of a hide and a show in between.
start_program
wait_for 5 tray_icon >/dev/null || fail "no icon at the third start"
wait_for 10 is_viewable "$ZN_WIN" || fail "the window is not shown at the third start"
watch_structure "$ZN_WIN" "$E2E_TMP/xev.log"
double_click_icon() {
    local icon w h
    icon="$(tray_icon)" || fail "no tray icon to click"
    read -r w h <<<"$(window_size "$icon" | tr x ' ')"
    read -r x y <<<"$(window_pos "$icon")"
    double_click_at $((x + w / 2)) $((y + h / 2))
}
double_click_icon
wait_for 3 is_unmapped "$ZN_WIN" || fail "a double click did not hide the window"
wait_ticks 2
is_unmapped "$ZN_WIN" || fail "the window came back after a double click"
[ "$(count_events UnmapNotify "$E2E_TMP/xev.log")" = 1 ] && [ "$(count_events MapNotify "$E2E_TMP/xev.log")" = 0 ] ||
    fail "a double click made $(count_events UnmapNotify "$E2E_TMP/xev.log") hides and $(count_events MapNotify "$E2E_TMP/xev.log") shows"
double_click_icon
wait_for 3 is_viewable "$ZN_WIN" || fail "a second double click did not show the window"
wait_ticks 2
is_viewable "$ZN_WIN" || fail "the window hid again after a double click"
[ "$(count_events MapNotify "$E2E_TMP/xev.log")" = 1 ] && [ "$(count_events UnmapNotify "$E2E_TMP/xev.log")" = 1 ] ||
    fail "the second double click made $(count_events MapNotify "$E2E_TMP/xev.log") shows"
pass "a double click on the icon changes the state once each time"

# The icon's menu answers while the calendar is open: "Minimize" and
# "Restore" (the first item), and "Unload", which ends the program and the
# calendar with it.
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null; }
click_in "$ZN_WIN" 386 82  # ibShowCal
wait_for 5 calendar >/dev/null || fail "the calendar button opened no calendar"
cal_win="$(calendar)"
menu_item() {  # $1: the keys that choose the item
    click_icon 3
    wait_for 10 popup_menu_except "$cal_win" >/dev/null || fail "no menu on a right click with the calendar open"
    xdotool key $1
    wait_for 10 no_popup_menu_except "$cal_win" || fail "the menu stayed open"
}
menu_item "Down Return"  # "Minimize"
wait_for 3 is_unmapped "$ZN_WIN" || fail "the menu's Minimize did not hide the window"
menu_item "Down Return"  # "Restore"
wait_for 3 is_viewable "$ZN_WIN" || fail "the menu's Restore did not show the window"
pass "the menu's first item hides and restores the window with the calendar open"
for i in 1 2 3; do menu_item Escape; done
pass "the menu opens at every right click"
menu_item "Up Return"  # "Unload"
wait_program_end 5
expect_setting MainWin Minimized 0
pass "Unload with the calendar open ended the program"
