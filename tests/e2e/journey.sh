#!/usr/bin/env bash
# A user's whole journey with the real program, a real tray host (trayer) and
# the real time service on 127.0.0.1: the first start shows the starter
# cities; the window is dragged; the settings dialog picks the European view,
# adds a city, the forest skin through the file dialog, tray mode and the
# local time server; the set-clock button fails for want of the right; the
# window goes to the tray, the calendar opens from the icon's menu and the
# program is unloaded from there. The next start comes up in the tray with
# every choice kept; the window comes back where the last normal close left
# it, which an unload from the tray does not write: here, never closed
# normally, at the first start's (0, 0).
# Arguments: the program, the Skins folder beside it; or, with the build's
# CPackConfig.cmake as a third, the Debian package's program, unpacked, on a
# fresh home: there the dialog's OK is the first write, which makes the
# settings folder ~/.config/zonaria/.
source "$(dirname "$0")/lib_tray.sh"
source "$(dirname "$0")/lib_package.sh"
time_service_up || skip "no time service on 127.0.0.1:37"
start_display xprop
start_tray_host
if [ -n "${3:-}" ]; then
    make_package "$3"
    use_installed_copy
    skin="$PKG_ROOT/usr/share/zonaria/Skins/forest.bmp"
else
    install_program "$1"
    cp -r "$2" "$ZN_DIR/Skins"
    skin="$ZN_DIR/Skins/forest.bmp"
fi
[ "$(stat -c %s "$skin")" = 300914 ] || fail "the shipped 24-bit skin is missing"

red="255,0,0"
# Screen colour of map pixel (x, y); the map stands at (47, 39) in the window.
map_pixel() {
    local wx wy
    read -r wx wy <<<"$(window_pos "$ZN_WIN")"
    pixel_at $((wx + 47 + $1)) $((wy + 39 + $2))
}
map_pixel_is() { [ "$(map_pixel "$1" "$2")" = "$3" ]; }
# A city's red dot covers the pixel up and left of its projected place.
expect_dot() {
    wait_for 10 map_pixel_is $(($1 - 1)) $(($2 - 1)) "$red" ||
        fail "$3: no red dot at map ($1,$2): $(map_pixel $(($1 - 1)) $(($2 - 1)))"
}
# The cities' projected places. View 0, the world centred on Europe, puts
# longitude east l, latitude north p at (round(159 + l * 79/90),
# 79 - round(p * 79/90)); view 3, Europe and central Asia, at
# (round(158 - 3 * 79/90 * (40 - l)), round(3 * (79 - (p + 20) * 79/90)) - 1).
world_places=("London 159 33" "Tokyo 282 47" "Sydney 292 109" "New_York 94 43" "Moscow 192 30")
bx=169 by=96  # Baghdad (44 E, 33 N) in view 3, the city to add
lx=53 ly=46   # London (0 E, 52 N) in view 3, a starter city of that view

settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
chooser() { xdotool search --onlyvisible --name '^Choose skin file$' 2>/dev/null | head -n1; }
calendar() { xdotool search --onlyvisible --name '^Zonaria - Calendar$' 2>/dev/null | head -n1; }
# A shown window of the program titled "Zonaria" other than the tray icon's:
# the message box (the main window's title is the time).
message_box() {
    local icon w
    icon="$(tray_icon || true)"
    for w in $(xdotool search --all --onlyvisible --pid "$ZN_PID" --name '^Zonaria$' 2>/dev/null || true); do
        [ "$w" != "$ZN_WIN" ] && [ "$w" != "$icon" ] && { echo "$w"; return 0; }
    done
    return 1
}
gone() { [ -z "$("$1")" ]; }

