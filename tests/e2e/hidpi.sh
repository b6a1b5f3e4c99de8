#!/usr/bin/env bash
# The window at screen scales 1, 2 and 1.5 (QT_SCALE_FACTOR): the size it
# takes on the screen, and the skin it shows there. At 1 the picture is the
# 1x skin's, pixel for pixel; at 2 the 2x skin's, with detail inside each
# 2 x 2 block that a doubled picture lacks; at 1.5 the 2x skin smoothly
# brought to the size, not the 1x one blown up.
source "$(dirname "$0")/lib.sh"
skin1x="$2"
skin2x="$3"
start_display
install_program "$1"

# The main window is the one of the scaled size (main_window in lib.sh).
ZN_SIZE="409x225"
shot="$E2E_TMP/shot.png"
# The window's w x h device pixels from the screen (it starts at 0,0).
take_shot() { import -window root -crop "$1x$2+0+0" +repage "$shot"; }
# How many pixels of two pictures differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }
# A part of the skin picture with its key colour as the screen shows it:
# the black of the empty screen behind.
skin_part() {
    convert "$1" -crop "$2" +repage -fill black -opaque "#ff00ff" "$3"
}

# Scale 1: the window shows the 1x skin pixel for pixel: the left margin and
# the bottom band hold no control.
start_program TZ=UTC
wait_shown
take_shot 409 225
for part in 47x225+0+0 409x26+0+199; do
    skin_part "$skin1x" "$part" "$E2E_TMP/want.png"
    convert "$shot" -crop "$part" +repage "$E2E_TMP/got.png"
    n="$(differing "$E2E_TMP/got.png" "$E2E_TMP/want.png")"
    [ "$n" = "0" ] || fail "scale 1: $n pixels of $part differ from the 1x skin"
done
pass "scale 1: 409x225, the 1x skin pixel for pixel"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# Scale 2: 818 x 450 device pixels showing the 2x skin.
ZN_SIZE="818x450"
start_program TZ=UTC QT_SCALE_FACTOR=2
wait_shown
take_shot 818 450
# Inside the panel's left margin (the vents) the picture is the 2x skin's.
skin_part "$skin2x" 60x200+10+150 "$E2E_TMP/want.png"
convert "$shot" -crop 60x200+10+150 +repage "$E2E_TMP/got.png"
n="$(differing "$E2E_TMP/got.png" "$E2E_TMP/want.png")"
[ "$n" = "0" ] || fail "scale 2: $n pixels of the margin differ from the 2x skin"
# The globe badge and its rim: many pixels differ from the picture made by
# doubling one pixel of each 2 x 2 block.
convert "$shot" -crop 100x100+0+0 +repage "$E2E_TMP/badge.png"
convert "$E2E_TMP/badge.png" -sample 50% -sample 200% "$E2E_TMP/doubled.png"
n="$(differing "$E2E_TMP/badge.png" "$E2E_TMP/doubled.png")"
[ "$n" -gt 1000 ] || fail "scale 2: the badge has only $n pixels of 2x detail"
pass "scale 2: 818x450, the 2x skin, $n pixels of 2x detail at the badge"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# Scale 1.5: the window 409 x 225 times 1.5, as Qt rounds it.
ZN_SIZE="614x338"
start_program TZ=UTC QT_SCALE_FACTOR=1.5
wait_shown
take_shot 614 338
convert "$shot" -crop 150x150+0+0 +repage "$E2E_TMP/badge.png"
convert "$skin1x" -crop 409x225+0+0 +repage -fill black -opaque "#ff00ff" -sample 614x338! \
    -crop 150x150+0+0 +repage "$E2E_TMP/blocky.png"
n="$(differing "$E2E_TMP/badge.png" "$E2E_TMP/blocky.png")"
[ "$n" -gt 3000 ] || fail "scale 1.5: the badge is the 1x picture blown up ($n pixels differ)"
pass "scale 1.5: 614x338, the finer skin ($n pixels differ from the 1x one blown up)"
