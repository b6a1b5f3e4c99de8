# Helpers for the end-to-end tests of the tray and the calendar, on top of
# the shared ones: a tray host (trayer), the icon it holds, the icon's menu.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
TRAYER_PID=""

# A tray host along the bottom right edge, 200 x 32.
start_tray_host() {
    require_tools trayer
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 \
        >"$E2E_TMP/trayer.log" 2>&1 &
    TRAYER_PID=$!
    E2E_PIDS+=("$TRAYER_PID")
    wait_for 20 tray_host_up || fail "trayer did not start: $(cat "$E2E_TMP/trayer.log")"
}

tray_host_up() { [ -n "$(xdotool search --class '^trayer$' 2>/dev/null)" ]; }

parent_of() { xwininfo -children -id "$1" | awk '/Parent window id/{print $4}'; }


# The icon: a window of the program that trayer has taken into its panel.
tray_icon() {
    local host w p
    host=" $(xdotool search --class '^trayer$' 2>/dev/null | xargs printf '0x%x ' 2>/dev/null) "
    for w in $(program_windows); do
        p=$(printf '0x%x' "$w")
        while p="$(parent_of "$p")" && [ -n "$p" ] && [ "$p" != "0x0" ]; do
            [[ "$host" == *" $(printf '0x%x' "$p") "* ]] && { echo "$w"; return 0; }
        done
    done
    return 1
}

# An open popup menu: a shown window of the program that is neither the main
# window nor the icon.
popup_menu() {
    local icon w
    icon="$(tray_icon || true)"
    for w in $(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null || true); do
        [ "$w" != "$ZN_WIN" ] && [ "$w" != "$icon" ] && { echo "$w"; return 0; }
    done
    return 1
}

skips_taskbar() { [[ "$(xprop -id "$1" _NET_WM_STATE)" == *_NET_WM_STATE_SKIP_TASKBAR* ]]; }

click_icon() {
    local icon w h
    icon="$(tray_icon)" || fail "no tray icon to click"
    read -r w h <<<"$(window_size "$icon" | tr x ' ')"
    click_in "$icon" $((w / 2)) $((h / 2)) "${1:-1}"
}

# The main window's minimise button at (370, 11), 12 x 12.
click_minimize() { click_in "$ZN_WIN" 376 17; }

# An open popup menu, as popup_menu, leaving out the windows given.
popup_menu_except() {
    local icon w
    icon="$(tray_icon || true)"
    for w in $(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null || true); do
        [ "$w" != "$ZN_WIN" ] && [ "$w" != "$icon" ] && [[ " $* " != *" $w "* ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}
no_popup_menu_except() { ! popup_menu_except "$@" >/dev/null; }

# Records the structure events (map, unmap) of a window into a file.
watch_structure() {
    stdbuf -oL xev -id "$1" -event structure >"$2" 2>/dev/null &
    E2E_PIDS+=($!)
    sleep 0.3
}
count_events() { grep -c "^$1 event" "$2" || true; }
