#!/usr/bin/env bash
# Takes the manual's picture of the main window: the built program on a
# virtual display at a fixed moment, with its starter cities.
#   tools/manual_screenshot.sh build/zonaria resources/manual/zonaria-window.png
set -euo pipefail
program="$(realpath "$1")"
out="$2"
tmp="$(mktemp -d /tmp/zn-shot.XXXXXX)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$tmp/displayfd" >/dev/null 2>&1 &
pids+=($!)
read -r n <"$tmp/displayfd"
export DISPLAY=":$n"
cp "$program" "$tmp/zonaria"
# MAP_VIEW=3 or 4 pictures a regional view.
[ -n "${MAP_VIEW:-}" ] && printf '[Display]\nMap view=%s\n' "$MAP_VIEW" >"$tmp/zonaria.ini"
(cd "$tmp" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time env TZ=UTC LANG=en_US.UTF-8 \
    LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb faketime '2026-03-20 12:00:00' ./zonaria >/dev/null 2>&1) &
pids+=($!)
sleep 3
import -window root -crop 409x225+0+0 +repage "$out"
