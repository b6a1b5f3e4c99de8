#!/usr/bin/env bash
# The icon's menu under a real tray host (trayer) while the settings dialog,
# its skin chooser, the meeting planner or a set-clock result box is open: each is modal to its own
# window only, so the menu opens at every right click; "Unload" with the
# dialog and the chooser open ends the program.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop
start_tray_host
install_program "$1"

# Nothing listens on 127.0.0.99 port 37: a clock update fails at once.
ini_put '[Display]' 'TrayIcon=1' '[Clock]' 'Time server=127.0.0.99'
start_program
wait_for 5 tray_icon >/dev/null || fail "no icon in the tray"

shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
settings_dialog() { shown 'Zonaria Settings'; }
chooser() { shown 'Choose skin file'; }
# The result box is titled "Zonaria"; the main window's title is the time.
result_box() { shown Zonaria; }

# Opens the menu with a right click on the icon, then presses $1; the
# windows after it are the program's open windows other than the menu.
menu_item() {
    local keys="$1"
    shift
    click_icon 3
    wait_for 10 popup_menu_except "$@" >/dev/null || fail "no menu on a right click (open: $*)"
    xdotool key $keys
    wait_for 10 no_popup_menu_except "$@" || fail "the menu stayed open"
}
menu_answers() { for _ in 1 2 3; do menu_item Escape "$@"; done; }

open_settings() {
    click_in "$ZN_WIN" 386 106  # ibSettings
    wait_for 10 settings_dialog >/dev/null || fail "the settings button opened no dialog"
    dlg="$(settings_dialog)"
}
open_chooser() {
    # On "General": Tab past the two check boxes and the file name to "Choose...".
    xdotool windowfocus --sync "$dlg" key --delay 150 Tab Tab Tab Tab space
    wait_for 10 chooser >/dev/null || fail "Choose... opened no file dialog"
    chooser_win="$(chooser)"
}

open_settings
menu_answers "$dlg"
pass "the menu answers while the settings dialog is open"

open_chooser
menu_answers "$dlg" "$chooser_win"
pass "the menu answers while the skin chooser is open"
xdotool windowfocus --sync "$chooser_win" key Escape
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Choose skin file\$" 2>/dev/null)" ]' ||
    fail "the chooser did not close"
xdotool windowfocus --sync "$dlg" key Escape
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Zonaria Settings\$" 2>/dev/null)" ]' ||
    fail "the settings dialog did not close"

# The meeting planner, chosen by its letter.
planner() { shown 'Plan a meeting'; }
click_icon 3
wait_for 10 popup_menu >/dev/null || fail "no menu on a right click"
xdotool key p
wait_for 10 planner >/dev/null || fail "Plan a meeting… opened no planner"
pl="$(planner)"
wait_for 10 no_popup_menu_except "$pl" || fail "the menu stayed open"
menu_answers "$pl"
pass "the menu answers while the meeting planner is open"
xdotool windowfocus --sync "$pl" key Escape
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Plan a meeting\$" 2>/dev/null)" ]' ||
    fail "the planner did not close"
click_icon 3
wait_for 10 popup_menu >/dev/null || fail "no menu on a right click"
xdotool key Down Down Return  # "Sync Clock"
wait_for 15 result_box >/dev/null || fail "Sync Clock showed no result box"
box="$(result_box)"
wait_for 10 no_popup_menu_except "$box" || fail "the menu stayed open"
menu_answers "$box"
pass "the menu answers while the set-clock result box is open"
xdotool windowfocus --sync "$box" key Return
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Zonaria\$" 2>/dev/null)" ]' ||
    fail "the result box did not close"
log="$(ini_get Clock Log)"
[[ "$log" == *"  Unable to access server 127.0.0.99" ]] || fail "Log is '$log'"

open_settings
open_chooser
menu_item "Up Return" "$dlg" "$chooser_win"  # "Unload"
wait_program_end 5
expect_setting MainWin Minimized 0
pass "Unload with the settings dialog and the chooser open ended the program"
