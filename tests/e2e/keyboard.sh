#!/usr/bin/env bash
# The keyboard alone, no mouse: Ctrl+, opens the settings, the tray box's
# letter switches tray mode on, Enter confirms and the main window has the
# focus back; Tab from the clock reaches the calendar button and Enter opens
# the calendar, whose year steps by key; Escape closes it and the main
# window has the focus back; Shift+Tab back to the minimise button and Space
# sends the window to the tray; a second start brings it back with the focus
# on the clock, where Space does nothing; Ctrl+Q unloads.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop timeout
start_tray_host
install_program "$1"
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null | head -n1; }
no_settings_dialog() { [ -z "$(settings_dialog)" ]; }
no_calendar() { [ -z "$(calendar)" ]; }
keys_to() { xdotool windowfocus --sync "$1" key --delay 150 "${@:2}"; }
# Keys to whichever window has the focus, as a hand types.
keys() { xdotool key --delay 150 "$@"; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

ini_put '[MainWin]' 'Left=100' 'Top=120' '[Display]' 'TrayIcon=0'
start_program
wait_shown

# Settings: the box's letter (Alt+R) checks "Run in system tray?" wherever
# the focus stands, and Enter presses OK. (The journey reaches the box by
# Tab.)
keys_to "$ZN_WIN" ctrl+comma
wait_for 10 settings_dialog >/dev/null || fail "Ctrl+, opened no settings dialog"
keys_to "$(settings_dialog)" alt+r Return
wait_for 5 no_settings_dialog || fail "Enter did not close the settings dialog"
wait_for 5 has_focus "$ZN_WIN" || fail "the main window did not get the focus back from the settings"
expect_setting Display TrayIcon 1
wait_for 5 tray_icon >/dev/null || fail "tray mode chosen by keys shows no icon"
pass "Ctrl+, then Alt+R and Enter switched tray mode on"

# The window gave its first control, the clock, the focus: Tab four times is
# the calendar button (minimise, close, set clock, calendar).
keys Tab Tab Tab Tab Return
wait_for 10 calendar >/dev/null || fail "Tab and Enter opened no calendar"
cal_win="$(calendar)"
read -r cx cy <<<"$(window_pos "$cal_win")"
year_shot() { import -window root -crop "110x32+$((cx + 240))+$cy" -depth 8 rgb:- 2>/dev/null | md5sum; }
year_is_not() { [ "$(year_shot)" != "$1" ]; }
year_painted() {
    [ "$(import -window root -crop "110x32+$((cx + 240))+$cy" -format %k info: 2>/dev/null)" -gt 1 ]
}
wait_for 5 year_painted || fail "the calendar shows no year"
start_year="$(year_shot)"
# Page Down steps the year where the calendar takes it; else its left arrow,
# reached with Tab, steps it with Space.
keys_to "$cal_win" Next
if wait_for 3 year_is_not "$start_year"; then
    pass "Page Down stepped the calendar's year"
else
    keys_to "$cal_win" Tab space
    wait_for 5 year_is_not "$start_year" || fail "no key stepped the calendar's year"
    pass "the calendar's arrow, reached with Tab, stepped the year with Space"
fi
keys_to "$cal_win" Escape
wait_for 5 no_calendar || fail "Escape did not close the calendar"
wait_for 5 has_focus "$ZN_WIN" || fail "the calendar closed, and the focus is on $(xdotool getwindowfocus)"
pass "Escape closed the calendar and the main window has the focus back"

# Back from the calendar button to the minimise button, and Space.
keys shift+Tab shift+Tab shift+Tab space
wait_for 5 is_unmapped "$ZN_WIN" || fail "Space on the minimise button did not hide the window"
program_runs || fail "the program ended"
pass "Shift+Tab to the minimise button and Space sent the window to the tray"

# A second start brings it back, as the desktop's launcher would.
(cd "$ZN_DIR" && exec timeout 30 setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
    env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb ./zonaria >"$E2E_TMP/again.log" 2>&1) ||
    fail "the second start failed: $(cat "$E2E_TMP/again.log")"
wait_for 5 is_viewable "$ZN_WIN" || fail "the second start left the window in the tray"
wait_for 5 has_focus "$ZN_WIN" || fail "the window came back without the focus"
pass "restored"

# The focus is on the clock: Space and Enter there are nothing, and Escape
# does nothing to the main window; Ctrl+Q unloads.
keys space Return Escape
wait_ticks 1
is_viewable "$ZN_WIN" && program_runs || fail "Space, Enter or Escape hid the window or ended the program"
keys_to "$ZN_WIN" ctrl+q
wait_program_end 10
expect_setting MainWin Minimized 0
expect_setting MainWin Left 100
pass "Space, Enter and Escape left the window alone; Ctrl+Q unloaded and saved the position"
