#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each briefly.
# Quietly does nothing where clang++-14 is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++-14 >/dev/null 2>&1 || ! command -v clang-14 >/dev/null 2>&1; then
  exit 0
fi
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))
mkdir -p build-fuzz
if ! cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 -DVARNEL_BUILD_FUZZ=ON \
    -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF >build-fuzz/configure.log 2>&1; then
  tail -n 40 build-fuzz/configure.log >&2
  echo "fuzz-smoke: configuring the fuzz build failed (log: build-fuzz/configure.log)" >&2
  exit 1
fi
targets=()
for source in fuzz/*Fuzz.cpp; do
  [ -e "$source" ] || continue
  targets+=("$(basename "$source" .cpp)")
done
[ ${#targets[@]} -gt 0 ] || exit 0
# The targets share FUZZ_TOTAL_SECONDS (default 60) unless FUZZ_SECONDS gives each its own time.
total=${FUZZ_TOTAL_SECONDS:-60}
seconds=${FUZZ_SECONDS:-$(( total / ${#targets[@]} > 5 ? total / ${#targets[@]} : 5 ))}
# The build's output is kept in a log and shown when it fails, so a broken fuzz build says why.
if ! cmake --build build-fuzz -j "$jobs" --target "${targets[@]}" >build-fuzz/build.log 2>&1; then
  grep -E "error|undefined reference" build-fuzz/build.log | head -n 40 >&2 || tail -n 40 build-fuzz/build.log >&2
  echo "fuzz-smoke: building the fuzz targets failed (log: build-fuzz/build.log)" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  # The seeds of fuzz/corpus start the working corpus, which grows from run to run.
  if [ -d "fuzz/corpus/$target" ]; then
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  fi
  # Output goes to a log; it is shown only when the target finds something. An input that
  # takes over 10 s counts as a hang.
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 -artifact_prefix="build-fuzz/$target-" "$corpus" >"build-fuzz/$target.log" 2>&1; then
    tail -n 60 "build-fuzz/$target.log" >&2
    echo "fuzz-smoke: $target failed (log: build-fuzz/$target.log)" >&2
    exit 1
  fi
done
