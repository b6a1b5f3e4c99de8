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

# The icon: a window of the program that trayer has taken into its panel,
# found in one reading of the window tree (a query per ancestor took seconds
# on a loaded machine, and the menu tests ask often).
tray_icon() {
    local host mine icon
    host=" $(xdotool search --class '^trayer$' 2>/dev/null | xargs printf '0x%x ' 2>/dev/null) "
    mine=" $(program_windows | xargs printf '0x%x ' 2>/dev/null) "
    icon="$(xwininfo -root -tree 2>/dev/null | awk -v hosts="$host" -v mine="$mine" '
        /^ *0x[0-9a-f]+/ {
            match($0, /^ */); depth = RLENGTH; id = $1
            while (n > 0 && indent[n] >= depth) n--
            for (i = 1; i <= n; i++)
                if (index(hosts, " " stack[i] " ") && index(mine, " " id " ")) { print id; exit }
            stack[++n] = id; indent[n] = depth
        }')"
    [ -n "$icon" ] || return 1
    printf '%d\n' "$icon"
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

# Records the structure events (map, unmap) of a window ("root" for the root
# window) into a file, and returns once the recorder listens: a property set
# on the window has reached it.
watch_structure() {
    local on=(-id "$1")
    [ "$1" = root ] && on=(-root)
    stdbuf -oL xev "${on[@]}" -event structure -event property >"$2" 2>/dev/null &
    E2E_PIDS+=($!)
    wait_for 5 probe_reaches "$2" "${on[@]}" || fail "xev does not listen to $1"
}
probe_reaches() {
    local log="$1"; shift
    xprop "$@" -f _ZN_E2E_PROBE 32c -set _ZN_E2E_PROBE 1
    grep -q '^PropertyNotify event' "$log"
}
count_events() { grep -c "^$1 event" "$2" || true; }

# The tray icon's tool tip as the program builds it, for a program on UTC
# with the C locale's clock (TZ=UTC LC_ALL=C.UTF-8). A city's line, for the
# name $1 and the time zone $2, now: its local time and its difference to
# the PC's ("Tokyo 22:00 +9 h"), both from the system's time-zone database,
# as the program reads it.
hint_city_line() {
    local t z sign h m minus=$'\xe2\x88\x92'
    read -r t z <<<"$(TZ="$2" date '+%H:%M %z')"
    sign="${z:0:1}" h=$((10#${z:1:2})) m=$((10#${z:3:2}))
    [ "$sign" = - ] && sign="$minus"
    if [ "$h" -eq 0 ] && [ "$m" -eq 0 ]; then echo "$1 $t same time as here"
    elif [ "$m" -eq 0 ]; then echo "$1 $t $sign$h h"
    elif [ "$h" -eq 0 ]; then echo "$1 $t $sign$m min"
    else echo "$1 $t $sign$h h $m min"; fi
}
# The city lines for the cities given as "name|zone", in their order.
hint_city_lines() {
    local pair
    for pair in "$@"; do hint_city_line "${pair%%|*}" "${pair#*|}"; done
}
# Whether the tool tip text in file $1 is a first line with the time to the
# second and the date the main window's title shows, then the city lines of
# the cities given ("name|zone") as they stand now.
hint_is_now() {
    local tip="$1" first date
    shift
    first="$(head -n1 "$tip")"
    date="$(window_title "$ZN_WIN" | sed 's/^[^ ]*  //')"
    [[ "$first" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}\ \ (.*)$ ]] && [ "${BASH_REMATCH[1]}" = "$date" ] &&
        [ "$(tail -n +2 "$tip")" = "$(hint_city_lines "$@")" ]
}
