#!/usr/bin/env bash
# Whole-process figures of Zonaria beside the yardstick (a bare Qt frameless
# clock window), measured in the same run under one Xvfb:
#   - launch to a mapped, painted window (median of several launches)
#   - CPU time while idle over IDLE_SECONDS (default 60)
#   - resident memory after start-up
# Usage: process_compare.sh path/to/zonaria path/to/yardstick
set -euo pipefail

zonaria="$1"
yardstick="$2"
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

mkdir -p "$tmp/zonaria"
cp "$zonaria" "$tmp/zonaria/zonaria"
cp "$yardstick" "$tmp/yardstick"

run_zonaria() { cd "$tmp/zonaria" && exec setpriv --bounding-set=-sys_time --inh-caps=-sys_time ./zonaria; }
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

median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

# CPU time in nanoseconds, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }
rss_kb() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }

echo "launch to window, median of $launches launches each:"
y_launch="$(for _ in $(seq "$launches"); do launch_ms run_yardstick; done | median)"
z_launch="$(for _ in $(seq "$launches"); do launch_ms run_zonaria; done | median)"
echo "  yardstick ${y_launch} ms, zonaria ${z_launch} ms"

(run_yardstick) >/dev/null 2>&1 &
y_pid=$!
pids+=("$y_pid")
(run_zonaria) >/dev/null 2>&1 &
z_pid=$!
pids+=("$z_pid")
sleep 5
y_rss="$(rss_kb "$y_pid")"
z_rss="$(rss_kb "$z_pid")"
y0="$(cpu_ns "$y_pid")"
z0="$(cpu_ns "$z_pid")"
sleep "$idle_seconds"
y1="$(cpu_ns "$y_pid")"
z1="$(cpu_ns "$z_pid")"

awk -v yl="$y_launch" -v zl="$z_launch" -v yr="$y_rss" -v zr="$z_rss" \
    -v yc="$((y1 - y0))" -v zc="$((z1 - z0))" -v s="$idle_seconds" 'BEGIN {
    ycpu = yc / 1e9 / s * 100; zcpu = zc / 1e9 / s * 100
    printf "idle CPU over %d s: yardstick %.3f %%, zonaria %.3f %% of a core\n", s, ycpu, zcpu
    printf "resident memory: yardstick %.1f MB, zonaria %.1f MB\n", yr / 1024, zr / 1024
    printf "ratios (zonaria / yardstick): launch %.2f, idle CPU %s, memory %.2f\n",
        zl / (yl > 0 ? yl : 1), (yc > 0 ? sprintf("%.2f", zc / yc) : "n/a (yardstick used no measurable CPU)"), zr / yr
}'
