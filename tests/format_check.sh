#!/usr/bin/env bash
# Every C++ source of the tree follows .clang-format. Build folders (build*/)
# and other ignored places are left out.
# Usage: format_check.sh <source folder>
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
    # Under continuous integration every test must run.
    [ "${CI:-}" = true ] && { echo "FAIL: clang-format is not installed" >&2; exit 1; }
    echo "skipped: clang-format is not installed"
    exit 77
fi
mapfile -d '' files < <(find . \( -path './build*' -o -path ./out -o -path ./.git -o -path ./.cache \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no C++ sources found in $1" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "ok: ${#files[@]} files follow .clang-format"
