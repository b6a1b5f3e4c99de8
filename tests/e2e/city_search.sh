#!/usr/bin/env bash
# Any city of the world from the settings dialog's search: on the Cities page
# the search field has the keyboard; "auck" and Enter add Auckland from the
# world atlas, "kathm" and Enter add Kathmandu (a zone a quarter hour off the
# hour), Tab and Enter press OK. The settings file lists both, their rows are
# appended to added-cities.dat after the lines already there, and after a
# restart the map still shows Auckland's dot.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"
[[ "$(ldconfig -p)" == *"libgeonames.so.0 "* ]] || skip "the world atlas (libgeonames0) is not installed"

settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
dialog_gone() { [ -z "$(settings_dialog)" ]; }
added="$ZN_DIR/added-cities.dat"

ini_put "[MainWin]" "Left=300" "Top=200" \
    "[Display]" "Map view=0" "Show shadow=0" "[World Cities]" "City 1=London, England"
printf '# cities of my own\r\n' >"$added"

# View 0 spans longitude -180 to 180 over the map's 316 pixels, with 0 at
# pixel 159, and latitude 90 to -90 over its 158 rows: Auckland (-36.85,
# 174.76) stands near map pixel (312, 111). Its dot is the only red there.
auckland_dot() {
    local wx wy
    read -r wx wy <<<"$(window_pos "$ZN_WIN")"
    import -window root -crop "9x9+$((wx + 47 + 308))+$((wy + 39 + 107))" -depth 8 txt:- 2>/dev/null |
        grep -q '(255,0,0)'
}

start_program
wait_shown
auckland_dot && fail "a red dot at Auckland before it was added"

click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
wait_for 10 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Zonaria Settings\$" 2>/dev/null)" ]' ||
    fail "the settings button opened no dialog"
dlg="$(settings_dialog)"
# The page tabs hold the focus; three pages right is "Cities", whose search
# field then has the keyboard. Enter adds the first city found and leaves
# the dialog open.
xdotool windowfocus --sync "$dlg" key --delay 150 Right Right Right
xdotool windowfocus --sync "$dlg" type --delay 60 "auck"
xdotool windowfocus --sync "$dlg" key --delay 150 Return
wait_for 5 test -s "$added" || fail "Enter stored no row"
[ -n "$(settings_dialog)" ] || fail "Enter in the search field closed the dialog"
xdotool windowfocus --sync "$dlg" key --delay 100 ctrl+a BackSpace
xdotool windowfocus --sync "$dlg" type --delay 60 "kathm"
xdotool windowfocus --sync "$dlg" key --delay 150 Return
wait_for 5 grep -q '^Kathmandu' "$added" || fail "Enter stored no row for Kathmandu"
# Enter in the list of cities would add one: Shift+Tab goes back to the page
# tabs, where Enter presses OK.
xdotool windowfocus --sync "$dlg" key --delay 150 shift+Tab Return
wait_for 5 dialog_gone || fail "OK did not close the dialog"

expect_setting "World Cities" "City 1" "Auckland, New Zealand"
expect_setting "World Cities" "City 2" "Kathmandu, Nepal"
expect_setting "World Cities" "City 3" "London, England"
expect_setting "World Cities" "City 4" ""
pass "OK wrote the list with Auckland and Kathmandu"

# The old line stays as it was; each new row holds its label, its zone's
# standard offset, rule 0, the zone and its exact position.
cmp -s -n 20 "$added" <(printf '# cities of my own\r\n') || fail "the first line of added-cities.dat changed"
row_of() { grep -a "^$1" "$added" | tr -d '\r'; }
auck="$(row_of "Auckland, New Zealand ")"
kath="$(row_of "Kathmandu, Nepal ")"
[ "${auck:33:5}" = "+12.0" ] && [ "${auck:55:2}" = " 0" ] || fail "Auckland's row: '$auck'"
[[ "${auck:58}" =~ ^Pacific/Auckland\ -36\.8[0-9]*\ 174\.7[0-9]*$ ]] || fail "Auckland's row: '$auck'"
[ "${kath:33:5}" = "+5.75" ] || fail "Kathmandu's row: '$kath'"
[[ "${kath:58}" =~ ^Asia/Kathmandu\ 27\.7[0-9]*\ 85\.3[0-9]*$ ]] || fail "Kathmandu's row: '$kath'"
[ "$(wc -l <"$added")" -eq 3 ] || fail "added-cities.dat has $(wc -l <"$added") lines, not 3"
# Its time is the zone's own: 5 h 45 min ahead of UTC, which no rule of whole
# or half hours gives.
[ "$(TZ=Asia/Kathmandu date +%z)" = "+0545" ] || fail "the zone database puts Kathmandu elsewhere"
pass "added-cities.dat holds both rows after the line already there"

wait_for 5 auckland_dot || fail "no red dot at Auckland after OK"
pass "the map shows Auckland's dot"

# After a restart the resolver finds Auckland in added-cities.dat again.
kill "$ZN_PID"
wait_program_end 10
start_program
wait_shown
wait_for 5 auckland_dot || fail "no red dot at Auckland after a restart"
expect_setting "World Cities" "City 1" "Auckland, New Zealand"
pass "after a restart the map still shows Auckland"
