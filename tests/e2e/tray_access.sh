#!/usr/bin/env bash
# The tray icon's menu and the window's ways in and out of the tray, for a
# screen reader over AT-SPI and for the keyboard, under a real tray host
# (trayer): the open menu is among the program's children with its items;
# "Restore" gives the focus to the clock, where Space ends nothing; the
# calendar from the menu, closed with Escape, gives the focus back to the
# main window, and leaves a main window in the tray there.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
source "$(dirname "$0")/lib_tray.sh"
start_display xprop
start_tray_host
install_program "$1"

calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null | head -n1; }
no_calendar() { [ -z "$(calendar)" ]; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Whether the focused element has the role $1.
focused_is() {
    read_tree && awk -F'\t' -v role="$1" '$2 == role && $6 ~ /focused/ { found = 1 } END { exit !found }' "$ZN_TREE"
}
open_menu() {
    click_icon 3
    wait_for 10 popup_menu >/dev/null || fail "no menu on a right click"
}

ini_put '[MainWin]' 'Left=100' 'Top=120' '[Display]' 'TrayIcon=1'
start_accessible_program
wait_for 5 tray_icon >/dev/null || fail "no icon in the tray"
wait_shown
wait_for 20 tree_has frame Zonaria || fail "the program is not on the AT-SPI bus: $(cat "$ZN_TREE")"

# Into the tray, and the menu open: a popup menu among the program's own
# children, beside its frame, with its items.
click_minimize
wait_for 3 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
open_menu
menu_in_tree() { read_tree && grep -qP '^1\tpopup menu\t' "$ZN_TREE"; }
wait_for 10 menu_in_tree || fail "the open menu is not in the program's tree: $(grep -P '^1\t' "$ZN_TREE")"
for item in Restore "Sync Clock" "Show Calendar" "Plan a meeting…" Unload; do
    grep -qP "^2\tmenu item\t\Q$item\E\t" "$ZN_TREE" || fail "the menu in the tree has no item '$item'"
done
pass "the open tray menu is in the tree with its five items"

# "Restore", its first item: the window comes back with the focus on the
# clock, whatever had it before; Space there ends nothing.
xdotool key Down Return
wait_for 5 is_viewable "$ZN_WIN" || fail "Restore did not show the window"
wait_for 10 focused_is label || fail "the focus is not on the clock: $(grep -P '\tfocused' "$ZN_TREE")"
menu_gone() { read_tree && ! grep -qP '^1\tpopup menu\t' "$ZN_TREE"; }
wait_for 10 menu_gone || fail "the closed menu stayed in the tree"
wait_for 5 has_focus "$ZN_WIN" || fail "the restored window has no focus"
xdotool key space
wait_ticks 1
is_viewable "$ZN_WIN" && program_runs || fail "Space after Restore hid the window or ended the program"
pass "Restore gave the focus to the clock, and Space there ended nothing; the closed menu left the tree"

# The calendar from the menu while the window is shown: Escape, and the
# main window has the focus back.
open_menu
xdotool key c
wait_for 10 calendar >/dev/null || fail "Show Calendar opened no calendar"
xdotool windowfocus --sync "$(calendar)" key Escape
wait_for 5 no_calendar || fail "Escape did not close the calendar"
wait_for 5 has_focus "$ZN_WIN" || fail "the calendar closed, and the focus is on $(xdotool getwindowfocus)"
pass "the calendar from the menu closed with Escape, and the main window has the focus back"

# The same with the window in the tray: it stays there, and gets no focus.
click_minimize
wait_for 3 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
open_menu
xdotool key c
wait_for 10 calendar >/dev/null || fail "Show Calendar opened no calendar from the tray"
xdotool windowfocus --sync "$(calendar)" key Escape
wait_for 5 no_calendar || fail "Escape did not close the calendar"
wait_ticks 2
is_unmapped "$ZN_WIN" || fail "the calendar's close brought the window out of the tray"
! has_focus "$ZN_WIN" || fail "the hidden window took the focus"
pass "the calendar from the tray closed, and the window stayed in the tray without the focus"

open_menu
xdotool key Up Return  # "Unload"
wait_program_end 5
