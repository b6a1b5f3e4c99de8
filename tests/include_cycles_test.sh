#!/bin/bash
# No circle between the product's files: a header and its source count as one
# unit (nettime.h with nettime.cpp), and no unit may include, directly or
# through others, a unit that includes it back. Every circle found is named,
# unit by unit, and the test fails.
# Usage: include_cycles_test.sh <source folder>
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${1:?source folder}
cd "$root" || exit 2

source "$here/product_folders.sh"
folders=("${product_folders[@]}")

# One "from to" pair per include of one product unit by another.
pairs=$(
    find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
        while IFS= read -r -d '' file; do
            from=${file%.*}
            sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file" |
                while IFS= read -r inc; do
                    to=${inc%.*}
                    [ "$to" = "$from" ] && continue
                    [ -f "$inc" ] || continue  # not a product file
                    echo "$from $to"
                done
        done | sort -u
)
units=$(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's/\.[^.]*$//' |
    sort -u | wc -l)
if [ "$units" -eq 0 ]; then
    echo "no product files found under $root"
    exit 2
fi

# Depth-first search; a unit met again while still on the path closes a circle.
declare -A state edges
while read -r from to; do
    [ -n "$from" ] && edges[$from]+="$to "
done <<<"$pairs"

status=0
path=()
visit() {
    local unit=$1 next i
    state[$unit]=open
    path+=("$unit")
    for next in ${edges[$unit]:-}; do
        case ${state[$next]:-} in
            open)
                for ((i = 0; i < ${#path[@]}; i++)); do
                    [ "${path[i]}" = "$next" ] && break
                done
                echo "circle: $(printf '%s -> ' "${path[@]:i}")$next"
                status=1
                ;;
            done) ;;
            *) visit "$next" ;;
        esac
    done
    unset 'path[${#path[@]}-1]'
    state[$unit]=done
}
for unit in "${!edges[@]}"; do
    [ -z "${state[$unit]:-}" ] && visit "$unit"
done

[ "$status" -eq 0 ] && echo "no circles among $units units"
exit "$status"
