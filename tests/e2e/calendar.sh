#!/usr/bin/env bash
# The calendar: opened with the calendar button, stepped with its arrows,
# closed; the main window keeps ticking while it is open. Read as a screen
# reader reads it, over AT-SPI: each day a table cell named with its long
# date, today's with ", today"; the keys bring the focus to the chosen day and
# move it, and the reader hears of each day that gets the focus.
# Runs on a private session bus, on which the AT-SPI bus starts.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
start_display xprop xev stdbuf
install_program "$1"

start_accessible_program TZ=UTC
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

# Today's cell in the tree, named as in the program's locale (English here):
# "Friday, January 1, 2027, today". Read with the date before and after, in
# case midnight passes meanwhile.
long_date() { LC_ALL=C TZ=UTC date -d "$1" '+%A, %B %-d, %Y'; }
day_before="$(TZ=UTC date +%F)"
today_cell() {
    read_tree && { grep -qP "^\d+\ttable cell\t\Q$(long_date "$day_before"), today\E\t" "$ZN_TREE" ||
        grep -qP "^\d+\ttable cell\t\Q$(long_date now), today\E\t" "$ZN_TREE"; }
}
wait_for 20 today_cell ||
    fail "no cell named '$(long_date now), today': $(grep -m3 'table cell' "$ZN_TREE" || true)"
grep -qP "^\d+\ttable\tJanuary\t" "$ZN_TREE" || fail "no table named January"
[ "$(grep -cP '^\d+\ttable cell\t' "$ZN_TREE")" -ge 365 ] || fail "fewer than 365 day cells"
pass "the days are cells of a table per month; today's reads '$(long_date now), today'"

# The focus as a reader hears of it: Tab reaches the days and ends on today's
# cell; Right moves it on to the next day's.
heard="$E2E_TMP/focus.txt"
timeout 120 /usr/bin/python3 "$(dirname "$0")/atspi_focus.py" "$ZN_PID" 110 >"$heard" \
    2>>"$E2E_TMP/atspi.log" &
E2E_PIDS+=($!)
listening() { grep -q '^listening$' "$heard"; }
wait_for 20 listening || fail "the focus listener did not start: $(cat "$E2E_TMP/atspi.log")"
heard_cell() { grep -qP "^table cell\t\Q$1\E$" "$heard"; }
today="$(TZ=UTC date +%F)"
for _ in 1 2 3; do
    xdotool windowfocus --sync "$cal_win" key Tab
    wait_for 3 grep -qP '^table cell\t' "$heard" && break
done
heard_cell "$(long_date "$today"), today" || today="$(TZ=UTC date +%F)"  # past midnight
heard_cell "$(long_date "$today"), today" ||
    fail "Tab did not bring the focus to today's cell; heard: $(tr '\n' ';' <"$heard")"
# The days' own focus comes first: the reader is left on the day.
[ "$(tail -n1 "$heard")" = "table cell	$(long_date "$today"), today" ] ||
    fail "the focus ended on '$(tail -n1 "$heard")', not on today's cell"
xdotool windowfocus --sync "$cal_win" key Right
wait_for 5 heard_cell "$(long_date "$today + 1 day")" ||
    fail "Right did not move the focus to the next day; heard: $(tr '\n' ';' <"$heard")"
pass "the focus heard on '$(long_date "$today"), today', then on '$(long_date "$today + 1 day")'"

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
