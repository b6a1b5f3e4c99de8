#!/usr/bin/env bash
# A screen reader's view of the main window over AT-SPI: the six buttons by
# name and description, the clock panel's time as the title shows it, and
# the map's cities as children with their time, difference and day or night. Runs on a private
# session bus (dbus-run-session), on which the AT-SPI bus starts.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
start_display
install_program "$1"

ini_put '[MainWin]' 'Left=100' 'Top=120' \
    '[World Cities]' 'City 1=London, England' 'City 2=Tokyo, Japan'
start_accessible_program
wait_shown
wait_for 20 tree_has push_button Settings || fail "no button named Settings: $(cat "$ZN_TREE")"

for pair in "Minimize|Minimize" "Close|Close" "Set clock|Set system clock" \
    "Calendar|Show calendar" "Settings|Change program settings" "Help|Open help file"; do
    name="${pair%%|*}" description="${pair#*|}"
    grep -qP "^\d+\tpush button\t\Q$name\E\t\Q$description\E\t" "$ZN_TREE" ||
        fail "no push button '$name' described '$description'"
done
pass "the six buttons have names and descriptions"

# The map: a list named "Map" whose items are the cities, each with its time,
# weekday, difference to this PC and day or night, described by its zone and
# the day's sunrise and sunset, lying within the map on the screen.
grep -qP "^\d+\tlist\tMap\t" "$ZN_TREE" || fail "no list named Map"
difference='(same time as here|(\d+ hours?( \d+ minutes?)?|\d+ minutes?) (ahead|behind))'
for city in London Tokyo; do
    line="$(grep -m1 -P "^\d+\tlist item\t$city, \d{1,2}:\d\d( [AP]M)?, [A-Z][a-z]+day, $difference, (day|night)\t.*UTC.*(sunrise|Sun does not)" "$ZN_TREE")"
    [ -n "$line" ] || fail "no map item for $city with its time, difference and day or night: $(grep -m1 "list item.$city" "$ZN_TREE")"
    IFS=, read -r x y _ _ <<<"$(cut -f5 <<<"$line")"
    [ "$x" -ge $((100 + 47 - 8)) ] && [ "$x" -le $((100 + 363)) ] &&
        [ "$y" -ge $((120 + 39 - 8)) ] && [ "$y" -le $((120 + 197)) ] ||
        fail "$city's item lies at $x,$y, off the map"
    pass "map item: $(cut -f3 <<<"$line")"
done

# The clock panel: the time label reads the time the title shows, and reads
# on as the clock ticks.
time_now() { window_title "$ZN_WIN" | sed 's/  .*//'; }
panel_reads_title_time() {
    read_tree || return 1
    local t
    t="$(time_now)"
    grep -qP "^\d+\tlabel\t\Q$t\E\tTime\t" "$ZN_TREE"
}
wait_for 10 panel_reads_title_time || fail "the panel's time does not read '$(time_now)'"
first="$(grep -P "\tlabel\t.*\tTime\t" "$ZN_TREE" | cut -f3)"
time_moved_on() { read_tree && ! grep -qP "^\d+\tlabel\t\Q$first\E\tTime\t" "$ZN_TREE"; }
wait_for 10 time_moved_on || fail "the panel's time stayed '$first'"
grep -qP "^\d+\tlabel\t\S.*\tDate\t" "$ZN_TREE" || fail "no date in the clock panel"
pass "the clock panel reads '$first', then '$(grep -P "\tlabel\t.*\tTime\t" "$ZN_TREE" | cut -f3)', and the date"
