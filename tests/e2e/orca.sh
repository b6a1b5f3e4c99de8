#!/usr/bin/env bash
# What a blind user hears from the Orca screen reader, driven by keys alone:
# as the main window gets the focus, and again as Shift+Tab comes back to the
# clock, Orca says the time and the date, and asked where the focus is, the
# time as it stands then; Shift+Tab on to the map and Up to its last city,
# and Orca says Tokyo with its local time, weekday and difference; on to the
# calendar button, Space, and Tab into the calendar's days: Orca says today's
# date. Orca runs headless on the test's private buses and speaks into a file
# (lib_orca.sh).
source "$(dirname "$0")/lib_orca.sh"
on_private_session_bus "$@"
start_display
install_program "$1"

ini_put '[MainWin]' 'Left=100' 'Top=120' \
    '[World Cities]' 'City 1=London, England' 'City 2=Tokyo, Japan'
start_orca
pass "Orca runs and says: $(head -n1 "$ORCA_SPEECH")"
# The PC on UTC with the C locale's 24-hour clock: Tokyo's time is the
# system's, read the same way.
orca_mark
start_accessible_program TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
wait_shown

# The clock's line: a time to the second, two blanks folded into one, and the
# date the title shows, now or when the test began to wait (a midnight may
# fall between); Orca adds the role.
date_now() { window_title "$ZN_WIN" | sed 's/^[^ ]*  //'; }
date_before="$(date_now)"
clock_line() {
    printf '^\\d\\d:\\d\\d:\\d\\d (\\Q%s\\E|\\Q%s\\E) label\\.$' "$(date_now)" "$date_before"
}

xdotool windowfocus --sync "$ZN_WIN"
wait_orca_says 20 "$(clock_line)"
pass "the window's focus: Orca says '$(orca_said | grep -P "$(clock_line)" | tail -n1)'"

# Tab to the minimise button and back: the clock is read again, at the time
# it takes the focus.
xdotool key --delay 300 Tab
wait_orca_says 10 '^Minimize push button\.$'
orca_mark
before="$(window_title "$ZN_WIN" | cut -c1-8)"
xdotool key shift+Tab
wait_orca_says 10 "$(clock_line)"
spoken="$(orca_said | grep -P "$(clock_line)" | tail -n1 | cut -c1-8)"
after="$(window_title "$ZN_WIN" | cut -c1-8)"
# Between the two readings of the title, on a clock that may have passed
# midnight meanwhile.
if [[ "$before" > "$after" ]]; then
    [[ ! "$spoken" < "$before" || ! "$spoken" > "$after" ]]
else
    [[ ! "$spoken" < "$before" && ! "$spoken" > "$after" ]]
fi || fail "Orca said the time $spoken, not one between $before and $after"
pass "Shift+Tab to the clock: Orca says the time $spoken and the date"

# Asked where the focus is (Orca's keypad Enter) seconds later, Orca reads
# the clock's time as it stands then, not as it took the focus.
wait_ticks 2
orca_mark
before="$(window_title "$ZN_WIN" | cut -c1-8)"
xdotool key KP_Enter
wait_orca_says 10 "$(clock_line)"
asked="$(orca_said | grep -P "$(clock_line)" | tail -n1 | cut -c1-8)"
# Read afresh: not the time of the focus, and none before the title's just
# before the key (unless midnight passed between them).
if [ "$asked" = "$spoken" ] ||
    { [[ "$asked" < "$before" ]] && ! [[ "$before" == 23:59:* && "$asked" == 00:00:* ]]; }; then
    fail "asked where the focus is, Orca read the time $asked (it was $before; $spoken at the focus)"
fi
pass "asked where the focus is, Orca reads the time $asked"

# On to the map and Up to its last city, Tokyo: its time now (or at the
# minute just gone, should one have turned meanwhile), its weekday and its
# difference to this PC.
orca_mark
xdotool key shift+Tab
wait_orca_says 10 '^Map\.$'
orca_mark
xdotool key Up
tokyo_line() {
    local at="$1"
    printf '^Tokyo, %s, %s, 9 hours ahead, (day|night)\\.$' \
        "$(TZ=Asia/Tokyo date -d "$at" +%H:%M)" "$(TZ=Asia/Tokyo LC_ALL=C date -d "$at" +%A)"
}
said_tokyo() { orca_said_match "$(tokyo_line now)" || orca_said_match "$(tokyo_line '1 minute ago')"; }
wait_for 10 said_tokyo || fail "Orca did not say Tokyo at $(TZ=Asia/Tokyo date +%H:%M); it said: $(orca_said | tr '\n' '|')"
pass "Up on the map: Orca says '$(orca_said | grep '^Tokyo, ' | head -n1)'"

# Back along the buttons to the calendar's, Space opens the calendar, and Tab
# reaches its days: Orca says today's with its long date in the program's
# locale (read with the date before and after, should midnight pass), day
# before month as Qt writes English without a region, or after.
long_date() {
    LC_ALL=C TZ=UTC date -d "$1" '+\Q%A, \E(\Q%-d %B %Y\E|\Q%B %-d, %Y\E)'
}
day_before="$(TZ=UTC date +%F)"
orca_mark
at_calendar_button() { orca_said_match '^Calendar push button\.'; }
for _ in 1 2 3 4 5 6; do
    xdotool key shift+Tab
    wait_for 3 at_calendar_button && break
done
at_calendar_button || fail "Shift+Tab did not reach the calendar button; Orca said: $(orca_said | tr '\n' '|')"
orca_mark
xdotool key space
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null; }
wait_for 5 calendar >/dev/null || fail "Space on the calendar button opened no calendar"
said_today() {
    orca_said_match "^$(long_date "$day_before"), today" ||
        orca_said_match "^$(long_date now), today"
}
for _ in 1 2 3 4; do
    xdotool key Tab
    wait_for 4 said_today && break
done
said_today || fail "Tab into the calendar: Orca did not say today's date; it said: $(orca_said | tr '\n' '|')"
pass "Tab into the calendar's days: Orca says '$(orca_said | grep -P ', today' | head -n1)'"
