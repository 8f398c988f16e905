#!/usr/bin/env bash
# The main job: installs what is missing, builds the library and the sample
# host in a build folder of its own (default: build-run) and runs the host.
# Arguments pass to the host (scripts/run.sh --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TUMBRA_BUILD_DIR=${TUMBRA_BUILD_DIR:-$root/build-run}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTUMBRA_BUILD_TESTS=OFF -DTUMBRA_BUILD_BENCHMARKS=OFF
exec "$TUMBRA_BUILD_DIR/host/tumbra-host" "$@"
