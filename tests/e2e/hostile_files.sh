#!/usr/bin/env bash
# Files beside the program that are no files of its own: named pipes and
# links to /dev/zero in place of its settings, city files and world picture.
# None may hold up the start: the window comes, ticks, and each passed-over
# file is named on standard error with the reason.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

said() { grep -qF "zonaria: $ZN_DIR/$1: $2" "$E2E_TMP/zonaria.log"; }
expect_said() { wait_for 5 said "$1" "$2" || fail "nothing said of $1 ('$2')"; }

# A pipe blocks a plain open until a writer comes; none does.
mkfifo "$ZN_DIR/added-cities.dat" "$ZN_DIR/cities.dat" "$ZN_DIR/map.bmp"
ln -s /dev/zero "$ZN_INI"
start_program
wait_shown
expect_said added-cities.dat "not a regular file; no added cities are shown"
expect_said cities.dat "not a regular file; the built-in cities are used"
expect_said map.bmp "not a regular file; the built-in map is shown"
expect_said zonaria.ini "not a regular file; read as empty and left unwritten"
pass "pipes and a link to /dev/zero in place of every file: the window comes"
kill "$ZN_PID"; wait "$ZN_PID" 2>/dev/null || true

# An endless file in place of the added cities is never read.
rm -f "$ZN_DIR/added-cities.dat" "$ZN_DIR/cities.dat" "$ZN_DIR/map.bmp" "$ZN_INI"
ln -s /dev/zero "$ZN_DIR/added-cities.dat"
start_program
wait_shown
expect_said added-cities.dat "not a regular file; no added cities are shown"
pass "a link to /dev/zero as added-cities.dat: the window comes"
