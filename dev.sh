#!/usr/bin/env bash
# Zonaria's one-step set-up on Debian 12: installs what is missing, builds,
# then starts the program (`run`) or runs every test (`test`).
#
#   ./dev.sh run     build and start Zonaria (on a virtual display if there is none)
#   ./dev.sh test    build and run every test
#   ./dev.sh bench   build and run the benchmarks
#   ./dev.sh fuzz [seconds]  build the libFuzzer targets with clang and run each
#                    for the given seconds (60 by default) over its seed corpus
#   ./dev.sh fuzz-build  build the libFuzzer targets and replay each seed corpus once
#
# Under continuous integration (CI=true, set by .ci/run) compiler warnings are
# errors and a test that cannot run fails instead of skipping.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZONARIA_BUILD_DIR:-$here/build}"

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
                qt6-translations-l10n libgl-dev fonts-liberation libgeonames-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick
               trayer faketime openbsd-inetd chrony ncal tzdata procps iproute2 util-linux
               desktop-file-utils appstream dpkg-dev lintian python3-debian clang-format
               xclip dbus-daemon dbus-bin python3-dbusmock python3-dbus python3-gi python3-pyatspi at-spi2-core
               fonts-noto-cjk fonts-dejavu-core sway grim qt6-wayland orca)
fuzz_packages=(clang libclang-rt-14-dev)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    # Packages with a service (chrony) must not start it: on a machine without
    # systemd the maintainer scripts would, and the system's chronyd would then
    # run with the right to set this machine's clock. A policy-rc.d that
    # answers 101 forbids it for the install; one the system has is kept.
    local policy=/usr/sbin/policy-rc.d own_policy=""
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | as_root tee "$policy" >/dev/null
        as_root chmod 755 "$policy"
        own_policy=1
    fi
    local rc=0
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null || rc=$?
    [ -n "$own_policy" ] && as_root rm -f "$policy"
    [ "$rc" -eq 0 ] || return "$rc"
    # The system's chronyd keeps its pid there; ours, the tests', in the build folder.
    local pid
    pid="$(cat /run/chrony/chronyd.pid 2>/dev/null || true)"
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        echo "error: the system's chronyd runs (pid $pid, $(pgrep -x chronyd | wc -l) chronyd" \
            "in all); stop it through the init system before testing" >&2
        exit 1
    fi
}

# Cities show their local time from the system's time-zone database, which
# changes with every new law: bring tzdata up to the newest the package sources
# offer. Without a network the installed one serves.
upgrade_tzdata() {
    { as_root apt-get update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            tzdata >/dev/null; } || echo "warning: tzdata could not be upgraded" >&2
}

under_ci() { [ "${CI:-}" = true ]; }
werror() { if under_ci; then echo ON; else echo OFF; fi; }

configure_and_build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZONARIA_WERROR="$(werror)" "$@" >/dev/null
    cmake --build "$build" -j "$(nproc)"
}

# A free display number for a virtual X server.
free_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

cmd_run() {
    install_missing "${build_packages[@]}"
    [ -z "${DISPLAY:-}" ] && install_missing xvfb imagemagick
    upgrade_tzdata
    configure_and_build -DZONARIA_TESTS=OFF -DZONARIA_BENCH=OFF
    if [ -n "${DISPLAY:-}" ]; then
        exec "$build/zonaria"
    fi
    local n xvfb app shot
    n="$(free_display)"
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT INT TERM
    sleep 1
    DISPLAY=":$n" "$build/zonaria" &
    app=$!
    sleep 3
    shot="$build/zonaria-screenshot.png"
    DISPLAY=":$n" import -window root -crop 460x260+0+0 "$shot" 2>/dev/null || true
    echo "No display was set: Zonaria runs on the virtual display :$n."
    echo "A screenshot of it is at $shot (refreshed by: DISPLAY=:$n import -window root $shot)."
    echo "Reach it with DISPLAY=:$n (for example DISPLAY=:$n xdotool, or x11vnc -display :$n)."
    echo "Press Ctrl-C to stop."
    wait "$app"
}

time_service_up() { (exec 3<>/dev/tcp/127.0.0.1/37) 2>/dev/null; }

