#!/usr/bin/env bash
# The Debian package: made with cpack, free of lintian's errors, unpacked into
# a temporary root and run from there as an installed copy. Its first start
# shows the starter cities and writes nothing; a moved window is saved under
# $XDG_CONFIG_HOME/zonaria and found again after a restart; the installed files
# stay untouched.
# Arguments: the program (unused: the package holds its own), CPackConfig.cmake.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_package.sh"
require_tools cpack dpkg-deb dpkg-shlibdeps identify lintian
start_display

make_package "$2"
deb="$PKG_DEB"
size="$(stat -c %s "$deb")"
[ "$size" -lt $((3 * 1024 * 1024)) ] || fail "the package is $size bytes, 3 MB or more"
pass "$(basename "$deb"): $size bytes"

lintian --fail-on error "$deb" >"$E2E_TMP/lintian.log" 2>&1 ||
    { sed 's/^/  lintian: /' "$E2E_TMP/lintian.log" >&2; fail "lintian finds errors in the package"; }
grep '^W:' "$E2E_TMP/lintian.log" | sed 's/^/  lintian: /' || true
pass "lintian finds no errors"

depends="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    [[ "$depends" == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
pass "Depends: $depends"

use_installed_copy
root="$PKG_ROOT"
for f in usr/bin/zonaria usr/share/zonaria/manual/zonaria.html usr/share/zonaria/manual/zonaria.png \
    usr/share/zonaria/Skins/Zonaria.bmp usr/share/zonaria/Skins/copper.bmp usr/share/zonaria/Skins/forest.bmp \
    usr/share/applications/zonaria.desktop \
    usr/share/metainfo/example.halvex.zonaria.metainfo.xml usr/share/man/man1/zonaria.1.gz \
    usr/share/doc/zonaria/copyright usr/share/doc/zonaria/changelog.Debian.gz; do
    [ -f "$root/$f" ] || fail "the package lacks /$f"
done
manual="$root/usr/share/zonaria/manual"
pics=0
for pic in $(grep -o '<img src="[^"]*"' "$manual/zonaria.html" | cut -d'"' -f2); do
    [ -f "$manual/$pic" ] || fail "the package lacks the manual's picture $pic"
    pics=$((pics + 1))
done
# The icon, the main window, the calendar and six pages of the settings dialog.
[ "$pics" -ge 9 ] || fail "the manual shows $pics pictures"
for s in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${s}x${s}/apps/zonaria.png"
    [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${s}x${s}" ] || fail "icon ${s}x${s} missing or wrong"
done
# The menu starts what the desktop entry's Exec names, found on the PATH.
exec_cmd="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zonaria.desktop")"
[ -x "$root/usr/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not the installed program"
pass "program, manual with its pictures, skin, desktop entry, metainfo, man page, copyright, changelog and six icon sizes"

# A configuration folder named but not there yet, as on a fresh account.
export XDG_CONFIG_HOME="$HOME/.config"
ZN_INI="$XDG_CONFIG_HOME/zonaria/zonaria.ini"
snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
installed_before="$(snapshot)"

# First start: the world's starter cities are on the map (red dots), and
# nothing is written.
start_program
red_dots() { import -window root -crop 316x158+47+39 -depth 8 txt:- 2>/dev/null | grep -c '#FF0000'; }
map_has_cities() { [ "$(red_dots)" -ge 10 ]; }
wait_for 10 map_has_cities || fail "the first start shows $(red_dots) city pixels"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "start-up created $XDG_CONFIG_HOME"
pass "the first start shows the starter cities and writes nothing"

xdotool mousemove 200 120 mousedown 1 mousemove 250 150 mousemove 300 200 mouseup 1
wait_for 5 window_at "$ZN_WIN" 100 80 || fail "after the drag the window is at $(window_pos "$ZN_WIN")"
click_in "$ZN_WIN" 389 29
wait_program_end 5
[ -f "$ZN_INI" ] || fail "closing wrote no $ZN_INI"
expect_setting MainWin Left 100
expect_setting MainWin Top 80
[ "$(stat -c %a "$XDG_CONFIG_HOME/zonaria")" = 700 ] || fail "the settings folder is not private"
pass "closing wrote Left=100 Top=80 into \$XDG_CONFIG_HOME/zonaria/zonaria.ini"

start_program
wait_for 5 window_at "$ZN_WIN" 100 80 || fail "the restart put the window at $(window_pos "$ZN_WIN")"
click_in "$ZN_WIN" 389 29
wait_program_end 5
pass "the restart found the window's place again"

[ "$(snapshot)" = "$installed_before" ] || fail "the installed files changed"
[ "$(ls -A "$XDG_CONFIG_HOME/zonaria")" = "zonaria.ini" ] || fail "unexpected files: $(ls -A "$XDG_CONFIG_HOME/zonaria")"
pass "nothing was written outside the settings folder"
