#!/usr/bin/env bash
# OK in the settings dialog on a disk that refuses the new settings file: one
# box says so, naming the file and the system's reason, the file on the disk
# stays byte for byte as it was and no copy is left beside it. The disk
# refuses through a file size limit (a write past it fails with "File too
# large"), which any user can set; where this test may mount, a full tmpfs
# under the settings file ("No space left on device") as well.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
require_atspi
require_tools prlimit
start_display
install_program "$1"

# A write past the limit fails with EFBIG instead of ending the program.
trap '' XFSZ

box() { xdotool search --onlyvisible --name '^Zonaria$' 2>/dev/null | head -n1 || true; }
box_shown() { [ -n "$(box)" ]; }
settings_dialog() { xdotool search --onlyvisible --name '^Zonaria Settings$' 2>/dev/null | head -n1; }
dialog_gone() { [ -z "$(settings_dialog)" ]; }
# The texts of the program's windows as a screen reader reads them: the box
# shares its title with the main window's accessible name.
program_texts() {
    timeout 20 /usr/bin/python3 - "$ZN_PID" <<'PY'
import sys
import pyatspi
pid = int(sys.argv[1])
def walk(node, depth=0):
    for child in node:
        if child is None or depth > 40:
            continue
        print(child.name)
        try:
            t = child.queryText()
            print(t.getText(0, t.characterCount))
        except Exception:
            pass
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    try:
        if app is not None and app.get_process_id() == pid:
            walk(app)
    except Exception:
        pass
PY
}
box_says() { program_texts >"$E2E_TMP/texts" 2>/dev/null && grep -qF "$1" "$E2E_TMP/texts"; }

# Changes the view on the Map page and confirms; the box must name `file`
# and `reason`, once, and the settings file must not change.
ok_on_a_refusing_disk() {
    local file="$1" reason="$2"
    cp "$file" "$E2E_TMP/before.ini"
    wait_shown
    click_in "$ZN_WIN" $((376 + 10)) $((96 + 10))
    wait_for 10 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Zonaria Settings\$")" ]' ||
        fail "the settings button opened no dialog"
    xdotool windowfocus --sync "$(settings_dialog)" key --delay 150 Right Right Tab Down Return
    wait_for 10 dialog_gone || fail "Enter did not close the dialog"
    wait_for 15 box_shown || fail "OK on a refusing disk showed no box"
    local told="The settings could not be saved to $file: $reason"
    wait_for 20 box_says "$told" || fail "the box does not say '$told': $(grep -i saved "$E2E_TMP/texts")"
    xdotool windowfocus --sync "$(box)" key Return
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Zonaria\$' >/dev/null 2>&1" ||
        fail "the box stayed"
    wait_ticks 2
    box_shown && fail "a second box followed the first"
    cmp -s "$file" "$E2E_TMP/before.ini" || fail "the settings file changed"
    local left
    left="$(find "$(dirname "$file")" -name ".$(basename "$file").*")"
    [ -z "$left" ] || fail "copies were left: $left"
    pass "one box: $told; the file is as it was"
    kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true
}

if [ -z "${ZN_FULL_TMPFS:-}" ]; then
    # Longer than the limit: the new file cannot be written whole.
    ini_put "[MainWin]" "Left=100" "Top=100" "; $(printf 'x%.0s' $(seq 2000))" \
        "[Display]" "Map view=0"
    start_accessible_program prlimit --fsize=1024
    ok_on_a_refusing_disk "$ZN_INI" "File too large"

    # The full tmpfs, in a mount namespace of its own that ends with it.
    if [ "$(id -u)" = 0 ] && unshare -m --propagation private true 2>/dev/null; then
        ZN_FULL_TMPFS=1 unshare -m --propagation private bash "$0" "$@" ||
            fail "the full tmpfs case failed"
    else
        echo "note: no mount namespace here: the full tmpfs case is not run (the limit's case was)"
    fi
    exit 0
fi

full="$E2E_TMP/full"
mkdir "$full"
mount -t tmpfs -o size=256k,mode=0700 tmpfs "$full" || fail "no tmpfs could be mounted"
trap 'umount "$full" 2>/dev/null; e2e_cleanup' EXIT
ln -s "$full/zonaria.ini" "$ZN_INI"
ini_put "[MainWin]" "Left=100" "Top=100" "[Display]" "Map view=0"
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
start_accessible_program
ok_on_a_refusing_disk "$full/zonaria.ini" "No space left on device"
