#!/usr/bin/env bash
# Installs the library into a fresh prefix and builds the sample host out of
# the tree against it, once with find_package(Tumbra) and once with
# pkg-config, and runs both. Usage: check_install.sh <build folder> <host source folder>
set -euo pipefail
build=$1
host=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name libtumbra.so | head -n 1)")

cmake -S "$host" -B "$work/with-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/with-cmake" >/dev/null
PKG_CONFIG_PATH=$libdir/pkgconfig
export PKG_CONFIG_PATH
# shellcheck disable=SC2046
c++ "$host/main.cpp" "$host/application.cpp" "$host/character.cpp" "$host/files.cpp" \
    "$host/pictures.cpp" "$host/scene_file.cpp" "$host/window.cpp" \
    "$host/gl_context/headless_context.cpp" \
    -I"$host" -isystem /usr/include/stb $(pkg-config --cflags --libs tumbra) -lEGL -o "$work/with-pkg-config"

for program in "$work/with-cmake/tumbra-host" "$work/with-pkg-config"; do
    LD_LIBRARY_PATH=$libdir "$program" "$work/output" >"$work/log"
    grep -q "^wrote frames.csv, scene.json, dependencies.dot and scenegraph.dot$" "$work/log"
    LD_LIBRARY_PATH=$libdir ldd "$program" >"$work/libraries"
    grep -q "$libdir/libtumbra.so" "$work/libraries"
done
echo "built and ran the sample host against $prefix with find_package and with pkg-config"
