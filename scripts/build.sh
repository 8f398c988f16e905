#!/usr/bin/env bash
# Configures and builds into a build folder (default: build).
# Extra arguments are passed to CMake's configure step, e.g. -DTUMBRA_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TUMBRA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "${TUMBRA_JOBS:-$(nproc)}"
