#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-test/, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
# The tests and the fuzz smoke run below; benchmarks are not built here.
scripts/install-deps.sh play test fuzz
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Line tables only (-g1): the sanitizers' reports keep their files and lines, and the build
# skips the full debug information it would not use.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVARNEL_SANITIZE=ON \
  -DVARNEL_BUILD_TESTS=ON -DVARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 600
if [ -x scripts/fuzz-smoke.sh ]; then
  scripts/fuzz-smoke.sh
fi
