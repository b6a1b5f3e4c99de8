#!/usr/bin/env bash
# Help on a desktop with no program for web pages (no xdg-open, no
# $BROWSER): the help button and F1 open the manual in the program's own
# window, read as a screen reader reads it; asked again, the same window
# comes back.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
start_display
install_program "$1"
cp -r "$(dirname "$1")/manual" "$ZN_DIR/manual"
# Whatever this machine has, the program finds no opener on this PATH.
bin="$E2E_TMP/bin"
mkdir -p "$bin"
for tool in setpriv env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
start_accessible_program PATH="$bin" BROWSER=
wait_shown
viewers() { xdotool search --onlyvisible --name '^Zonaria Help$' 2>/dev/null || true; }
one_viewer() { [ "$(viewers | wc -l)" -eq 1 ]; }
click_in "$ZN_WIN" 386 130  # the help button
wait_for 10 one_viewer || fail "the help button opened no help window"
dump="$E2E_TMP/help.txt"
manual_read() {
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_dump.py" "$ZN_PID" "Zonaria Help" >"$dump" \
        2>/dev/null && grep -q "The map can show another moment" "$dump"
}
wait_for 20 manual_read || fail "the help window does not read the manual: $(head -c 300 "$dump")"
pass "the help button opened the manual in the program's own window"
no_viewer() { [ -z "$(viewers)" ]; }
xdotool windowfocus --sync "$(viewers)" key Escape
wait_for 5 no_viewer || fail "Escape did not close the help window"
xdotool windowfocus --sync "$ZN_WIN" key F1
wait_for 10 one_viewer || fail "F1 opened no help window"
xdotool windowfocus --sync "$ZN_WIN" key F1
wait_for 10 manual_read || fail "the help window from F1 does not read the manual"
one_viewer || fail "F1 asked again opened a second help window"
program_runs || fail "the program ended with the help window"
pass "Escape closed the help window; F1 opened it again, and asked again kept the one window"
