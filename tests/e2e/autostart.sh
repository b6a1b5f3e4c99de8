#!/usr/bin/env bash
# "Start Zonaria when I log in" on a real display: checked and confirmed, it
# writes the session's autostart entry for this very copy of the program,
# which the desktop's validator takes; the box then reads it back, and
# turned off it removes the entry. The entry lives in the test's own
# configuration folder.
source "$(dirname "$0")/lib.sh"
require_tools desktop-file-validate
start_display
install_program "$1"
config="$E2E_TMP/config"
mkdir -p "$config"
entry="$config/autostart/zonaria.desktop"
settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
no_dialog() { [ -z "$(settings_dialog)" ]; }
# Opens the dialog, presses the box's letter (S) and OK with Enter.
toggle_and_confirm() {
    click_in "$ZN_WIN" 386 106  # the settings button
    wait_for 10 settings_dialog >/dev/null || fail "the settings button opened no dialog"
    xdotool windowfocus --sync "$(settings_dialog)" key --delay 150 alt+s Return
    wait_for 10 no_dialog || fail "Enter did not close the dialog"
}
start_program XDG_CONFIG_HOME="$config"
wait_shown
toggle_and_confirm
entry_there() { [ -s "$entry" ]; }
wait_for 5 entry_there || fail "no autostart entry at $entry"
grep -qxF "Exec=\"$ZN_DIR/zonaria\"" "$entry" || fail "the entry runs: $(grep '^Exec' "$entry")"
desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"
pass "checked, the box wrote $(grep '^Exec' "$entry")"
toggle_and_confirm
entry_gone() { [ ! -e "$entry" ]; }
wait_for 5 entry_gone || fail "turned off, the entry stayed"
pass "turned off, the entry is gone"
