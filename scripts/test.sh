#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the tests and
# runs every test. It keeps its own build folder (default: build) with the
# tests forced on, so whatever ran before, it runs the whole suite; it fails
# when no test ran. Then it builds the library a second time with clang and
# the sanitizers (build-fuzz/) and runs each fuzz harness over its corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"

build=${TUMBRA_BUILD_DIR:-$root/build}
TUMBRA_BUILD_DIR=$build "$root/scripts/build.sh" -DTUMBRA_BUILD_TESTS=ON "$@"
ctest --test-dir "$build" --output-on-failure --no-tests=error \
    --parallel "${TUMBRA_JOBS:-$(nproc)}" --timeout 300

fuzz=${TUMBRA_FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ TUMBRA_BUILD_DIR=$fuzz "$root/scripts/build.sh" -DTUMBRA_FUZZ=ON \
    -DTUMBRA_BUILD_TESTS=OFF -DTUMBRA_BUILD_BENCHMARKS=OFF
ctest --test-dir "$fuzz" --output-on-failure --no-tests=error \
    --parallel "${TUMBRA_JOBS:-$(nproc)}" --timeout 300
