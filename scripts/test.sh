#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" "$@"
build=${TUMBRA_BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --parallel "${TUMBRA_JOBS:-$(nproc)}" --timeout 300
