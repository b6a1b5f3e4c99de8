# Helpers for the end-to-end tests that read the program as a screen reader
# does, over AT-SPI on the private session bus the test runs on.

# Runs the calling test again on a private session bus of its own, with a
# runtime folder of its own, where the AT-SPI bus puts its socket (else in
# the home folder, shared with every other test running at the time). The
# bus's services keep their settings in memory: the AT-SPI bus records a
# screen reader's start in the desktop settings, which are the machine's own.
on_private_session_bus() {
    [ -n "${ZN_PRIVATE_SESSION_BUS:-}" ] && return 0
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
    local runtime rc=0
    runtime="$(mktemp -d /tmp/zn-e2e-run.XXXXXX)"
    ZN_PRIVATE_SESSION_BUS=1 XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "$0" "$@" || rc=$?
    rm -rf "$runtime"
    exit "$rc"
}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ZN_TREE="$E2E_TMP/tree.txt"

require_atspi() {
    require_tools dbus-run-session
    [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
}

# The program with its accessibility on, on the session bus of the test;
# further environment settings as arguments.
start_accessible_program() {
    require_atspi
    start_program DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
}

# Reads the program's tree into $ZN_TREE; fails while it is not on the bus.
read_tree() {
    timeout 20 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_tree.py" "$ZN_PID" \
        >"$ZN_TREE.new" 2>"$E2E_TMP/atspi.log" && mv "$ZN_TREE.new" "$ZN_TREE"
}
# Whether the tree holds an element of role (with "_" for blanks) and name.
tree_has() {
    read_tree || return 1
    grep -qP "^\d+\t${1//_/ }\t\Q$2\E\t" "$ZN_TREE"
}
