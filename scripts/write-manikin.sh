#!/usr/bin/env bash
# Writes the compiled-in sample scene resources/scenes/manikin.tmb: the scene file
# ("tumbra-1.0") of the character the sample host builds and plays.
# Usage: write-manikin.sh [sample host program] (default: build/host/tumbra-host)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
host=${1:-$root/build/host/tumbra-host}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$host" "$work/output" >"$work/log"
cp "$work/output/scene.json" "$root/resources/scenes/manikin.tmb"
echo "wrote $root/resources/scenes/manikin.tmb"
