#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the runtime need.
# Skips what is present; runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  libbullet-dev libbullet-extras-dev
  libglm-dev libeigen3-dev rapidjson-dev
  libspdlog-dev libfmt-dev
  libimgui-dev fonts-open-sans fonts-karla fonts-sora fonts-hack
  python3.11 python3.11-dev libpython3.11-dev pybind11-dev python3-pytest
  libstb-dev libtinyobjloader-dev
  zlib1g-dev libminizip-dev
  libembree-dev
  libcurl4-openssl-dev libssl-dev
  libegl-dev libegl1-mesa-dev libgl-dev libgles-dev libgbm-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  graphviz
  libmujoco-dev python3-cvxopt openssl ca-certificates
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
