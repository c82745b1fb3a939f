#!/usr/bin/env bash
# Sets the project up, then runs every test: the full build (display tests
# each on a private Xvfb server, see with-display.sh), the headless tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, and the
# tests that run threads built with ThreadSanitizer (only those are built
# there).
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
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1
# The suppressions name third-party libraries only (Mesa, Qt, X); a report
# in the program's own code always fails the run.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" || status=1
exit $status
