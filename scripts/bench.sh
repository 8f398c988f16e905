#!/usr/bin/env bash
# Builds in release mode and runs every benchmark (or those given by name).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TUMBRA_BUILD_DIR=${TUMBRA_BUILD_DIR:-$root/build-release}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DTUMBRA_BUILD_TESTS=OFF
for exe in "$TUMBRA_BUILD_DIR"/bench/bench_*; do
  name=$(basename "$exe")
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then
    echo "== $name"
    "$exe"
  fi
done
