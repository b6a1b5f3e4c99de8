#!/usr/bin/env bash
# The meeting planner on a real display, read as a screen reader reads it:
# Ctrl+P opens it over the displayed cities, each cell named by the city's
# time, weekday and hour; the keys alone choose the hour, which the line under
# the table says and the map shows; Ctrl+C puts the line on the clipboard;
# Escape closes it and the map is at now again. A day of the calendar,
# double-clicked, opens it on that day. In Arabic it runs right to left.
# Runs on a private session bus, on which the AT-SPI bus starts.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
require_tools xclip
start_display
install_program "$1"
ini_put '[MainWin]' 'Left=100' 'Top=120' \
    '[World Cities]' 'City 1=Tokyo, Japan' 'City 2=New York, New York'

planner() { window_titled "$1"; }
dump="$E2E_TMP/planner.txt"
read_planner() {
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_dump.py" "$ZN_PID" "$1" >"$dump.new" \
        2>>"$E2E_TMP/atspi.log" && mv "$dump.new" "$dump"
}
# The text of the line under the table, "… here = … Tokyo = … New York".
line_text() { awk -F'\t' '$1 == "label" && $3 == "The selected hour" {print $2; exit}' "$dump"; }
map_description() { awk -F'\t' '$2 == "list" && $3 == "Map" {print $4; exit}' "$ZN_TREE"; }
# What people do at a local hour: the planner's default working day.
hour_class() {
    local h=$((10#$1))
    if [ "$h" -ge 9 ] && [ "$h" -lt 17 ]; then echo "work hours"
    elif [ "$h" -ge 7 ] && [ "$h" -lt 22 ]; then echo "waking hours"
    else echo night; fi
}
# Tokyo's cell for the hour of UTC that begins at the epoch second $1.
tokyo_cell() {
    local t
    t="$(TZ=Asia/Tokyo LC_ALL=C date -d "@$1" '+%H:00, %A')"
    echo "Tokyo, $t, $(hour_class "${t:0:2}")"
}

start_accessible_program TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
wait_shown
hour_before=$(( $(date +%s) / 3600 * 3600 ))
xdotool windowfocus --sync "$ZN_WIN" key ctrl+p
wait_for 10 planner "Plan a meeting" >/dev/null || fail "Ctrl+P opened no planner"
hour_after=$(( $(date +%s) / 3600 * 3600 ))
cell_shown() {
    read_tree && { grep -qP "^\d+\ttable cell\t\Q$(tokyo_cell "$hour_before")\E\t" "$ZN_TREE" ||
        grep -qP "^\d+\ttable cell\t\Q$(tokyo_cell "$hour_after")\E\t" "$ZN_TREE"; }
}
wait_for 20 cell_shown ||
    fail "no cell named '$(tokyo_cell "$hour_after")': $(grep -m3 'table cell' "$ZN_TREE")"
grep -qP "^\d+\ttable cell\tNew York, \d\d:00, [A-Z][a-z]+day, (work hours|waking hours|night)\t" \
    "$ZN_TREE" || fail "no cell for New York"
pass "the planner's cells: '$(tokyo_cell "$hour_after")' and New York's"

wait_for 10 read_planner "Plan a meeting" || fail "the planner is not on the bus"
first="$(line_text)"
[[ "$first" =~ ^[A-Z][a-z]{2}\ [0-9]{1,2}\ [A-Z][a-z]{2}\ [0-9]{2}:00\ here\ =\ .*Tokyo\ =\ .*New\ York$ ]] ||
    fail "the line under the table reads '$first'"
# The keys alone choose an hour far from now, in the line and on the map:
# End then Left (22:00) in the morning, Home then Right (01:00) after noon.
if [ "$(date -u +%H)" -lt 12 ]; then keys=(End Left) hour=22; else keys=(Home Right) hour=01; fi
xdotool key "${keys[@]}"
line_moved() { read_planner "Plan a meeting" && [[ "$(line_text)" == *" $hour:00 here = "* ]]; }
wait_for 10 line_moved || fail "${keys[*]} left the line at '$(line_text)'"
next="$(line_text)"
map_shows_later() { read_tree && [[ "$(map_description)" =~ ,\ (in\ [0-9]+\ h|.*\ h\ .*ago) ]]; }
wait_for 10 map_shows_later || fail "the map's marker reads '$(map_description)'"
pass "${keys[*]} moved the hour: '$first', then '$next'; the map shows '$(map_description)'"

xdotool key ctrl+c
copied() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$next" ]; }
wait_for 10 copied || fail "the clipboard holds '$(timeout 5 xclip -o -selection clipboard 2>&1)'"
pass "Ctrl+C copied the line"

xdotool key Escape
closed() { [ -z "$(planner "Plan a meeting")" ]; }
wait_for 10 closed || fail "Escape did not close the planner"
map_at_now() { read_tree && ! [[ "$(map_description)" =~ ,\ (in\ [0-9]|.*ago) ]]; }
wait_for 10 map_at_now || fail "the map stayed at '$(map_description)'"
pass "Escape closed the planner and the map is at now again"

# 14 March of this year in the calendar, the third month of the first row:
# its day in its week row and weekday column of 18 by 15 pixels, the weeks
# from Monday, the first day of the C locale's week.
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null | head -n1; }
click_in "$ZN_WIN" 386 82  # the calendar button
wait_for 10 calendar >/dev/null || fail "no calendar"
year="$(date +%Y)"
cell=$(( $(date -d "$year-03-01" +%u) - 1 + 13 ))
read -r cx cy <<<"$(window_pos "$(calendar)")"
double_click_at $((cx + 8 + 2 * 144 + 9 + cell % 7 * 18)) $((cy + 48 + 2 + 15 + cell / 7 * 15 + 7))
wait_for 10 planner "Plan a meeting" >/dev/null || fail "a double click on 14 March opened no planner"
on_the_day() {
    read_planner "Plan a meeting" && [[ "$(line_text)" == "$(LC_ALL=C date -d "$year-03-14" '+%a %-d %b') "* ]]
}
wait_for 10 on_the_day || fail "the planner opened on '$(line_text)', not on 14 March"
pass "a double click on 14 March in the calendar opened the planner on it: '$(line_text)'"
xdotool windowfocus --sync "$(planner "Plan a meeting")" key Escape
wait_for 10 closed || fail "Escape did not close the planner from the calendar"
xdotool windowfocus --sync "$(calendar)" key Escape
wait_for 10 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Zonaria - Calendar\$' 2>/dev/null)\" ]" ||
    fail "the calendar did not close"

# Arabic: the previous day's arrow on the right of the next day's.
xdotool windowfocus --sync "$ZN_WIN" key ctrl+q
wait_program_end 10
start_accessible_program TZ=UTC LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8 LANGUAGE=
wait_shown
xdotool windowfocus --sync "$ZN_WIN" key ctrl+p
title="تخطيط اجتماع"
wait_for 10 planner "$title" >/dev/null || fail "Ctrl+P opened no planner in Arabic"
wait_for 10 read_planner "$title" || fail "the Arabic planner is not on the bus"
x_of() { awk -F'\t' -v n="$1" '$2 == n {split($4, p, " "); print p[1]; exit}' "$dump"; }
previous="$(x_of "اليوم السابق")" next_day="$(x_of "اليوم التالي")"
[ -n "$previous" ] && [ -n "$next_day" ] || fail "no day arrows in: $(head -n 5 "$dump")"
[ "$previous" -gt "$next_day" ] || fail "the previous day's arrow at $previous, the next's at $next_day"
pass "in Arabic the previous day's arrow stands right of the next day's ($previous > $next_day)"
