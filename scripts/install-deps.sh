#!/usr/bin/env bash
# Installs the Debian packages Varnel needs, by what they are for:
#   scripts/install-deps.sh [play] [test] [fuzz] [bench]    (no argument: all four)
# play:  build and run the game (./run.sh)
# test:  the unit, scenario and install tests (./test.sh, with play and fuzz)
# fuzz:  clang and its libFuzzer runtime for scripts/fuzz-smoke.sh (about 230 MB)
# bench: Google Benchmark and the X server the window benchmarks run under
# Idempotent: asks apt only for what is missing, and is silent when all is present.
set -euo pipefail

play=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev libgl1-mesa-dri
  libglm-dev libbullet-dev nlohmann-json3-dev libsqlite3-dev zlib1g-dev libssl-dev
  libhowardhinnant-date-dev libcli11-dev libspdlog-dev
  fonts-dejavu-core fonts-play
)
test=(libgtest-dev libgmock-dev)
fuzz=(clang-14 libclang-rt-14-dev)
bench=(libbenchmark-dev xvfb xauth mesa-utils)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(play test fuzz bench)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    play) packages+=("${play[@]}") ;;
    test) packages+=("${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    *) echo "install-deps: unknown group '$group' (play, test, fuzz or bench)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# apt's own lines show what is being fetched and set up: a first run downloads a lot.
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
