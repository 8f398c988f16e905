#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the tests and
# runs every test. It keeps its own build folder (default: build) with the
# tests forced on, so whatever ran before, it runs the whole suite; it fails
# when no test ran.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TUMBRA_BUILD_DIR=${TUMBRA_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" -DTUMBRA_BUILD_TESTS=ON "$@"
ctest --test-dir "$TUMBRA_BUILD_DIR" --output-on-failure --no-tests=error \
    --parallel "${TUMBRA_JOBS:-$(nproc)}" --timeout 300
