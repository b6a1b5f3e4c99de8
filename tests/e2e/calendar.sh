#!/usr/bin/env bash
# The calendar: opened with the calendar button, stepped with its arrows,
# closed; the main window keeps ticking while it is open.
source "$(dirname "$0")/lib_tray.sh"
start_display xprop xev stdbuf
install_program "$1"

start_program
ticked() { [ "$(xdotool getwindowname "$ZN_WIN")" != "Zonaria" ]; }
wait_for 3 ticked || fail "no tick changed the title"
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null; }
click_in "$ZN_WIN" 386 82  # ibShowCal at (376, 72), 20 x 20
wait_for 5 calendar >/dev/null || fail "the calendar button opened no calendar"
cal_win="$(calendar)"
[ "$(window_size "$cal_win")" = "576x405" ] || fail "calendar is $(window_size "$cal_win")"
[ "$(window_pos "$cal_win")" = "224 181" ] || fail "calendar at $(window_pos "$cal_win"), not centred"
pass "the calendar opened, 576x405, centred"

t1="$(window_title "$ZN_WIN")"
wait_for 5 title_is_not "$t1" || fail "the main window stopped ticking while the calendar is open"
pass "the main window ticks meanwhile ('$t1' then '$(window_title "$ZN_WIN")')"

# The year label (240, 0), 110 x 32, as pixels: a step back changes it, a
# step forward restores it.
read -r cx cy <<<"$(window_pos "$cal_win")"
year_shot() { import -window root -crop "110x32+$((cx + 240))+$cy" -depth 8 rgb:- 2>/dev/null | md5sum; }
year_is() { [ "$(year_shot)" = "$1" ]; }
year_is_not() { [ "$(year_shot)" != "$1" ]; }
# Painted: the label holds its digits, more than one colour.
year_painted() {
    [ "$(import -window root -crop "110x32+$((cx + 240))+$cy" -format %k info: 2>/dev/null)" -gt 1 ]
}
wait_for 5 year_painted || fail "the calendar shows no year"
start_year="$(year_shot)"
click_in "$cal_win" 224 16  # LeftBtn
wait_for 5 year_is_not "$start_year" || fail "the left arrow did not change the year"
click_in "$cal_win" 368 16  # RightBtn
wait_for 5 year_is "$start_year" || fail "back and forth did not return to the start year"
pass "the arrows step the year and come back"

# Clicked many times in a row, the window stays.
xdotool mousemove $((cx + 224)) $((cy + 16)) click --repeat 40 --delay 5 1
wait_for 5 year_is_not "$start_year" || fail "many clicks on the left arrow did not change the year"
[ -n "$(calendar)" ] && program_runs || fail "the calendar or the program went away under many clicks"
pass "many clicks on an arrow"

xdotool windowfocus --sync "$cal_win" key Escape
wait_for 3 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Zonaria - Calendar\$' 2>/dev/null)\" ]" ||
    fail "the calendar did not close"
program_runs || fail "the program ended with the calendar"
t3="$(window_title "$ZN_WIN")"
wait_for 5 title_is_not "$t3" || fail "the main window stopped ticking after the calendar"
pass "the calendar closed; the program runs on"

# Open and close again: a new calendar each time.
click_in "$ZN_WIN" 386 82
wait_for 5 calendar >/dev/null || fail "the calendar did not open a second time"
xdotool windowfocus --sync "$(calendar)" key Escape
wait_for 3 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Zonaria - Calendar\$' 2>/dev/null)\" ]" ||
    fail "the second calendar did not close"
pass "opened and closed a second time"
