#!/usr/bin/env bash
# The set-clock button against real and misbehaving RFC 868 servers. The
# program runs without the right to set the clock, so a successful fetch
# ends in "Unable to update system clock", and the status line says why.
source "$(dirname "$0")/lib.sh"
fake_server="$2"
start_display
install_program "$1"

# Answers the message box titled "Zonaria" (the main window's title is the
# time) and waits for the attempt's status line.
answer_box() {
    local box=""
    for _ in $(seq 150); do
        box="$(xdotool search --onlyvisible --name '^Zonaria$' 2>/dev/null | head -n1 || true)"
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no message box appeared"
    xdotool windowfocus --sync "$box" key Return
}

click_set_clock() { xdotool mousemove 386 58 click 1; }

# 1. The real time service on 127.0.0.1 (openbsd-inetd, started by the test
#    command): the time arrives, setting the clock is refused.
if (exec 3<>/dev/tcp/127.0.0.1/37) 2>/dev/null; then
    ini_put "[Clock]" "Time server=127.0.0.1"
    start_program
    sleep 1.2
    click_set_clock
    answer_box
    sleep 0.5
    log="$(ini_get Clock Log)"
    [[ "$log" == *"  Unable to update system clock  (no right to set the clock)" ]] || fail "Log is '$log'"
    [ -n "$(ini_get Clock 'Last update')" ] || fail "no Last update"
    pass "real server: $log"
    kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true
else
    echo "note: no time service on 127.0.0.1:37; real-server case not run"
fi

# 2. A server that accepts and stays silent: while the program waits the
#    four seconds out, its clock panel and title keep changing every second.
"$fake_server" 127.0.0.60 silent 20 >"$E2E_TMP/fake.out" &
E2E_PIDS+=($!)
for _ in $(seq 50); do grep -q ready "$E2E_TMP/fake.out" 2>/dev/null && break; sleep 0.1; done
ini_put "[Clock]" "Time server=127.0.0.60"
start_program
sleep 1.2
click_set_clock
titles=()
for _ in 1 2 3 4 5; do
    sleep 0.7
    titles+=("$(window_title "$ZN_WIN")")
done
distinct="$(printf '%s\n' "${titles[@]}" | sort -u | wc -l)"
[ "$distinct" -ge 3 ] || fail "the title changed only $distinct times while waiting: ${titles[*]}"
pass "while waiting the title went on: ${titles[0]} .. ${titles[4]}"
answer_box
sleep 0.5
log="$(ini_get Clock Log)"
[[ "$log" == *"  Unable to access server 127.0.0.60" ]] || fail "Log is '$log'"
pass "silent server: $log"
