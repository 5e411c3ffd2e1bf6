#!/usr/bin/env bash
# Installs every Debian package Varnel builds, runs or tests with.
# Idempotent: asks apt only for what is missing, and is silent when all is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libepoxy-dev libglm-dev libbullet-dev nlohmann-json3-dev
  libsqlite3-dev zlib1g-dev libssl-dev libhowardhinnant-date-dev
  libcli11-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  fonts-dejavu-core fonts-play xvfb xauth libgl1-mesa-dri mesa-utils
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
