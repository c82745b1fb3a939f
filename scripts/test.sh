#!/usr/bin/env bash
# Sets the project up, then runs every test: the full build (display tests
# each on a private Xvfb server, see with-display.sh), the headless tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, and the
# tests that run threads built with ThreadSanitizer (only those are built
# there); before the tests, a short fuzz run of the file readers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export ZK_NO_START=1
bash scripts/setup.sh

export CCACHE_BASEDIR="$root"
# The sanitizer builds carry debug information, whose build folder ccache
# would otherwise hash: without this a fresh clone compiles them anew.
export CCACHE_NOHASHDIR=true
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZK_SANITIZE=ON -DZK_HEADLESS_ONLY=ON -DZK_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_TSAN=ON
cmake --build build-tsan -j"$jobs"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
# A short run of the file readers' fuzz target (built with clang into
# build-fuzz, from a seed corpus of files the program's own writer makes):
# a crash, hang or leak fails the run and leaves its input under
# build-fuzz/artifacts, to be kept under tests/data/fuzz. It runs before the
# tests so that their summaries close the output. ZK_FUZZ_SECONDS=0 skips it.
fuzz_seconds=${ZK_FUZZ_SECONDS:-120}
if [ "$fuzz_seconds" -gt 0 ]; then
  ZK_FUZZ_JOBS="$jobs" bash scripts/fuzz.sh "$fuzz_seconds" || status=1
fi
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1
# The suppressions name third-party libraries only (Mesa, Qt, X); a report
# in the program's own code always fails the run.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" || status=1
exit $status