# 1. The first start, with no settings file: the window at (0, 0), the
#    starter cities of the world view on the map, no icon.
start_program
[ ! -e "$ZN_INI" ] || fail "the start wrote a settings file"
[ -z "${PKG_ROOT:-}" ] || [ ! -e "$HOME/.config" ] || fail "the start made $HOME/.config"
wait_for 5 window_at "$ZN_WIN" 0 0 || fail "first start at $(window_pos "$ZN_WIN"), not 0,0"
for place in "${world_places[@]}"; do
    read -r name x y <<<"$place"
    expect_dot "$x" "$y" "$name"
done
tray_icon >/dev/null && fail "an icon without tray mode"
pass "first start: at 0,0 with the starter cities"

# Where the European view will put its dots, no red in this view.
map_pixel_is $((bx - 1)) $((by - 1)) "$red" && fail "the world view is red where Baghdad will be"
map_pixel_is $((lx - 1)) $((ly - 1)) "$red" && fail "the world view is red where London will be"

# 2. A drag on the map moves the window with the mouse.
xdotool mousemove 100 100 mousedown 1 mousemove 150 130 mousemove 300 250 mouseup 1
wait_for 5 window_at "$ZN_WIN" 200 150 || fail "the drag left the window at $(window_pos "$ZN_WIN")"
pass "dragged to 200,150"

# 3. The settings, by keyboard. "General": Tab checks "Run in system tray?",
#    three more (past "Start Zonaria when I log in", left off) reach
#    "Choose...", whose file dialog takes the skin's path.
click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
wait_for 10 settings_dialog >/dev/null || fail "the settings button opened no dialog"
dlg="$(settings_dialog)"
xdotool windowfocus --sync "$dlg" key --delay 150 Tab space Tab Tab Tab space
wait_for 10 chooser >/dev/null || fail "Choose... opened no file dialog"
xdotool windowfocus --sync "$(chooser)" type --delay 20 "$skin"
xdotool windowfocus --sync "$(chooser)" key --delay 150 Return
wait_for 5 gone chooser || fail "the file dialog did not close"
# Ctrl+Tab opens "Clock" with its first radio button focused; Tab, Tab reach
# the time server's box, its text selected. Ctrl+Tab opens "Map" on the
# checked view; three Downs check "Europe and central Asia". Ctrl+Tab opens
# "Cities" with its search field focused: typing finds Baghdad, Enter adds it
# and leaves the dialog open, Shift+Tab goes back to the page tabs and Enter
# presses OK (in the list of cities it would add one).
xdotool windowfocus --sync "$dlg" key --delay 150 ctrl+Tab Tab Tab
xdotool windowfocus --sync "$dlg" type --delay 60 "127.0.0.1"
xdotool windowfocus --sync "$dlg" key --delay 150 ctrl+Tab Down Down Down ctrl+Tab
xdotool windowfocus --sync "$dlg" type --delay 60 "Baghdad"
xdotool windowfocus --sync "$dlg" key --delay 150 Return shift+Tab Return
wait_for 5 gone settings_dialog || fail "Enter did not close the dialog"

expect_setting Display "Map view" 3
expect_setting Display TrayIcon 1
expect_setting Clock "Time server" 127.0.0.1
expect_setting MainWin Skin "$skin"
# The European starter list with Baghdad, in the list box's order.
eu_list=("Almaty, Kazakhstan" "Athens, Greece" "Baghdad, Iraq" "Cairo, Egypt" "Jeddah, Saudi Arabia"
    "Karachi, Pakistan" "Lisbon, Portugal" "London, England" "Moscow, Russia" "Novosibirsk, Russia"
    "Rome, Italy" "Stockholm, Sweden" "Tehran, Iran" "")
expect_settings_kept() {
    local n
    expect_setting Display "Map view" 3
    expect_setting Display TrayIcon 1
    expect_setting Clock "Time server" 127.0.0.1
    expect_setting MainWin Skin "$skin"
    for n in "${!eu_list[@]}"; do expect_setting "EU Cities" "City $((n + 1))" "${eu_list[n]}"; done
}
expect_settings_kept
# (Qt's file dialog may have made ~/.config already, for its own settings.)
if [ -n "${PKG_ROOT:-}" ]; then
    mode="$(stat -c %a "$HOME/.config/zonaria")"
    [ "$mode" = 700 ] || fail "the settings folder has mode $mode"
