#!/usr/bin/env bash
# Whole-process figures of Zonaria beside the yardstick (a bare Qt frameless
# clock window), measured in the same run under one Xvfb:
#   - launch to a mapped window (the X server's map event) and to its first
#     paint, and for Zonaria to a complete window (its clock text and a city
#     dot on the map), all read by paint_probe from outside the program, the
#     picture every 2 ms (median of several launches; the programs take
#     turns, so a change in the machine's load falls on all of them alike);
#     Zonaria also in each language of LANGS (default: every shipped one),
#     beside the yardstick in that language showing its date and time in the
#     locale's long form (that language's letters and their fonts), and
#     both programs at QT_SCALE_FACTOR=2
#   - CPU time while idle over IDLE_SECONDS (default 60)
#   - resident memory after start-up
# Both run with a session bus of their own, as on a desktop (SESSION_BUS=0:
# without one, where libdbus starts a bus of its own the first time one is
# asked for, as Qt's screen-reader bridge does: that costs a process start).
# Each series is printed with the machine's load average (/proc/loadavg)
# before and after it: figures taken under load are slower and say so.
# An installed copy is measured beside the build's when its root is given: a
# folder holding usr/bin/zonaria and usr/share/zonaria (dpkg-deb -x of the
# package, or cmake --install --prefix <root>/usr).
# Usage: process_compare.sh zonaria yardstick paint_probe [installed-root]
set -euo pipefail

zonaria="$1"
yardstick="$2"
probe="$3"
installed="${4:-}"
idle_seconds="${IDLE_SECONDS:-60}"
launches="${LAUNCHES:-7}"
langs="${LANGS:-de_DE fr_FR es_ES ja_JP ar_EG it_IT pt_BR zh_CN he_IL ru_RU pl_PL nl_NL}"

tmp="$(mktemp -d /tmp/zn-bench.XXXXXX)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # A program ending writes its settings: the folder goes once all have ended.
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

if [ "${SESSION_BUS:-1}" != 0 ]; then
    # A bus with no services to start: the desktop's own are not ours to run.
    cat >"$tmp/session.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$tmp/session.conf" --nofork --print-address=4 4>"$tmp/bus" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$tmp/bus" ] && break; sleep 0.05; done
    export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$tmp/bus")"
    echo "session bus: $DBUS_SESSION_BUS_ADDRESS"
else
    unset DBUS_SESSION_BUS_ADDRESS
    echo "no session bus"
fi

fifo="$tmp/displayfd"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
pids+=($!)
read -r n <"$fifo"
export DISPLAY=":$n"
# The installed copy keeps its settings here; the build's copy beside itself.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
mkdir -p "$HOME"

mkdir -p "$tmp/zonaria"
cp "$zonaria" "$tmp/zonaria/zonaria"
cp "$yardstick" "$tmp/yardstick"

nocap=(setpriv --bounding-set=-sys_time --inh-caps=-sys_time)
run_zonaria() { cd "$tmp/zonaria" && exec "${nocap[@]}" ./zonaria; }
run_installed() { exec "${nocap[@]}" "$installed/usr/bin/zonaria"; }
run_yardstick() { exec "$tmp/yardstick"; }

# CPU time in nanoseconds, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }
rss_kb() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }

# The load average over 1, 5 and 15 minutes, and the runnable/all tasks.
load() { cut -d' ' -f1-4 /proc/loadavg; }

# One launch of a program under the probe, its figures appended to
# $tmp/<name>.ms: "mapped painted" or "mapped painted complete" milliseconds.
probe_once() {
    local name="$1" args
    case "$name" in
        yardstick) args=(painted "$tmp/yardstick") ;;
        yardstick_2x) args=(painted env QT_SCALE_FACTOR=2 "$tmp/yardstick") ;;
        yardstick_??_??)
            local lang="${name#yardstick_}"
            args=(painted env LANG="$lang.UTF-8" LC_ALL="$lang.UTF-8" LANGUAGE= \
                "$tmp/yardstick" --local) ;;
        zonaria) args=(complete "${nocap[@]}" "$tmp/zonaria/zonaria") ;;
        zonaria_2x) args=(complete env QT_SCALE_FACTOR=2 "${nocap[@]}" "$tmp/zonaria/zonaria") ;;
        zonaria_??_??)
            local lang="${name#zonaria_}"
            args=(complete env LANG="$lang.UTF-8" LC_ALL="$lang.UTF-8" LANGUAGE= \
                "${nocap[@]}" "$tmp/zonaria/zonaria") ;;
        installed) args=(complete "${nocap[@]}" "$installed/usr/bin/zonaria") ;;
    esac
    "$probe" "${args[@]}" >>"$tmp/$name.ms" 2>/dev/null || echo "note: $name: a launch showed nothing" >&2
}

# The median and the range of column $2 of file $1.
column_stats() {
    [ -s "$1" ] || { printf 'n/a'; return 0; }
    awk -v k="$2" '{print $k}' "$1" | sort -n |
        awk '{a[NR]=$1} END{if (NR) printf "%d (%d-%d)", a[int((NR+1)/2)], a[1], a[NR]; else printf "n/a"}'
}
median_of() { column_stats "$1" "$2" | cut -d' ' -f1; }

names=(yardstick zonaria yardstick_2x zonaria_2x)
for lang in $langs; do names+=("zonaria_$lang" "yardstick_$lang"); done
[ -n "$installed" ] && names+=(installed)

