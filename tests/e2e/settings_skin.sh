#!/usr/bin/env bash
# Choosing a skin through the real file dialog: "Choose..." opens the
# chooser, the path of the shipped 24-bit skin is typed and confirmed. The
# window takes the new picture and its rounder outline at once; Cancel keeps
# them, and so does the next start.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"
cp -r "$2" "$ZN_DIR/Skins"
skin="$ZN_DIR/Skins/forest.bmp"
[ "$(stat -c %s "$skin")" = 300914 ] || fail "the shipped 24-bit skin is missing"

settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
chooser() { xdotool search --onlyvisible --name '^Choose skin file$' 2>/dev/null | head -n1; }

start_program
wait_shown
root="$(pixel_at 1020 760)"
read -r wx wy <<<"$(window_pos "$ZN_WIN")"
# (40, 180) lies on the panel's left margin; (6, 218) inside the built-in
# skin's bottom-left corner and outside the rounder corner of the new one.
panel() { pixel_at $((wx + 40)) $((wy + 180)); }
corner() { pixel_at $((wx + 6)) $((wy + 218)); }
corner_is_root() { [ "$(corner)" = "$root" ]; }
corner_is_not_root() { ! corner_is_root; }
is_green() { local r g b; IFS=, read -r r g b <<<"$(panel)"; [ "$g" -gt $((r + 30)) ]; }
wait_for 5 corner_is_not_root || fail "the built-in skin does not cover its corner"
is_green && fail "the built-in skin is already green"

click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
wait_for 10 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Zonaria Settings\$" 2>/dev/null)" ]' ||
    fail "the settings button opened no dialog"
dlg="$(settings_dialog)"
# The dialog opens over the main window; moved aside, as a user would, it
# leaves the window's picture in view.
xdotool windowmove --sync "$dlg" 560 440
# On "General": Tab past the two check boxes and the file name to "Choose...".
xdotool windowfocus --sync "$dlg" key --delay 150 Tab Tab Tab Tab space
wait_for 10 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Choose skin file\$" 2>/dev/null)" ]' ||
    fail "Choose... opened no file dialog"
xdotool windowfocus --sync "$(chooser)" type --delay 20 "$skin"
xdotool windowfocus --sync "$(chooser)" key --delay 150 Return
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Choose skin file\$" 2>/dev/null)" ]' ||
    fail "the file dialog did not close"

wait_for 5 is_green || fail "the window's picture did not change: panel $(panel)"
wait_for 5 corner_is_root ||
    fail "the window's outline did not change: corner $(corner), root $root"
expect_setting MainWin Skin "$skin"
pass "the chosen skin and its outline are in use at once"

xdotool windowfocus --sync "$dlg" key Escape
wait_for 5 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Zonaria Settings\$" 2>/dev/null)" ]' ||
    fail "Escape did not close the dialog"
is_green || fail "Cancel undid the skin"
expect_setting MainWin Skin "$skin"

kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true
start_program
wait_shown
read -r wx wy <<<"$(window_pos "$ZN_WIN")"
wait_for 5 is_green || fail "the next start lost the skin: panel $(panel)"
wait_for 5 corner_is_root || fail "the next start lost the outline: corner $(corner)"
pass "the next start keeps the skin and its outline"
