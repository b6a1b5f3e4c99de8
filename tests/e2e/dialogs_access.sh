#!/usr/bin/env bash
# The dialogs as a screen reader and a keyboard user meet them: the settings
# dialog and the calendar are walked over AT-SPI (a private session bus with
# its own accessibility bus), their controls are named in words, the
# calendar's year steps with Page Up/Down and the arrow keys, and the
# settings dialog is driven with keys alone to OK. Started in German the
# settings dialog speaks German. In Japanese and Arabic no name holds a
# caption's mnemonic mark ("しない(N)"); a page's letter or Tab enters a
# group of radio buttons at its checked one; a page tab is focused only
# while the tabs have the keyboard; the About page's links are links that
# Tab reaches and Enter and Space open, through the desktop's opener. In
# Egyptian Arabic the calendar's title is Arabic and it stands mirrored:
# January at the top right, the previous year's arrow on the right.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
require_atspi
start_display
install_program "$1"
dump_tool="$(dirname "$0")/atspi_dump.py"
states_tool="$(dirname "$0")/atspi_states.py"
# The desktop's opener, as the program finds it on its PATH: it notes the
# address it is given.
opened="$E2E_TMP/opened"
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$opened" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"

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
# The window's tree with states and actions (atspi_states.py), once it has one.
states() {
    timeout 20 /usr/bin/python3 "$states_tool" "$ZN_PID" "$1" >"$E2E_TMP/states" 2>/dev/null &&
        [ -s "$E2E_TMP/states" ]
}
# Names and descriptions that hold a mnemonic's "&" or a letter left alone in
# brackets.
marked() { cut -f1-3 "$E2E_TMP/states" | LC_ALL=C.UTF-8 grep -P '\t.*(&|[(\x{FF08}]\s*[A-Za-z0-9][)\x{FF09}])' || true; }
no_marks_in() {
    wait_for 10 states "$1" || fail "no accessible tree for '$1'"
    [ -z "$(marked)" ] || fail "names in '$1' hold mnemonic marks: $(marked | head -n5 | tr '\t\n' ' ;')"
}
# The names of the elements of a role in a state, as last read.
named() { awk -F'\t' -v role="$1" -v state="$2" '$1 == role && $4 ~ state { print $2 }' "$E2E_TMP/states"; }
focused_tabs_are() { states "$settings_title" && [ "$(named "page tab" focused)" = "$1" ]; }
focused_checked_radio_is() {
    states "$settings_title" && [ "$(named "radio button" "focused.*checked|checked.*focused")" = "$1" ]
}
focused_link_is() { states "$settings_title" && [ "$(named link focused)" = "$1" ]; }
link_presses() { awk -F'\t' -v name="$1" '$1 == "link" && $2 == name { print $5 }' "$E2E_TMP/states" | grep -qi press; }
opened_is() { [ "$(cat "$opened" 2>/dev/null)" = "$1" ]; }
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

# Japanese, whose captions mark their letters "(&N)"; updates by hand again.
ini_put "[MainWin]" "Left=100" "Top=100" "[Clock]" "Update type=1"
start LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE= PATH="$E2E_TMP/bin:$PATH"
settings_title="Zonaria の設定"
open_settings
dlg="$(window_titled "$settings_title")"
no_marks_in "$settings_title"
for element in "radio button	しない" "radio button	手動" "page tab	時計" "check box	システム トレイで実行する"; do
    grep -qP "^\Q$element\E\t" "$E2E_TMP/states" || fail "no ${element/	/ } in the Japanese dialog"
done
pass "in Japanese no name holds a mnemonic mark: 'しない', '時計'"
# The tabs have the keyboard as the dialog opens; Tab leaves them for the page.
wait_for 5 focused_tabs_are "全般" || fail "the tab '全般' is not focused as the dialog opens: $(named "page tab" focused)"
keys "$dlg" Tab
wait_for 5 focused_tabs_are "" || fail "page tabs stay focused with the keyboard on the page: $(named "page tab" focused)"
[ "$(named "page tab" selected)" = "全般" ] || fail "the current tab is not the selected one"
pass "a page tab is focused only while the tabs have the keyboard, and the current one is selected"
# From the page, the Clock page's letter lands on the checked choice, the
# arrows move the check.
keys "$dlg" alt+l
wait_for 5 focused_checked_radio_is "手動" ||
    fail "Alt+L did not land on the checked '手動': focused $(named "radio button" focused)"
# The third choice, "Automatically, every", in the tree's order.
automatically="$(named "radio button" "" | sed -n 3p)"
keys "$dlg" Down
wait_for 5 focused_checked_radio_is "$automatically" || fail "Down did not check and focus '$automatically'"
pass "the Clock page's letter entered the radio group at its checked '手動'; Down checked the next"
# The About page's links: the page's letter brings the keyboard to the
# first, Enter opens it; Tab, the next, Space opens it.
keys "$dlg" alt+b
maker="https://halvex.example/zonaria/"
wait_for 5 focused_link_is "$maker" || fail "the maker's link is not focused on the About page: $(awk -F"\t" '$4 ~ /focused/' "$E2E_TMP/states" | tr "\t\n" " ;")"
link_presses "$maker" || fail "the maker's link has no press action"
keys "$dlg" Return
wait_for 10 opened_is "$maker" || fail "Enter on the link opened '$(cat "$opened" 2>/dev/null)'"
credit="$(named link "" | grep geonames.org)" || fail "no link credits GeoNames"
keys "$dlg" Tab
wait_for 5 focused_link_is "$credit" || fail "Tab did not reach the credit's link"
keys "$dlg" space
wait_for 10 opened_is "$maker"$'\n'"https://www.geonames.org/" || fail "Space on the credit opened '$(cat "$opened")'"
program_runs || fail "the program ended"
pass "the About page's links are links that keys reach and open: $maker, https://www.geonames.org/"
# The font dialog, by the Map page's letter and its button's.
keys "$dlg" alt+m alt+f
wait_for 10 window_titled "フォント" >/dev/null || fail "Alt+M, Alt+F opened no font dialog"
no_marks_in "フォント"
grep -qP "^list\tサイズ\t" "$E2E_TMP/states" || fail "no list 'サイズ' in the font dialog"
keys "$(window_titled "フォント")" Escape
wait_for 5 gone "フォント" || fail "Escape did not close the font dialog"
pass "the font dialog's names hold no marks in Japanese"
keys "$dlg" Escape
wait_for 5 gone "$settings_title" || fail "Escape did not close the Japanese dialog"
stop

# Egyptian Arabic: names without marks, the radio group by Tab, and the
# calendar mirrored.
start LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8 LANGUAGE=
settings_title="إعدادات Zonaria"
open_settings
dlg="$(window_titled "$settings_title")"
no_marks_in "$settings_title"
grep -qP "^radio button\tأبدًا\t" "$E2E_TMP/states" || fail "no radio button 'أبدًا' in the Arabic dialog"
# From the tabs: Ctrl+Tab turns to the Clock page, Tab enters the group.
keys "$dlg" ctrl+Tab Tab
wait_for 5 focused_checked_radio_is "يدويًا" ||
    fail "Tab did not land on the checked 'يدويًا': focused $(named "radio button" focused)"
focused_tabs_are "" || fail "a page tab stays focused in the Arabic dialog"
pass "in Arabic no name holds a mnemonic mark ('أبدًا'), and Tab entered the radio group at 'يدويًا'"
keys "$dlg" Escape
wait_for 5 gone "$settings_title" || fail "Escape did not close the Arabic dialog"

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
