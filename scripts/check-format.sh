#!/usr/bin/env bash
# Fails, naming the files, when a C or C++ file of the tree is not in the
# project's clang-format style (.clang-format). Formats them with --fix.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.c' '*.inl')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
# clang-format names each file it would change in its diagnostics.
unformatted=$(printf '%s\0' "${files[@]}" \
    | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 >/dev/null \
    | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$unformatted" ]; then
    echo "Not formatted (scripts/check-format.sh --fix formats them):" >&2
    echo "$unformatted" | sed 's/^/  /' >&2
    exit 1
fi