fi
pass "OK wrote the view, the list with Baghdad, the skin, tray mode and the server"

expect_dot "$bx" "$by" "Baghdad in the European view"
expect_dot "$lx" "$ly" "London in the European view"
wait_for 5 tray_icon >/dev/null || fail "tray mode showed no icon"
pass "the map shows the European view with Baghdad; the icon is in the tray"

# 4. The set-clock button: the time arrives from 127.0.0.1, but the program
#    has no right to set the clock and no time service to ask (its system
#    bus is an address where nothing listens), and its message box says so.
click_in "$ZN_WIN" $((376 + 10)) $((48 + 10))
wait_for 15 message_box >/dev/null ||
    fail "the set-clock button showed no message box titled Zonaria"
box="$(message_box)"
log_says_unable() { [[ "$(ini_get Clock Log)" == *"  Unable to update system clock  (no time service)" ]]; }
wait_for 5 log_says_unable || fail "Log is '$(ini_get Clock Log)'"
log="$(ini_get Clock Log)"
[ -n "$(ini_get Clock 'Last update')" ] || fail "no Last update"
xdotool windowfocus --sync "$box" key Return
wait_for 5 gone message_box || fail "Enter did not close the message box"
pass "the set-clock button: '$log'"

# 5. The minimise button sends the window to the tray; "Show Calendar" from
#    the icon's menu (by its letter, C) opens the calendar.
click_minimize
wait_for 5 is_unmapped "$ZN_WIN" || fail "the minimise button did not hide the window"
click_icon 3
wait_for 10 popup_menu >/dev/null || fail "no menu on a right click on the icon"
xdotool key --delay 150 c
wait_for 10 calendar >/dev/null || fail "Show Calendar opened no calendar"
is_unmapped "$ZN_WIN" || fail "the calendar brought the main window back"
xdotool windowfocus --sync "$(calendar)" key Escape
wait_for 5 gone calendar || fail "the calendar did not close"
program_runs || fail "the program ended with the calendar"
pass "in the tray, the calendar opened from the icon's menu and closed"

# 6. "Unload", the menu's last item, ends the program from the tray: only
#    "Minimized" is written, so no window position is saved.
click_icon 3
wait_for 10 popup_menu >/dev/null || fail "no menu on a second right click"
xdotool key --delay 150 Up Return
wait_program_end 10
expect_setting MainWin Minimized 1
expect_setting MainWin Left ""
expect_setting MainWin Top ""
expect_settings_kept
pass "Unload from the tray wrote Minimized=1 and no position"

# 7. The next start: only the icon, every choice in use.
start_program
wait_for 10 tray_icon >/dev/null || fail "no icon at the start in the tray"
wait_ticks 2
is_unmapped "$ZN_WIN" || fail "the window showed at a start in the tray"
pass "the next start comes up in the tray"
click_icon
wait_for 5 is_viewable "$ZN_WIN" || fail "a click on the icon did not show the window"
wait_for 5 window_at "$ZN_WIN" 0 0 || fail "the window came back at $(window_pos "$ZN_WIN"), not 0,0"
# (40, 180) lies on the panel's left margin, green in the forest skin.
is_green() {
    local r g b
    IFS=, read -r r g b <<<"$(pixel_at 40 180)"
    [ "$g" -gt $((r + 30)) ]
}
wait_for 5 is_green || fail "the forest skin is not in use: panel $(pixel_at 40 180)"
expect_dot "$bx" "$by" "Baghdad after the restart"
expect_dot "$lx" "$ly" "London after the restart"
pass "restored at 0,0 with the forest skin and the European view with Baghdad"
