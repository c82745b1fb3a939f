#!/usr/bin/env bash
# Builds the libFuzzer target of the project and module file readers with
# clang (AddressSanitizer, coverage) and runs it for a bounded time, from a
# seed corpus of valid files that the program's own writer makes. Inputs
# may be as large as real files (300 KB).
# Usage: scripts/fuzz.sh [seconds]   (default 120; ZK_FUZZ_JOBS build jobs)
# A crash, a hang (5 s per input: reading and drawing what a file may hold
# takes far less), a leak or 2 GB of memory fails the run;
# the input is kept under build-fuzz/artifacts. Copy every such input to
# tests/data/fuzz/: the scaffold tests replay each one in every run.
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
# The inputs that once failed join the seeds.
cp tests/data/fuzz/* "$corpus"/ 2>/dev/null || true
ZK_FUZZ_SEEDS="$corpus" build-fuzz/fuzz/ZelvorDosyaFuzz "$corpus" -max_total_time="$seconds" \
  -timeout=5 -rss_limit_mb=2048 -max_len=300000 -artifact_prefix=build-fuzz/artifacts/ \
  -print_final_stats=1
