#!/usr/bin/env bash
# First start, the clock panel's tick, closing with the close button, the
# saved position, and dragging the window by its map.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

# First start: no settings file, top-left corner, 409 x 225, shaped.
start_program
read -r x y w h <<<"$(window_geometry "$ZN_WIN")"
[ "$x $y $w $h" = "0 0 409 225" ] || fail "first window at $x,$y ${w}x$h"
pass "first start at 0,0 409x225"
[ ! -e "$ZN_INI" ] || fail "start-up created the settings file"

# The window shows the built-in skin's picture, and where the skin has its key
# colour (its top-left pixel) the screen behind shows through.
skin="$2"
skin_pixel() { convert "$skin" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n1; }
key="$(skin_pixel 0 0)"
shows_skin_at() { [ "$(pixel_at "$1" "$2")" = "$(skin_pixel "$1" "$2")" ]; }
for p in "20 120" "200 215" "380 170"; do
    wait_for 5 shows_skin_at $p || fail "screen ($p) differs from the skin"
done
corner="$(pixel_at 0 0)"
[ "$corner" = "0,0,0" ] && [ "$key" != "0,0,0" ] || fail "pixel (0,0) is $corner with key colour $key"
pass "the skin shows, and its key colour is cut out"

# The title is the time and the date, and changes every second.
title_has_time() { [[ "$(window_title "$ZN_WIN")" == *"  "* ]]; }
wait_for 5 title_has_time || fail "title '$(window_title "$ZN_WIN")' lacks time and date"
t1="$(window_title "$ZN_WIN")"
title_changed() { [ "$(window_title "$ZN_WIN")" != "$t1" ]; }
wait_for 10 title_changed || fail "title did not change: '$t1'"
t2="$(window_title "$ZN_WIN")"
pass "title '$t1' then '$t2'"

# Dragging the map moves the window with the pointer.
xdotool mousemove 200 120 mousedown 1 mousemove 250 150 mousemove 300 200 mouseup 1
wait_for 5 window_at "$ZN_WIN" 100 80 || fail "after the drag the window is at $(window_pos "$ZN_WIN")"
pass "dragged to 100,80"

# The close button (384, 24) ends the program and saves the position.
click_in "$ZN_WIN" 389 29
wait_program_end 10
expect_setting MainWin Left 100
expect_setting MainWin Top 80
expect_setting MainWin Minimized 0
pass "closing wrote Left=100 Top=80 Minimized=0"

# The next start puts the window where it was.
start_program
wait_for 5 window_at "$ZN_WIN" 100 80 || fail "second start at $(window_pos "$ZN_WIN")"
pass "second start at the saved position"
