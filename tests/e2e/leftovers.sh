#!/usr/bin/env bash
# Start-up removes the copies that writes cut short (the program killed in
# the middle of one) left beside the files it writes, and nothing else: a
# copy goes when it has the name a store gives it, is a regular file of the
# user's own and is more than a minute old. Fresh copies, other names, links
# and folders stay.
source "$(dirname "$0")/lib.sh"
start_display
install_program "$1"

ini_put "[MainWin]" "Left=100" "Top=100"
cd "$ZN_DIR"
echo "half" >.zonaria.ini.a1B2c3
echo "half" >.zonaria.ini.ZZ9zz9
echo "half" >.added-cities.dat.Q1w2E3
gone_ones=(.zonaria.ini.a1B2c3 .zonaria.ini.ZZ9zz9 .added-cities.dat.Q1w2E3)
echo "fresh" >.zonaria.ini.fresh1
echo "keep" >.zonaria.ini.bak
echo "keep" >.zonaria.ini.a1B2c
echo "keep" >zonaria.ini.a1B2c3
echo "keep" >.cities.dat.a1B2c3
echo "keep" >precious
ln -s precious .zonaria.ini.link01
mkdir .zonaria.ini.fold01
kept_ones=(.zonaria.ini.fresh1 .zonaria.ini.bak .zonaria.ini.a1B2c zonaria.ini.a1B2c3
    .cities.dat.a1B2c3 precious .zonaria.ini.link01 .zonaria.ini.fold01 zonaria.ini)
for f in "${gone_ones[@]}" "${kept_ones[@]}"; do
    [ "$f" = .zonaria.ini.fresh1 ] || touch -h -d '-10 minutes' "$f"
done
cd - >/dev/null

all_gone() {
    local f
    for f in "${gone_ones[@]}"; do [ ! -e "$ZN_DIR/$f" ] || return 1; done
}
start_program
wait_for 10 all_gone || fail "old copies stayed: $(ls -A "$ZN_DIR" | tr '\n' ' ')"
for f in "${kept_ones[@]}"; do
    [ -e "$ZN_DIR/$f" ] || [ -L "$ZN_DIR/$f" ] || fail "$f was removed"
done
[ "$(cat "$ZN_DIR/precious")" = keep ] || fail "the link's target changed"
pass "old copies removed; fresh ones, other names, the link and the folder kept"
