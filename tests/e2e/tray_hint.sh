#!/usr/bin/env bash
# The tray icon's tool tip under a real XEmbed tray host (trayer), read as a
# screen reader reads it: the PC's time and date, then each city of the
# display list with its local time and difference; the open tip follows the
# clock, closes when the pointer leaves the icon, and closes in its time
# while the pointer stays. Runs on a private session bus, on which the
# AT-SPI bus starts; no StatusNotifierWatcher runs there, so Qt puts its icon
# into the XEmbed tray.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
source "$(dirname "$0")/lib_tray.sh"
start_display
start_tray_host
install_program "$1"

cities=("London|Europe/London" "Tokyo|Asia/Tokyo" "New Delhi|Asia/Kolkata"
        "New York|America/New_York")
ini_put '[Display]' 'TrayIcon=1' '[World Cities]' 'City 1=London, England' \
    'City 2=Tokyo, Japan' 'City 3=New Delhi, India' 'City 4=New York, New York'
start_accessible_program TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
wait_for 5 tray_icon >/dev/null || fail "no icon in the tray"
wait_ticks 1

tip="$E2E_TMP/tip.txt"
read_tip() {
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_tooltip.py" "$ZN_PID" >"$tip.new" \
        2>>"$E2E_TMP/atspi.log" && mv "$tip.new" "$tip"
}
no_tip() { ! read_tip; }
tip_is_now() { read_tip && hint_is_now "$tip" "${cities[@]}"; }
first_line() { head -n1 "$tip"; }
first_line_changed() { read_tip && [ "$(first_line)" != "$1" ]; }

# A hand rests the pointer on the icon: it moves there, and a little within.
icon="$(tray_icon)"
read -r ix iy <<<"$(window_pos "$icon")"
read -r iw ih <<<"$(window_size "$icon" | tr x ' ')"
xdotool mousemove $((ix + iw / 2 - 2)) $((iy + ih / 2 - 2))
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2))
wait_for 20 read_tip || fail "no tool tip over the icon: $(tail -n 5 "$E2E_TMP/atspi.log")"
opened=$SECONDS
# A minute may turn between the reading and the lines computed here.
wait_for 10 tip_is_now ||
    fail "the tool tip reads '$(cat "$tip")', not the cities '$(hint_city_lines "${cities[@]}")'"
pass "the tool tip: $(tr '\n' '|' <"$tip")"

shown="$(first_line)"
wait_for 5 first_line_changed "$shown" || fail "the open tool tip stayed at '$shown'"
tip_is_now || wait_for 10 tip_is_now || fail "the open tool tip changed to '$(cat "$tip")'"
pass "the open tool tip follows the clock: '$shown', then '$(first_line)'"

# Qt keeps a tip of this length open for some 12 s (10 s, and 40 ms for
# each character past 100); a new text each second must not keep it open.
wait_for 40 no_tip || fail "the tool tip stayed open for $((SECONDS - opened)) s"
pass "the tool tip closed after $((SECONDS - opened)) s with the pointer on the icon"

# Opened again, it closes when the pointer leaves the icon, and stays closed
# as the text changes on.
xdotool mousemove $((ix + iw / 2 - 2)) $((iy + ih / 2 - 2))
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2))
wait_for 20 read_tip || fail "no tool tip over the icon the second time"
xdotool mousemove 200 200
wait_for 5 no_tip || fail "the tool tip stayed open with the pointer off the icon"
wait_ticks 2
no_tip || fail "the tool tip opened again with the pointer off the icon: $(cat "$tip")"
pass "the tool tip closes when the pointer leaves the icon"
