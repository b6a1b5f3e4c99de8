#!/usr/bin/env bash
# The tray icon as a StatusNotifierItem, under a watcher and host of the
# test's own (sni_watcher.py) on a private session bus: the item registers,
# and its tool tip, read as a host reads it after each NewToolTip, holds the
# PC's time and date, then each city of the display list with its local time
# and difference, and follows the clock.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
source "$(dirname "$0")/lib_tray.sh"
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || skip "python3-dbus or python3-gi is not installed"
start_display
install_program "$1"

host="$(dirname "$0")/sni_watcher.py"
log="$E2E_TMP/sni.log"
/usr/bin/python3 "$host" watch >"$log" 2>&1 &
E2E_PIDS+=($!)
watcher_ready() { grep -q '^ready$' "$log"; }
wait_for 10 watcher_ready || fail "the StatusNotifierWatcher did not start: $(cat "$log")"

cities=("Tokyo|Asia/Tokyo" "St. John's|America/St_Johns" "Honolulu|Pacific/Honolulu")
ini_put '[Display]' 'TrayIcon=1' '[World Cities]' 'City 1=Tokyo, Japan' \
    "City 2=St. John's, Newfoundland" 'City 3=Honolulu, Hawaii'
# Qt asks at its start whether a host runs; the watcher is up by then.
start_program DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
item_known() { grep -q '^item ' "$log"; }
wait_for 10 item_known || fail "no StatusNotifierItem registered: $(cat "$log")"
item="$(awk '/^item /{print $2; exit}' "$log")"
pass "the icon registered as a StatusNotifierItem ($item)"

tip="$E2E_TMP/tip.txt"
read_tip() {
    timeout 20 /usr/bin/python3 "$host" title "$item" >"$tip.new" 2>>"$E2E_TMP/sni-read.log" &&
        mv "$tip.new" "$tip"
}
tip_is_now() { read_tip && hint_is_now "$tip" "${cities[@]}"; }
wait_for 10 tip_is_now ||
    fail "the item's tool tip reads '$(cat "$tip" 2>/dev/null)', not the cities '$(hint_city_lines "${cities[@]}")'"
pass "the item's tool tip: $(tr '\n' '|' <"$tip")"

# Each second's text is announced: the host reads the new one.
changes() { grep -c '^NewToolTip ' "$log" || true; }
first_line() { head -n1 "$tip"; }
before="$(changes)" shown="$(first_line)"
announced() { [ "$(changes)" -gt "$before" ]; }
wait_for 5 announced || fail "no NewToolTip after $before"
first_line_changed() { read_tip && [ "$(first_line)" != "$shown" ]; }
wait_for 5 first_line_changed || fail "the tool tip stayed at '$shown'"
tip_is_now || wait_for 10 tip_is_now || fail "the tool tip changed to '$(cat "$tip")'"
pass "NewToolTip told of the change; the tool tip went from '$shown' to '$(first_line)'"
