#!/usr/bin/env bash
# Builds in release mode (default folder: build-release) and runs every
# benchmark, or those named: scripts/bench.sh bench_core_ecs_registry_bench.
# --list names them. Extra arguments after -- pass to each benchmark
# (scripts/bench.sh bench_x -- --benchmark_filter=View).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TUMBRA_BUILD_DIR=${TUMBRA_BUILD_DIR:-$root/build-release}
names=()
while [ $# -gt 0 ]; do
    case $1 in
        --) shift; break ;;
        *) names+=("$1"); shift ;;
    esac
done
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DTUMBRA_BUILD_TESTS=OFF \
    -DTUMBRA_BUILD_BENCHMARKS=ON
mapfile -t all < <(find "$TUMBRA_BUILD_DIR/bench" -maxdepth 1 -type f -name 'bench_*' -perm -u+x \
    -printf '%f\n' | sort)
if [ "${names[0]:-}" = "--list" ]; then
    printf '%s\n' "${all[@]}"
    exit 0
fi
for name in "${names[@]}"; do
    if [[ ! " ${all[*]} " == *" $name "* ]]; then
        echo "no benchmark named $name (scripts/bench.sh --list names them)" >&2
        exit 2
    fi
done
[ ${#names[@]} -gt 0 ] || names=("${all[@]}")
for name in "${names[@]}"; do
    echo "== $name"
    "$TUMBRA_BUILD_DIR/bench/$name" "$@"
done