load_before="$(load)"
for k in $(seq "$launches"); do
    # Each round starts with the next program, so none always goes first.
    for j in $(seq 0 $((${#names[@]} - 1))); do
        probe_once "${names[(j + k) % ${#names[@]}]}"
    done
done
load_after="$(load)"

echo "launches: $launches of each, taking turns; median (range) in ms"
echo "  load average before: $load_before; after: $load_after"
echo "  yardstick: window $(column_stats "$tmp/yardstick.ms" 1), first paint $(column_stats "$tmp/yardstick.ms" 2)"
echo "  zonaria (build): window $(column_stats "$tmp/zonaria.ms" 1), first paint $(column_stats "$tmp/zonaria.ms" 2)," \
    "complete $(column_stats "$tmp/zonaria.ms" 3)"
y_launch="$(median_of "$tmp/yardstick.ms" 1)"
y_paint="$(median_of "$tmp/yardstick.ms" 2)"
z_launch="$(median_of "$tmp/zonaria.ms" 1)"
z_done="$(median_of "$tmp/zonaria.ms" 3)"
y2_paint="$(median_of "$tmp/yardstick_2x.ms" 2)"
echo "  yardstick at scale 2: window $(column_stats "$tmp/yardstick_2x.ms" 1), first paint $(column_stats "$tmp/yardstick_2x.ms" 2)"
# A variant's complete window as a ratio to the yardstick's first paint.
ratio_line() {
    awk -v name="$1" -v z="$(median_of "$2" 3)" -v y="$3" -v what="$4" 'BEGIN {
        printf "  %s: complete %d ms, %.2f x the yardstick%s\n", name, z, z / (y > 0 ? y : 1), what }'
}
echo "  zonaria at scale 2: window $(column_stats "$tmp/zonaria_2x.ms" 1), first paint $(column_stats "$tmp/zonaria_2x.ms" 2)," \
    "complete $(column_stats "$tmp/zonaria_2x.ms" 3)"
ratio_line "zonaria at scale 2" "$tmp/zonaria_2x.ms" "$y2_paint" " at scale 2"
ratio_line "zonaria at scale 2" "$tmp/zonaria_2x.ms" "$y_paint" " at scale 1"
ratio_line "zonaria (build)" "$tmp/zonaria.ms" "$y_paint" ""
for lang in $langs; do
    echo "  zonaria in $lang: window $(column_stats "$tmp/zonaria_$lang.ms" 1)," \
        "first paint $(column_stats "$tmp/zonaria_$lang.ms" 2), complete $(column_stats "$tmp/zonaria_$lang.ms" 3)"
    ratio_line "zonaria in $lang" "$tmp/zonaria_$lang.ms" "$y_paint" ""
    ratio_line "zonaria in $lang" "$tmp/zonaria_$lang.ms" "$(median_of "$tmp/yardstick_$lang.ms" 2)" \
        " in $lang (its first paint $(column_stats "$tmp/yardstick_$lang.ms" 2))"
done
if [ -n "$installed" ]; then
    echo "  zonaria (installed): window $(column_stats "$tmp/installed.ms" 1)," \
        "first paint $(column_stats "$tmp/installed.ms" 2), complete $(column_stats "$tmp/installed.ms" 3)"
    i_launch="$(median_of "$tmp/installed.ms" 1)"
    i_done="$(median_of "$tmp/installed.ms" 3)"
fi

(run_yardstick) >/dev/null 2>&1 &
y_pid=$!
pids+=("$y_pid")
(run_zonaria) >/dev/null 2>&1 &
z_pid=$!
pids+=("$z_pid")
i_pid=""
if [ -n "$installed" ]; then
    (run_installed) >/dev/null 2>&1 &
    i_pid=$!
    pids+=("$i_pid")
fi
sleep 5
idle_load_before="$(load)"
y_rss="$(rss_kb "$y_pid")"; z_rss="$(rss_kb "$z_pid")"
y0="$(cpu_ns "$y_pid")"; z0="$(cpu_ns "$z_pid")"
[ -n "$i_pid" ] && { i_rss="$(rss_kb "$i_pid")"; i0="$(cpu_ns "$i_pid")"; }
sleep "$idle_seconds"
y1="$(cpu_ns "$y_pid")"; z1="$(cpu_ns "$z_pid")"
[ -n "$i_pid" ] && i1="$(cpu_ns "$i_pid")"
echo "idle series: load average before: $idle_load_before; after: $(load)"

# One line of figures and ratios to the yardstick for a copy of Zonaria.
report() {
    awk -v name="$1" -v zl="$2" -v zd="$3" -v zr="$4" -v zc="$5" \
        -v yl="$y_launch" -v yp="$y_paint" -v yr="$y_rss" -v yc="$((y1 - y0))" -v s="$idle_seconds" 'BEGIN {
        printf "%s: idle CPU %.3f %% of a core, resident memory %.1f MB\n", name, zc / 1e9 / s * 100, zr / 1024
        printf "  ratios to the yardstick: launch %.2f, complete window / first paint %.2f, idle CPU %s, memory %.2f\n",
            zl / (yl > 0 ? yl : 1), zd / (yp > 0 ? yp : 1),
            (yc > 0 ? sprintf("%.2f", zc / yc) : "n/a (yardstick used no measurable CPU)"), zr / yr
    }'
}
awk -v yc="$((y1 - y0))" -v yr="$y_rss" -v s="$idle_seconds" 'BEGIN {
    printf "yardstick: idle CPU %.3f %% of a core over %d s, resident memory %.1f MB\n", yc / 1e9 / s * 100, s, yr / 1024 }'
report "zonaria (build)" "$z_launch" "$z_done" "$z_rss" "$((z1 - z0))"
[ -n "$i_pid" ] && report "zonaria (installed)" "$i_launch" "$i_done" "$i_rss" "$((i1 - i0))"
exit 0
