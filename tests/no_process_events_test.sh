#!/bin/bash
# No nested event loop in the product: nothing in its folders lets pending
# events run from inside a handler (QCoreApplication::processEvents). Waits
# are timers and socket notifiers that return to the one event loop. Every
# use found is named with its file and line, and the test fails.
# Usage: no_process_events_test.sh <source folder>
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${1:?source folder}
cd "$root" || exit 2

source "$here/product_folders.sh"
folders=("${product_folders[@]}")
for folder in "${folders[@]}"; do
    if [ ! -d "$folder" ]; then
        echo "no folder $folder under $root"
        exit 2
    fi
done
if grep -rn --include='*.h' --include='*.cpp' 'processEvents' "${folders[@]}"; then
    exit 1
fi
echo "no processEvents in ${folders[*]}"
