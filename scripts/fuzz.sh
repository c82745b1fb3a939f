#!/usr/bin/env bash
# Builds the libFuzzer target of the project and module file readers with
# clang (AddressSanitizer, coverage) and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 120; ZK_FUZZ_JOBS build jobs)
# A crash, a hang (10 s per input), a leak or 2 GB of memory fails the run;
# the input is kept under build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-120}
export CCACHE_BASEDIR="$root"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZK_FUZZ=ON -DZK_HEADLESS_ONLY=ON -DZK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target ZelvorDosyaFuzz -j"${ZK_FUZZ_JOBS:-$(nproc)}"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p build-fuzz/artifacts
build-fuzz/fuzz/ZelvorDosyaFuzz "$corpus" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1
