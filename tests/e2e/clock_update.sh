#!/usr/bin/env bash
# The set-clock button against real and misbehaving RFC 868 servers, and a
# real NTP server. The program runs without the right to set the clock, so it
# asks the system's time service, played here by python3-dbusmock's timedated
# on a private bus, which refuses: a successful fetch ends in "Unable to
# update system clock", and the status line says why.
source "$(dirname "$0")/lib.sh"
fake_server="$2"
start_display
install_program "$1"
start_time_service_mock org.freedesktop.PolicyKit1.Error.NotAuthorized

# The message box titled "Zonaria" (the main window's title is the time).
message_box() { xdotool search --onlyvisible --name '^Zonaria$' 2>/dev/null | head -n1 || true; }
box_shown() { [ -n "$(message_box)" ]; }
answer_box() {
    wait_for 15 box_shown || fail "no message box appeared"
    xdotool windowfocus --sync "$(message_box)" key Return
}
# Waits for the attempt's status line to end with the given text.
log_ends_with() { [[ "$(ini_get Clock Log)" == *"$1" ]]; }
expect_log() { wait_for 5 log_ends_with "$1" || fail "Log is '$(ini_get Clock Log)'"; }

click_set_clock() { click_at 386 58; }

# 1. The real time service on 127.0.0.1 (openbsd-inetd, started by the test
#    command): the time arrives, setting the clock is refused.
if time_service_up; then
    ini_put "[Clock]" "Time server=127.0.0.1"
    start_program
    wait_shown
    click_set_clock
    answer_box
    expect_log "  Unable to update system clock  (not authorised)"
    log="$(ini_get Clock Log)"
    mock_bus_call org.freedesktop.DBus.Mock.GetMethodCalls string:SetTime |
        grep -q 'boolean true' || fail "the time service was not asked, interactively"
    [ -n "$(ini_get Clock 'Last update')" ] || fail "no Last update"
    pass "real server: $log"
    kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true
else
    skip_part "no time service on 127.0.0.1:37: the real-server case"
fi

# 1b. The same over NTP, from chronyd on 127.0.0.1:11123.
if ntp_service_up; then
    ini_put "[Clock]" "Time server=ntp:127.0.0.1:11123"
    start_program
    wait_shown
    click_set_clock
    answer_box
    expect_log "  Unable to update system clock  (not authorised)"
    pass "real NTP server: $(ini_get Clock Log)"
    kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true
else
    skip_part "no NTP server on 127.0.0.1:11123: the real NTP server case"
fi

# 2. A server that accepts and stays silent: while the program waits the
#    four seconds out, its clock panel and title keep changing every second.
# Starts the fake server on an address with its mode and arguments; its
# output (ready, accepted) goes to $E2E_TMP/<address>.out.
start_fake_server() {
    "$fake_server" "$@" >"$E2E_TMP/$1.out" &
    E2E_PIDS+=($!)
    wait_for 10 server_says "$1" ready || fail "the fake server on $1 did not start"
}
server_says() { grep -qx "$2" "$E2E_TMP/$1.out" 2>/dev/null; }
start_fake_server 127.0.0.60 silent 20
ini_put "[Clock]" "Time server=127.0.0.60"
start_program
wait_shown
click_set_clock
wait_for 10 server_says 127.0.0.60 accepted || fail "the set-clock button did not reach the server"
# The fetch now waits for a byte that never comes, four seconds, and its end
# shows the message box: two ticks before that are ticks during the wait.
t1="$(window_title "$ZN_WIN")"
wait_ticks 2
box_shown && fail "the title changed twice only after the wait ended"
pass "while waiting the title went on: $t1 .. $(window_title "$ZN_WIN")"
answer_box
expect_log "  Unable to access server 127.0.0.60"
pass "silent server: $(ini_get Clock Log)"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# 3. A server three years ahead: set by hand, the program asks first, and
#    Return takes the question's default, No. Nothing is set (the time
#    service is never asked) and the status line says why.
mock_bus_call org.freedesktop.DBus.Mock.ClearCalls >/dev/null || fail "the mock's calls stay"
ahead=$(($(date +%s) + 2208988800 + 1096 * 86400))
start_fake_server 127.0.0.61 bytes "$(printf '%08x' "$ahead")"
ini_put "[Clock]" "Time server=127.0.0.61"
start_program
wait_shown
click_set_clock
wait_for 15 box_shown || fail "no question appeared"
question="$(message_box)"
xdotool windowfocus --sync "$question" key Return
expect_log "  Unable to update system clock  (the user declined)"
other_box() { local b; b="$(message_box)"; [ -n "$b" ] && [ "$b" != "$question" ]; }
wait_for 15 other_box || fail "no report after the question"
xdotool windowfocus --sync "$(message_box)" key Return
mock_bus_call org.freedesktop.DBus.Mock.GetMethodCalls string:SetTime | grep -q boolean &&
    fail "the time service was asked to set the clock"
pass "three years ahead, declined: $(ini_get Clock Log)"
