#!/usr/bin/env bash
# A saved place that fits the screen is used as it is. One off the screen
# (beyond what X11 can place, from a larger monitor, or saved at scale 1 and
# run at scale 2) brings the window wholly onto the screen, the least
# distance; there its close button works and the close writes the new place.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

# Saved Left Top, then where the window stands on the 1024 x 768 screen.
for saved in "100 120 100 120" "615 543 615 543" "2147483647 2147483647 615 543" \
    "-2147483648 100 0 100" "40000 -40000 615 0" "1500 900 615 543"; do
    read -r left top want_x want_y <<<"$saved"
    ini_put '[MainWin]' "Left=$left" "Top=$top"
    start_program
    wait_for 20 window_at "$ZN_WIN" "$want_x" "$want_y" ||
        fail "saved $left,$top: window at $(window_pos "$ZN_WIN"), not $want_x,$want_y"
    xdotool windowmove "$ZN_WIN" 150 160
    wait_for 20 window_at "$ZN_WIN" 150 160 || fail "the window did not move: $(window_pos "$ZN_WIN")"
    click_in "$ZN_WIN" 389 29  # btnClose at (384, 24), 12 x 12
    wait_program_end 20
    expect_setting MainWin Left 150
    expect_setting MainWin Top 160
    pass "saved $left,$top: placed at $want_x,$want_y; closed by its button at 150,160"
done

# At scale 2 the screen is 512 x 384 of the window's pixels: a place that fits
# at scale 1 runs off the bottom and comes up to 159 (318 screen pixels); the
# close without a move writes that place.
ZN_SIZE="818x450"
ini_put '[MainWin]' "Left=50" "Top=300"
start_program QT_SCALE_FACTOR=2
wait_for 20 window_at "$ZN_WIN" 100 318 || fail "scale 2: window at $(window_pos "$ZN_WIN"), not 100,318"
click_in "$ZN_WIN" 778 58  # btnClose, scaled
wait_program_end 20
expect_setting MainWin Left 50
expect_setting MainWin Top 159
pass "scale 2: saved 50,300 placed at 50,159 and written so by the close"
