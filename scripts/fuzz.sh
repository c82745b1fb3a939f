#!/usr/bin/env bash
# Builds the libFuzzer target of the project and module file readers with
# clang (AddressSanitizer, coverage) and runs it for a bounded time, from a
# seed corpus of valid files that the program's own writer makes. Inputs
# may be as large as real files (300 KB).
# Usage: scripts/fuzz.sh [seconds]   (default 120; ZK_FUZZ_JOBS build jobs)
# A crash, a hang (30 s per input, about three times what the slowest seed
# took on a busy machine), a leak or 2 GB of memory fails the run;
# the input is kept under build-fuzz/artifacts. Copy every such input to
# tests/data/fuzz/: the scaffold tests replay each one in every run.
# After the run the seeds are run again one by one, timed: a seed that took
# more than half the limit is named on a line that starts "Near its time
# limit:" (the limit has lost its margin). The target's temporary folder is
# one of the run's own, and a file the target left there fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-120}
export CCACHE_BASEDIR="$root"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZK_FUZZ=ON -DZK_HEADLESS_ONLY=ON -DZK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target ZelvorDosyaFuzz -j"${ZK_FUZZ_JOBS:-$(nproc)}"

# The slowest seed took up to 9 s under load (a flight of 200 treads
# notched at the limit of its cuts, KesimTohumlari).
limit=30
corpus=$(mktemp -d)
tmp=$(mktemp -d)
trap 'rm -rf "$corpus" "$tmp"' EXIT
mkdir -p build-fuzz/artifacts
# The inputs that once failed join the seeds.
cp tests/data/fuzz/* "$corpus"/ 2>/dev/null || true
options=(-timeout="$limit" -rss_limit_mb=2048 -max_len=300000 -artifact_prefix=build-fuzz/artifacts/)
TMPDIR="$tmp" ZK_FUZZ_SEEDS="$corpus" build-fuzz/fuzz/ZelvorDosyaFuzz "$corpus" \
  -max_total_time="$seconds" "${options[@]}" -print_final_stats=1
# The seeds the target wrote with the inputs that once failed, one by one.
if ! TMPDIR="$tmp" build-fuzz/fuzz/ZelvorDosyaFuzz "${options[@]}" "$corpus"/tohum-* tests/data/fuzz/* \
  >build-fuzz/seeds.log 2>&1; then
  cat build-fuzz/seeds.log
  exit 1
fi
grep '^Executed ' build-fuzz/seeds.log | sed "s|$corpus/||" | awk -v limit="$limit" '
  { print }
  $NF == "ms" && $(NF - 1) / 1000 > limit / 2 {
    printf "Near its time limit: fuzz seed %s took %.1f s of its %d s limit\n", $2, $(NF - 1) / 1000, limit
  }'
left=$(find "$tmp" -name 'zelvor-fuzz-*.bin')
if [ -n "$left" ]; then
  echo "fuzz.sh: the fuzz target left its input files behind: $left" >&2
  exit 1
fi
