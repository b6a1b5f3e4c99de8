# Helpers for the end-to-end tests of the Debian package, sourced after
# lib.sh: the package made with cpack and unpacked into a temporary root,
# whose /usr/bin/zonaria then runs as an installed copy on a fresh home.

# Makes the package from the build's CPackConfig.cmake; PKG_DEB names it.
make_package() {
    require_tools cpack dpkg-deb dpkg-shlibdeps
    local pkg="$E2E_TMP/pkg"
    cpack --config "$1" -G DEB -B "$pkg" >"$E2E_TMP/cpack.log" 2>&1 ||
        { sed 's/^/  cpack: /' "$E2E_TMP/cpack.log" >&2; fail "cpack failed"; }
    PKG_DEB="$(echo "$pkg"/*.deb)"
    [ -f "$PKG_DEB" ] || fail "cpack made no .deb"
}

# Unpacks the package into PKG_ROOT and makes its program the one that
# start_program runs, with an empty home of its own and no XDG_CONFIG_HOME:
# its settings file is ~/.config/zonaria/zonaria.ini, whose folders only the
# first setting saved makes.
use_installed_copy() {
    PKG_ROOT="$E2E_TMP/root"
    dpkg-deb -x "$PKG_DEB" "$PKG_ROOT"
    export HOME="$E2E_TMP/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
    ZN_DIR="$PKG_ROOT/usr/bin"
    ZN_INI="$HOME/.config/zonaria/zonaria.ini"
}
