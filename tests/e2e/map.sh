#!/usr/bin/env bash
# The map at a fixed moment: 21 June 2024, 12:00 UTC. The Sun's disc stands
# where the Sun is overhead and the cities' red dots where the projection
# puts them, in the world view and in the North American view.
source "$(dirname "$0")/lib.sh"
require_tools faketime
start_display
install_program "$1"

map_left=47
map_top=39
# Screen colour of map pixel (x, y).
map_pixel() { pixel_at $((map_left + $1)) $((map_top + $2)); }
map_pixel_is() { [ "$(map_pixel "$1" "$2")" = "$3" ]; }
# A loaded machine may paint late: wait for the colour before failing.
expect_map_pixel() {
    wait_for 10 map_pixel_is "$1" "$2" "$3" ||
        fail "$4: map pixel ($1,$2) is $(map_pixel "$1" "$2"), expected $3"
}
run_at_noon() {
    # A sanitizer build would refuse a preloaded library ahead of its own.
    start_program TZ=UTC LANG=en_US.UTF-8 FAKETIME="@2024-06-21 11:59:58" \
        LD_PRELOAD="$faketime_lib" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    # The first tick draws the map; the minute's redraw follows at 12:00.
    wait_for 10 clock_at_noon || fail "the clock shows '$(window_title "$ZN_WIN")', not 12:00"
}
clock_at_noon() { [[ "$(window_title "$ZN_WIN")" == 12:* ]]; }
faketime_library() {
    local lib
    for lib in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 /usr/lib/*/faketime/libfaketime.so.1; do
        [ -e "$lib" ] && { echo "$lib"; return 0; }
    done
    return 1
}
# Looked up here, not inside a command substitution, whose exit would end
# only the substitution's subshell.
faketime_lib="$(faketime_library)" || skip "libfaketime not found"

yellow="255,255,0"
red="255,0,0"

# View 0: the Sun at (159, 58); London at (159, 33), New York at (94, 43).
ini_put "[World Cities]" "City 1=London, England" "City 2=New York, New York" "[Display]" "Map view=0"
run_at_noon
for d in "0 0" "-3 0" "3 -1" "0 -3" "0 3"; do
    read -r dx dy <<<"$d"
    expect_map_pixel $((159 + dx)) $((58 + dy)) "$yellow" "the Sun's disc"
done
[ "$(map_pixel 165 58)" != "$yellow" ] || fail "the Sun's disc is wider than it should be"
expect_map_pixel 158 32 "$red" "London's dot"
expect_map_pixel 93 42 "$red" "New York's dot"
pass "view 0: Sun at (159,58), London and New York in place"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# View 4: Minneapolis at (203, 91), New York at (253, 102).
ini_put "[USA Cities]" "City 1=Minneapolis, Minnesota" "City 2=New York, New York" "[Display]" "Map view=4"
run_at_noon
expect_map_pixel 202 90 "$red" "Minneapolis's dot"
expect_map_pixel 252 101 "$red" "New York's dot"
pass "view 4: Minneapolis and New York in place"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# The map at another moment: six notches of the wheel with Shift held move it
# six hours on, to 18:00 UTC, where the Sun stands over 90 degrees west, a
# quarter of the map's width from noon's place; the marker fills the map's
# corner in the clock panel's colours. Escape brings the map back to now.
ini_put "[World Cities]" "City 1=London, England" "[Display]" "Map view=0" "[MainWin]" "Left=0" "Top=0"
run_at_noon
read -r win_x win_y <<<"$(window_pos "$ZN_WIN")"
[ "$win_x $win_y" = "0 0" ] || fail "the window lies at $win_x,$win_y, not 0,0"
xdotool mousemove $((map_left + 200)) $((map_top + 120)) keydown shift \
    click --repeat 6 --delay 60 4 keyup shift
sun_x=$((159 - 316 / 4))
expect_map_pixel "$sun_x" 58 "$yellow" "the Sun's disc six hours on"
expect_map_pixel 2 2 "0,255,255" "the marker's frame"
[ "$(map_pixel 159 58)" != "$yellow" ] || fail "the Sun's disc stayed at noon's place"
pass "Shift and the wheel showed the map six hours on, with its marker"
xdotool windowfocus --sync "$ZN_WIN" key Escape
expect_map_pixel 159 58 "$yellow" "the Sun's disc back at now"
[ "$(map_pixel 2 2)" != "0,255,255" ] || fail "the marker stayed after Escape"
pass "Escape brought the map back to now"
