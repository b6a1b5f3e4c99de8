#!/usr/bin/env bash
# The program natively on Wayland (sway, headless): the skin's corners are
# clear, showing what lies behind rather than the key colour, the window is
# drawn, and a run there leaves the place an X11 run saved as it was; its
# tray icon registers with a StatusNotifierItem watcher on the test's
# private session bus, as Wayland panels (waybar) hold it.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
source "$(dirname "$0")/lib_wayland.sh"
start_wayland
install_program "$1"
host="$(dirname "$0")/sni_watcher.py"
/usr/bin/python3 "$host" watch >"$E2E_TMP/sni.log" 2>&1 &
E2E_PIDS+=($!)
watcher_ready() { grep -q '^ready$' "$E2E_TMP/sni.log"; }
wait_for 10 watcher_ready || fail "the StatusNotifierWatcher did not start: $(cat "$E2E_TMP/sni.log")"
ini_put '[MainWin]' 'Left=150' 'Top=100' 'Minimized=0' '[Display]' 'TrayIcon=1'
start_wayland_program DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
wait_for 10 wayland_window_rect >/dev/null || fail "no window of the program in sway"
read -r x y w h <<<"$(wayland_window_rect)"
[ "$w" = 409 ] && [ "$h" = 225 ] || fail "the window is $w x $h"

shot="$E2E_TMP/shot.png"
# The desktop's colour, far from the window; the clock panel's black.
drawn() {
    screenshot "$shot" && [ "$(picture_pixel "$shot" $((x + 200)) $((y + 18)))" = "0,0,0" ]
}
wait_for 10 drawn || fail "the window was not drawn: panel $(picture_pixel "$shot" $((x + 200)) $((y + 18)))"
desktop="$(picture_pixel "$shot" 5 5)"
corner="$(picture_pixel "$shot" $((x + 1)) $((y + 1)))"
[ "$corner" != "255,0,255" ] || fail "the window's corner shows the key colour"
[ "$corner" = "$desktop" ] || fail "the window's corner is $corner, the desktop behind it $desktop"
# Inside the outline the skin: its frame is neither key nor desktop.
inside="$(picture_pixel "$shot" $((x + 5)) $((y + 150)))"
[ "$inside" != "$desktop" ] && [ "$inside" != "255,0,255" ] || fail "the skin's frame at the left is $inside"
pass "on Wayland the corners are clear ($corner, the desktop $desktop) and the frame drawn ($inside)"
item_known() { grep -q '^item ' "$E2E_TMP/sni.log"; }
wait_for 10 item_known || fail "no StatusNotifierItem registered: $(cat "$E2E_TMP/sni.log")"
pass "the tray icon registered as a StatusNotifierItem ($(awk '/^item /{print $2; exit}' "$E2E_TMP/sni.log"))"

swaymsg "[pid=$ZN_PID] kill" >/dev/null || fail "sway could not close the window"
wait_program_end 10
expect_setting MainWin Left 150
expect_setting MainWin Top 100
expect_setting MainWin Minimized 0
pass "closing on Wayland left the saved place 150, 100"
