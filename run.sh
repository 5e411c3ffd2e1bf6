#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts the game.
# Extra arguments go to the game: ./run.sh --headless --frames 600
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh play
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$jobs" --target varnel
args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  args=(--headless --autopilot --fixed-step --frames 3600)
fi
exec build/app/varnel "${args[@]}"
