#!/usr/bin/env bash
# The result box of a failed clock update says why, read as a screen reader
# reads it: the time comes from the real time service on 127.0.0.1
# (openbsd-inetd), setting the clock is refused by the system's time service
# (python3-dbusmock's timedated on a private bus, "not authorised"), and
# under "Unable to update system clock" the box gives the reason in a
# sentence, as the status line gives it in brackets.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
require_atspi
time_service_up || skip "no time service on 127.0.0.1:37"
start_display
install_program "$1"
start_time_service_mock org.freedesktop.PolicyKit1.Error.NotAuthorized
ini_put "[Clock]" "Time server=127.0.0.1"
start_accessible_program
wait_shown

box() { xdotool search --onlyvisible --name '^Zonaria$' 2>/dev/null | head -n1 || true; }
box_shown() { [ -n "$(box)" ]; }
click_at 386 58  # the set-clock button
wait_for 15 box_shown || fail "no result box appeared"
# The box's labels, read with the program's whole tree.
box_says() { read_tree && grep -qP "^\d+\tlabel\t\Q$1\E\t" "$ZN_TREE"; }
reason="The system asked for an administrator's password, and it was not given."
wait_for 20 box_says "Unable to update system clock" ||
    fail "the box does not read the message: $(grep -P '\tlabel\t' "$ZN_TREE" | cut -f3 | tr '\n' '|')"
box_says "$reason" ||
    fail "the box does not give the reason: $(grep -P '\tlabel\t' "$ZN_TREE" | cut -f3 | tr '\n' '|')"
[[ "$(ini_get Clock Log)" == *"  Unable to update system clock  (not authorised)" ]] ||
    fail "the status line is '$(ini_get Clock Log)'"
pass "the box: 'Unable to update system clock' and '$reason'"
xdotool windowfocus --sync "$(box)" key Return
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Zonaria\$" 2>/dev/null)" ]' ||
    fail "Enter did not close the box"
