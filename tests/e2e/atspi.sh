#!/usr/bin/env bash
# A screen reader's view of the main window over AT-SPI: a frame named
# "Zonaria"; the clock panel as one text whose name is the time and date the
# title shows, read afresh as the clock ticks, though readers hear of it only
# once a minute; the six buttons by name and
# description; the map's cities as children with their time, difference and
# day or night. Then the keyboard alone: Tab to the map and Up steps to the
# last city, which becomes the focused item and shows its hint, read as the
# tool tip. Runs on a private session bus (dbus-run-session), on which the
# AT-SPI bus starts.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
start_display
install_program "$1"

ini_put '[MainWin]' 'Left=100' 'Top=120' \
    '[World Cities]' 'City 1=London, England' 'City 2=Tokyo, Japan'
start_accessible_program
wait_shown
wait_for 20 tree_has push_button Settings || fail "no button named Settings: $(cat "$ZN_TREE")"

grep -qP "^1\tframe\tZonaria\t" "$ZN_TREE" || fail "the main window is no frame named Zonaria: $(grep -P '^1\t' "$ZN_TREE")"
pass "the main window is a frame named Zonaria"

for pair in "Minimize|Minimize" "Close|Close" "Set clock|Set system clock" \
    "Calendar|Show calendar" "Settings|Change program settings" "Help|Open help file"; do
    name="${pair%%|*}" description="${pair#*|}"
    grep -qP "^\d+\tpush button\t\Q$name\E\t\Q$description\E\t" "$ZN_TREE" ||
        fail "no push button '$name' described '$description'"
done
pass "the six buttons have names and descriptions"

# The map: a list named "Map" whose items are the cities, each with its time,
# weekday, difference to this PC and day or night, described by its zone and
# the day's sunrise and sunset, lying within the map on the screen, with one
# action, a press that shows the city's hint.
grep -qP "^\d+\tlist\tMap\t" "$ZN_TREE" || fail "no list named Map"
difference='(same time as here|(\d+ hours?( \d+ minutes?)?|\d+ minutes?) (ahead|behind))'
for city in London Tokyo; do
    line="$(grep -m1 -P "^\d+\tlist item\t$city, \d{1,2}:\d\d( [AP]M)?, [A-Z][a-z]+day, $difference, (day|night)\t.*UTC.*(sunrise|Sun does not)" "$ZN_TREE")"
    [ -n "$line" ] || fail "no map item for $city with its time, difference and day or night: $(grep -m1 "list item.$city" "$ZN_TREE")"
    IFS=, read -r x y _ _ <<<"$(cut -f5 <<<"$line")"
    [ "$x" -ge $((100 + 47 - 8)) ] && [ "$x" -le $((100 + 363)) ] &&
        [ "$y" -ge $((120 + 39 - 8)) ] && [ "$y" -le $((120 + 197)) ] ||
        fail "$city's item lies at $x,$y, off the map"
    [ "$(cut -f7 <<<"$line")" = "Press=Shows the city's hint on the map" ] ||
        fail "$city's item has the actions '$(cut -f7 <<<"$line")'"
    pass "map item: $(cut -f3 <<<"$line")"
done

# The clock panel: one label named with the time and the date the title
# shows, read afresh as the clock ticks; its two labels are not read apart.
title_now() { window_title "$ZN_WIN"; }
panel_reads_title() {
    read_tree || return 1
    local t
    t="$(title_now)"
    grep -qP "^2\tlabel\t\Q$t\E\tClock\t" "$ZN_TREE"
}
wait_for 10 panel_reads_title || fail "the clock panel does not read '$(title_now)': $(grep -P '\tlabel\t' "$ZN_TREE")"
first="$(grep -P "^2\tlabel\t.*\tClock\t" "$ZN_TREE" | cut -f3)"
panel_moved_on() { read_tree && ! grep -qP "^2\tlabel\t\Q$first\E\tClock\t" "$ZN_TREE"; }
wait_for 10 panel_moved_on || fail "the clock panel stayed '$first'"
[ "$(grep -cP '\tlabel\t' "$ZN_TREE")" = 1 ] || fail "the clock's labels are read apart: $(grep -P '\tlabel\t' "$ZN_TREE")"
pass "the clock panel reads '$first', then '$(grep -P "^2\tlabel\t.*\tClock\t" "$ZN_TREE" | cut -f3)'"

# Readers hear of the clock's new name once a minute, not every second: in
# four seconds at most one name change of the clock (a minute may turn
# meanwhile, and then the map's cities take their new times too).
events="$E2E_TMP/events.txt"
timeout 30 /usr/bin/python3 "$(dirname "$0")/atspi_events.py" "$ZN_PID" 4 >"$events" ||
    fail "the events could not be read: $(cat "$events")"
renamed="$(awk -F'\t' '$2 == "object:property-change:accessible-name" && $3 == "label" { n += $1 } END { print n + 0 }' "$events")"
[ "$renamed" -le 1 ] || fail "$renamed name changes in four seconds: $(tr '\n' '|' <"$events")"
pass "$renamed name changes in four seconds"

# The keyboard alone: the window gave the clock the focus; Tab past the six
# buttons to the map, and Up to the last city, Tokyo.
# Whether the focused element has the role $1 and a name that begins with $2.
focused_is() {
    read_tree && awk -F'\t' -v role="$1" -v name="$2" '
        $2 == role && substr($3, 1, length(name)) == name && $6 ~ /focused/ { found = 1 }
        END { exit !found }' "$ZN_TREE"
}
xdotool windowfocus --sync "$ZN_WIN"
wait_for 10 focused_is label "" || fail "the clock does not have the focus: $(grep focused "$ZN_TREE")"
xdotool key --delay 150 Tab Tab Tab Tab Tab Tab Tab
wait_for 10 focused_is list Map || fail "seven Tabs did not reach the map: $(grep focused "$ZN_TREE")"
xdotool key Up
wait_for 10 focused_is "list item" "Tokyo, " || fail "Up did not step to Tokyo: $(grep focused "$ZN_TREE")"
grep -qP "^\d+\tlist item\tTokyo, .*\tfocused,selected\t" "$ZN_TREE" || fail "Tokyo is not the selected item"
tip="$E2E_TMP/tip.txt"
tip_is_tokyos() {
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_tooltip.py" "$ZN_PID" >"$tip" 2>/dev/null &&
        grep -qP '^Tokyo: \d{1,2}:\d\d' "$tip"
}
wait_for 10 tip_is_tokyos || fail "the map shows no hint for Tokyo: '$(cat "$tip")'"
pass "Tab to the map and Up: Tokyo is the focused item, its hint shown: $(tr '\n' ' ' <"$tip")"
