#!/usr/bin/env bash
# The dialogs as a screen reader and a keyboard user meet them: the settings
# dialog and the calendar are walked over AT-SPI (a private session bus with
# its own accessibility bus), their controls are named in words, the
# calendar's year steps with Page Up/Down and the arrow keys, and the
# settings dialog is driven with keys alone to OK. Started in German the
# settings dialog speaks German; in Egyptian Arabic the calendar's title is
# Arabic and it stands mirrored: January at the top right, the previous
# year's arrow on the right.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
require_atspi
start_display
install_program "$1"
dump_tool="$(dirname "$0")/atspi_dump.py"

settings_title="Zonaria Settings"
calendar_title="Zonaria - Calendar"
# The accessible tree of a window of the program, once it has one.
tree() { /usr/bin/python3 "$dump_tool" "$ZN_PID" "$1" >"$E2E_TMP/tree" 2>/dev/null && [ -s "$E2E_TMP/tree" ]; }
# Whether the tree holds an element of the role with the name.
has() { grep -qP "^$1\t\Q$2\E\t" "$E2E_TMP/tree"; }
tree_has() { tree "$1" && has "$2" "$3"; }
# The window-relative x of the element.
x_of() { grep -m1 -P "^$1\t\Q$2\E\t" "$E2E_TMP/tree" | cut -f4 | cut -d' ' -f1; }
# The year label's number, in Western digits whatever the locale's.
year() {
    tree "$calendar_title" && perl -CSD -ne \
        'if (/^label\t(\d{1,4})\t/) { ($y = $1) =~ tr/\x{660}-\x{669}/0-9/; print "$y\n"; exit }' \
        "$E2E_TMP/tree"
}
year_is() { [ "$(year)" = "$1" ]; }
gone() { [ -z "$(window_titled "$1")" ]; }
start() {
    start_accessible_program "$@"
    wait_shown
}
open_settings() {
    click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
    wait_for 10 window_titled "$settings_title" >/dev/null || fail "no settings dialog"
}
open_calendar() {
    click_in "$ZN_WIN" 386 82
    wait_for 10 window_titled "$calendar_title" >/dev/null || fail "no calendar named '$calendar_title'"
}
keys() { xdotool windowfocus --sync "$1" key --delay 50 "${@:2}"; }
stop() { kill "$ZN_PID" 2>/dev/null; wait "$ZN_PID" 2>/dev/null || true; }

ini_put "[MainWin]" "Left=100" "Top=100" "[Clock]" "Update type=1"
start LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
open_settings
dlg="$(window_titled "$settings_title")"
keys "$dlg" alt+t  # the Cities page
wait_for 10 tree_has "$settings_title" list "Available cities" || fail "no list 'Available cities': $(cut -f1,2 "$E2E_TMP/tree" | tr '\n' ';')"
for element in "list	Displayed cities" "push button	Add city" "push button	Remove city" \
    "text	Search any city"; do
    has "${element%%	*}" "${element#*	}" || fail "no ${element/	/ } in the settings dialog"
done
keys "$dlg" alt+l  # the Clock page
wait_for 10 tree_has "$settings_title" "spin button" "Update interval in hours" ||
    fail "the hour field is not named 'Update interval in hours'"
pass "the settings dialog's lists, buttons and hour field are named in words"
# Keys alone: Never, then OK (Enter).
keys "$dlg" alt+n
never_checked() { tree "$settings_title" && grep -qP "^radio button\tNever\t.*\tchecked$" "$E2E_TMP/tree"; }
wait_for 5 never_checked || fail "Alt+N did not check 'Never'"
keys "$dlg" Return
wait_for 10 gone "$settings_title" || fail "Enter did not close the settings dialog"
update_type_is() { [ "$(ini_get Clock "Update type")" = "$1" ]; }
wait_for 5 update_type_is 0 || fail "the keys did not set 'Never'"
pass "the settings dialog driven by keys alone: Never, OK"

open_calendar
cal="$(window_titled "$calendar_title")"
wait_for 10 tree_has "$calendar_title" "push button" "Previous year" || fail "no 'Previous year' arrow"
has "push button" "Next year" || fail "no 'Next year' arrow"
y0="$(year)"
[ -n "$y0" ] || fail "the calendar's year is not readable"
keys "$cal" Prior
wait_for 5 year_is $((y0 - 1)) || fail "Page Up did not step back a year (shows $(year))"
keys "$cal" Next Next
wait_for 5 year_is $((y0 + 1)) || fail "Page Down did not step on (shows $(year))"
keys "$cal" Left
wait_for 5 year_is "$y0" || fail "Left did not step back (shows $(year))"
pass "the calendar's arrows are named and its year ($y0) steps with Page Up/Down and Left"
keys "$cal" Escape
wait_for 5 gone "$calendar_title" || fail "Escape did not close the calendar"
stop

# German.
start LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=
settings_title="Zonaria-Einstellungen"
open_settings
wait_for 10 tree_has "$settings_title" "push button" "Abbrechen" || fail "no 'Abbrechen' in the German dialog"
for tab in Allgemein Uhr Karte Städte; do has "page tab" "$tab" || fail "no tab '$tab'"; done
pass "in German the settings dialog reads 'Zonaria-Einstellungen', 'Abbrechen', 'Allgemein'"
keys "$(window_titled "$settings_title")" Escape
wait_for 5 gone "$settings_title" || fail "Escape did not close the German dialog"
stop

# Egyptian Arabic: the calendar mirrored.
start LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8 LANGUAGE=
calendar_title="Zonaria - التقويم"
open_calendar
cal="$(window_titled "$calendar_title")"
january="يناير"
wait_for 10 tree_has "$calendar_title" label "$january" || fail "no January label 'يناير': $(cut -f1,2 "$E2E_TMP/tree" | tr '\n' ';')"
jx="$(x_of label "$january")"; px="$(x_of "push button" "السنة السابقة")"; nx="$(x_of "push button" "السنة التالية")"
[ "$jx" = 431 ] || fail "January stands at x $jx, not at the top right (431)"
[ -n "$px" ] && [ -n "$nx" ] && [ "$px" -gt "$nx" ] || fail "the previous year's arrow ($px) is not right of the next's ($nx)"
# The screen agrees: the top-right month's name is painted, and the
# previous-year arrow on the right steps back.
read -r cx cy <<<"$(window_pos "$cal")"
import -window root -crop "137x16+$((cx + 431))+$((cy + 32))" "$E2E_TMP/january.png" 2>/dev/null
[ "$(convert "$E2E_TMP/january.png" -format %k info: 2>/dev/null)" -gt 1 ] || fail "nothing painted at the top right"
y0="$(year)"
click_in "$cal" $((px + 16)) 16
wait_for 5 year_is $((y0 - 1)) || fail "the right-hand arrow did not step back a year"
pass "in Arabic the calendar reads '$calendar_title', January at the top right, previous year on the right"
