#!/usr/bin/env bash
# Fuzzes the library's outside input with libFuzzer (clang, with the
# sanitizers, in build-fuzz/): every harness of fuzz/, or those named, for
# TUMBRA_FUZZ_SECONDS each (default 60). New inputs go to build-fuzz/corpus/,
# seeded from fuzz/corpus/; a crash leaves its input in the current folder.
#   scripts/fuzz.sh            all harnesses
#   scripts/fuzz.sh curve dot_names
# Every harness runs even after one finds something; the exit status then
# says so and the harnesses that found something are named at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TUMBRA_BUILD_DIR=${TUMBRA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${TUMBRA_FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh"
CC=clang CXX=clang++ "$root/scripts/build.sh" -DTUMBRA_FUZZ=ON -DTUMBRA_BUILD_TESTS=OFF \
    -DTUMBRA_BUILD_BENCHMARKS=OFF
[ $# -gt 0 ] || set -- $(cd "$root/fuzz/corpus" && ls)
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/cmake/sanitizer-suppressions.txt"
found=()
for name in "$@"; do
    corpus=$TUMBRA_BUILD_DIR/corpus/$name
    mkdir -p "$corpus"
    echo "== $name, $seconds s"
    "$TUMBRA_BUILD_DIR/fuzz/fuzz_$name" "$corpus" "$root/fuzz/corpus/$name" \
        -max_total_time="$seconds" -print_final_stats=1 || found+=("$name")
done
if [ ${#found[@]} -gt 0 ]; then
    echo "findings in: ${found[*]}" >&2
    exit 1
fi
