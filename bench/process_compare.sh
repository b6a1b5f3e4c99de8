#!/usr/bin/env bash
# Whole-process figures of Zonaria beside the yardstick (a bare Qt frameless
# clock window), measured in the same run under one Xvfb:
#   - launch to a mapped window (median of several launches)
#   - launch to a complete window: Zonaria's clock text and a city dot on the
#     map, against the yardstick's first paint (paint_probe, from outside)
#   - CPU time while idle over IDLE_SECONDS (default 60)
#   - resident memory after start-up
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

tmp="$(mktemp -d /tmp/zn-bench.XXXXXX)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

fifo="$tmp/displayfd"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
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

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Milliseconds from launch until the process has a visible window.
launch_ms() {
    local start pid
    start="$(now_ms)"
    ("$1") >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
    echo $(( $(now_ms) - start ))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Milliseconds from launch until the window shows what $1 asks for.
paint_ms() {
    local mode="$1"; shift
    "$probe" "$mode" "$@" 2>/dev/null
}

median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
repeat() { local k; for k in $(seq "$launches"); do "$@"; done | median; }

# CPU time in nanoseconds, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }
rss_kb() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }

echo "median of $launches launches each:"
y_launch="$(repeat launch_ms run_yardstick)"
z_launch="$(repeat launch_ms run_zonaria)"
y_paint="$(repeat paint_ms painted "$tmp/yardstick")"
z_done="$(repeat paint_ms complete "${nocap[@]}" "$tmp/zonaria/zonaria")"
echo "  launch to window: yardstick ${y_launch} ms, zonaria ${z_launch} ms"
echo "  yardstick's first paint ${y_paint} ms; zonaria's complete window ${z_done} ms"
if [ -n "$installed" ]; then
    i_launch="$(repeat launch_ms run_installed)"
    i_done="$(repeat paint_ms complete "${nocap[@]}" "$installed/usr/bin/zonaria")"
    echo "  installed zonaria: launch to window ${i_launch} ms, complete window ${i_done} ms"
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
y_rss="$(rss_kb "$y_pid")"; z_rss="$(rss_kb "$z_pid")"
y0="$(cpu_ns "$y_pid")"; z0="$(cpu_ns "$z_pid")"
[ -n "$i_pid" ] && { i_rss="$(rss_kb "$i_pid")"; i0="$(cpu_ns "$i_pid")"; }
sleep "$idle_seconds"
y1="$(cpu_ns "$y_pid")"; z1="$(cpu_ns "$z_pid")"
[ -n "$i_pid" ] && i1="$(cpu_ns "$i_pid")"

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
