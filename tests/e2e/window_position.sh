#!/usr/bin/env bash
# A saved position beyond what X11 can place (16 signed bits): the window
# stands at the range's edge, where the program believes it is, so once it is
# moved back on the screen its close button works and the close writes the
# new position.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

for saved in "2147483647 2147483647 32767 32767" "-2147483648 100 -32768 100" "40000 -40000 32767 -32768"; do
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
