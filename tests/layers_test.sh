#!/bin/bash
# The product's folders are layers, each built on those below it:
#   core < desktop < settings < cities, map, timesync, skin < dialogs/model
#   < dialogs, clockface < app
# A file may include its own folder's headers and those of lower layers; of
# its own tier only map may include cities, and nothing includes app/. Every
# include that breaks this is named with its file, and the test fails.
# Usage: layers_test.sh <source folder>
set -u
root=${1:?source folder}
cd "$root" || exit 2

# The layer of a folder; empty for a folder that is no layer.
rank() {
    case $1 in
        core) echo 0 ;;
        desktop) echo 1 ;;
        settings) echo 2 ;;
        cities | map | timesync | skin) echo 3 ;;
        dialogs/model) echo 4 ;;
        dialogs | clockface) echo 5 ;;
        app) echo 6 ;;
    esac
}

# The folder (layer) of a path below the source folder.
folder_of() {
    case $1 in
        dialogs/model/*) echo dialogs/model ;;
        *) echo "${1%%/*}" ;;
    esac
}

allowed() {  # from to
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    [ "$to" = app ] && return 1
    local rf rt
    rf=$(rank "$from")
    rt=$(rank "$to")
    [ -n "$rt" ] || return 1
    [ "$from" = map ] && [ "$to" = cities ] && return 0
    [ "$rt" -lt "$rf" ]
}

status=0
checked=0
while IFS= read -r -d '' file; do
    from=$(folder_of "$file")
    while IFS= read -r inc; do
        checked=$((checked + 1))
        to=$(folder_of "$inc")
        if ! allowed "$from" "$to"; then
            echo "$file: #include \"$inc\" runs from $from up or across to $to"
            status=1
        fi
    done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find core desktop settings cities map timesync skin dialogs clockface app \
              -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# A check that read nothing would pass whatever the tree held.
if [ "$checked" -eq 0 ]; then
    echo "no includes found below $root"
    exit 1
fi
[ "$status" -eq 0 ] && echo "$checked includes checked, every one runs downward"
exit "$status"