# Waits up to 10 s for the check (the remaining arguments) to pass while the
# service started as process `pid` still runs; false when it never does.
service_started() {
    local pid="$1"
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The RFC 868 time service on 127.0.0.1 port 37 that the tests speak to, from
# openbsd-inetd with a private configuration, unless one already answers.
# Without it the tests that need it could not run: the command fails.
start_time_service() {
    if time_service_up; then return 0; fi
    local conf="$build/inetd-time.conf"
    printf '127.0.0.1:time\tstream\ttcp\tnowait\troot\tinternal\n' >"$conf"
    /usr/sbin/inetd -d "$conf" >"$build/inetd.log" 2>&1 &
    inetd_pid=$!
    service_started "$inetd_pid" time_service_up && return 0
    sed 's/^/  inetd: /' "$build/inetd.log" >&2
    echo "error: the time service on 127.0.0.1:37 (openbsd-inetd) did not start;" \
        "it needs root to listen on port 37" >&2
    exit 1
}

# The NTP server the tests speak to: chrony's chronyd on 127.0.0.1 port 11123,
# serving this machine's clock without the right to set it (-x, and the right
# taken from its bounding set), with its own files in the build folder,
# unless one already listens there. Without it the tests that need it could
# not run: the command fails.
ntp_port=11123
ntp_service_up() { [ -n "$(ss -Huln "sport = :$ntp_port" 2>/dev/null)" ]; }

start_ntp_service() {
    if ntp_service_up; then return 0; fi
    local dir="$build/chrony"
    mkdir -p "$dir"
    cat >"$dir/chrony.conf" <<CONF
port $ntp_port
bindaddress 127.0.0.1
cmdport 0
bindcmdaddress /
local stratum 8
allow 127.0.0.1
driftfile $dir/drift
pidfile $dir/chronyd.pid
CONF
    # -u root: its files are the build folder's, not the _chrony user's.
    setpriv --bounding-set=-sys_time --inh-caps=-sys_time \
        /usr/sbin/chronyd -x -u root -f "$dir/chrony.conf" -d >"$dir/chronyd.log" 2>&1 &
    chronyd_pid=$!
    service_started "$chronyd_pid" ntp_service_up && return 0
    sed 's/^/  chronyd: /' "$dir/chronyd.log" >&2
    echo "error: the NTP server on 127.0.0.1:$ntp_port (chronyd) did not start" >&2
    exit 1
}

cmd_test() {
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    upgrade_tzdata
    configure_and_build -DZONARIA_TESTS=ON -DZONARIA_BENCH=ON
    inetd_pid="" chronyd_pid=""
    trap 'for p in $inetd_pid $chronyd_pid; do kill "$p" 2>/dev/null || true; done' EXIT
    start_time_service
    start_ntp_service
    # Every test has its own display, folders and ports: all cores at once.
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
}

cmd_bench() {
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    configure_and_build -DZONARIA_TESTS=ON -DZONARIA_BENCH=ON
    chronyd_pid=""
    trap '[ -n "$chronyd_pid" ] && kill "$chronyd_pid" 2>/dev/null || true' EXIT
    start_ntp_service
    for b in "$build"/bench/*_bench; do "$b"; done
    # An installed copy, measured beside the build's.
    local root="$build/bench-install"
    rm -rf "$root"
    cmake --install "$build" --prefix "$root/usr" --strip >/dev/null
    "$here/bench/process_compare.sh" "$build/zonaria" "$build/bench/yardstick" \
        "$build/bench/paint_probe" "$root"
}

# Each fuzz target runs, one after the other, over a copy of its seed corpus
# (fuzz/corpus/<target>/); what it adds and any reproducer stay in the fuzz
# build's findings/<target>/ folder, never in the tree. A crash fails the
# command; its reproducer, once fixed, belongs in the seed corpus, which
# `./dev.sh test` replays.
fuzz_build="${ZONARIA_FUZZ_BUILD_DIR:-$here/build-fuzz}"
build_fuzz_targets() {
    install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
    cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZONARIA_FUZZ=ON -DZONARIA_TESTS=OFF -DZONARIA_BENCH=OFF \
        -DZONARIA_WERROR="$(werror)" >/dev/null
    cmake --build "$fuzz_build" --target zn_fuzz_targets -j "$(nproc)"
}

# The fuzz build as continuous integration checks it: built, and every seed
# corpus file run once through its target (the same every time, unlike a
# fuzzing run).
cmd_fuzz_build() {
    build_fuzz_targets
    local exe name
    for exe in "$fuzz_build"/fuzz/*_fuzz; do
        name="$(basename "$exe" _fuzz)"
        QT_QPA_PLATFORM=offscreen "$exe" -runs=0 "$here/fuzz/corpus/$name" >"$fuzz_build/$name-replay.log" 2>&1 ||
            { tail -n 40 "$fuzz_build/$name-replay.log"; echo "$name failed on its seed corpus" >&2; exit 1; }
        echo "== $name: seed corpus replayed"
    done
}

cmd_fuzz() {
    local seconds="${1:-60}"
    build_fuzz_targets
    local failed=() exe name work
    for exe in "$fuzz_build"/fuzz/*_fuzz; do
        name="$(basename "$exe" _fuzz)"
        work="$fuzz_build/findings/$name"
        rm -rf "$work"
        mkdir -p "$work/corpus" "$work/crashes"
        cp "$here/fuzz/corpus/$name/"* "$work/corpus/"
        echo "== $name: ${seconds} s"
        if QT_QPA_PLATFORM=offscreen "$exe" -max_total_time="$seconds" -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" \
            >"$work/log" 2>&1; then
            grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units' "$work/log" || true
        else
            failed+=("$name")
            tail -n 40 "$work/log"
            echo "$name failed; reproducer: $(ls "$work/crashes/"* 2>/dev/null || echo none)" >&2
        fi
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "fuzzing found faults in: ${failed[*]}" >&2
        exit 1
    fi
}

case "${1:-}" in
    run) cmd_run ;;
    test) cmd_test ;;
    bench) cmd_bench ;;
    fuzz) cmd_fuzz "${2:-60}" ;;
    fuzz-build) cmd_fuzz_build ;;
    *) echo "usage: $0 run|test|bench|fuzz [seconds per target]|fuzz-build" >&2; exit 2 ;;
esac
