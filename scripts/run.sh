#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs the sample host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTUMBRA_BUILD_TESTS=OFF -DTUMBRA_BUILD_BENCHMARKS=OFF
build=${TUMBRA_BUILD_DIR:-$root/build}
"$build/host/tumbra-host" "$@"
