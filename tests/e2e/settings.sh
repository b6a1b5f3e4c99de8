#!/usr/bin/env bash
# The settings dialog, driven by keyboard as a user would: open it with the
# settings button, pick "North America only", add Minneapolis and confirm.
# The settings file then holds the view and its list, and the map shows the
# North American view with the city's red dot at its projected place.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
dialog_gone() { [ -z "$(settings_dialog)" ]; }

ini_put "[MainWin]" "Left=400" "Top=300" \
    "[Display]" "Map view=0" "[World Cities]" "City 1=London, England" "[USA Cities]"
start_program
wait_shown  # the first tick draws the map

click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
wait_for 10 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Zonaria Settings\$" 2>/dev/null)" ]' ||
    fail "the settings button opened no dialog"
dlg="$(settings_dialog)"
[ "$(window_size "$dlg")" = "448x280" ] || fail "the dialog is $(window_size "$dlg"), not 448x280"
# It opens over the main window, its owner, not at the screen's centre.
read -r mx my mw mh <<<"$(window_geometry "$ZN_WIN")"
read -r dx dy dw dh <<<"$(window_geometry "$dlg")"
off=$(( (dx + dw / 2) - (mx + mw / 2) )); off=${off#-}
offy=$(( (dy + dh / 2) - (my + mh / 2) )); offy=${offy#-}
[ "$off" -le 8 ] && [ "$offy" -le 8 ] ||
    fail "the dialog at $dx,$dy is not centred over the main window at $mx,$my"
pass "the dialog opens over the main window"

# The page tabs hold the focus: two pages right is "Map". Tab reaches the
# checked view, and the arrow keys check the next ones down to "North
# America only". Ctrl+Tab opens "Cities" with its search field focused;
# typing finds Minneapolis, Enter adds it and leaves the dialog open,
# Shift+Tab goes back to the page tabs and Enter presses OK (in the list of
# cities it would add one).
xdotool windowfocus --sync "$dlg" key --delay 150 Right Right Tab Down Down Down Down ctrl+Tab
xdotool windowfocus --sync "$dlg" type --delay 60 "Minneapolis"
xdotool windowfocus --sync "$dlg" key --delay 150 Return shift+Tab Return
wait_for 5 dialog_gone || fail "Enter did not close the dialog"

expect_setting Display "Map view" 4
expect_setting "USA Cities" "City 1" "Minneapolis, Minnesota"
expect_setting "USA Cities" "City 2" ""
expect_setting "World Cities" "City 1" "London, England"
pass "OK wrote the view and its display list"

# Minneapolis stands at map pixel (203, 91) in view 4; its dot covers the
# pixel up and left of it. The North American map has no red of its own.
read -r wx wy <<<"$(window_pos "$ZN_WIN")"
dot() { [ "$(pixel_at $((wx + 47 + 202)) $((wy + 39 + 90)))" = "255,0,0" ]; }
wait_for 5 dot || fail "no red dot at Minneapolis: $(pixel_at $((wx + 47 + 202)) $((wy + 39 + 90)))"
pass "the map shows the North American view with Minneapolis"
