#!/usr/bin/env bash
# Sets the project up, then runs every test: the full build (display tests
# each on a private Xvfb server, see with-display.sh), every test again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (the window
# tests too, a few processes per test program), and the tests that run
# threads built with ThreadSanitizer (only those are built there); before
# the tests, a short fuzz run of the file readers.
# At the end it names every test, shard and fuzz seed that took more than
# half its time limit: a warning, not a failure (they passed, on a machine
# that may be busy), that the limit has lost the margin it was set with
# (about three times the worst run measured) or, for a shard of the
# AddressSanitizer build, that the table of what its tests cost
# (tests/sanitizer-costs.txt) wants measuring anew.
# What the sanitizer runs leave unreported: LeakSanitizer's suppressions
# (scripts/lsan.supp) name two third-party libraries, D-Bus and the UBSan
# run time; the AddressSanitizer build keeps Mesa's GL driver loaded in the
# processes that open a display, which hides GL resources the program never
# releases (see sanitizer-env.sh); ThreadSanitizer's (scripts/tsan.supp)
# name Mesa, LLVM, TBB, GLib, libxcb and Qt's own thread hand-overs, whose
# locks it cannot see.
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
  -DZK_SANITIZE=ON -DZK_HEADLESS_ONLY=OFF -DZK_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_TSAN=ON
cmake --build build-tsan -j"$jobs"

source scripts/sanitizer-env.sh
failed=()
fuzz_failed=0
# A short run of the file readers' fuzz target (built with clang into
# build-fuzz, from a seed corpus of files the program's own writer makes):
# a crash, hang or leak fails the run and leaves its input under
# build-fuzz/artifacts, to be kept under tests/data/fuzz. Its output goes to
# build-fuzz/fuzz.log, whose end is printed; when it fails, that end is
# printed again after the tests, so the close of the output says why.
# ZK_FUZZ_SECONDS=0 skips it.
fuzz_seconds=${ZK_FUZZ_SECONDS:-120}
fuzz_log=build-fuzz/fuzz.log
if [ "$fuzz_seconds" -gt 0 ]; then
  mkdir -p build-fuzz
  if ! ZK_FUZZ_JOBS="$jobs" bash scripts/fuzz.sh "$fuzz_seconds" >"$fuzz_log" 2>&1; then
    failed+=("fuzz run")
    fuzz_failed=1
  fi
  tail -n 30 "$fuzz_log"
fi
# Each run's times, for the check of time limits at the end.
rm -f build/Testing/junit.xml build-asan/Testing/junit.xml build-tsan/Testing/junit.xml
ctest --test-dir build --output-on-failure -j"$jobs" --output-junit "$root/build/Testing/junit.xml" ||
  failed+=("tests")
ctest --test-dir build-asan --output-on-failure -j"$jobs" --output-junit "$root/build-asan/Testing/junit.xml" ||
  failed+=("AddressSanitizer tests")
# Its suppressions name third-party libraries only; a race reported in the
# program's own code always fails the run.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" --output-junit "$root/build-tsan/Testing/junit.xml" ||
  failed+=("ThreadSanitizer tests")

near=
if [ "$fuzz_seconds" -gt 0 ]; then
  near=$(grep -h '^Near its time limit:' "$fuzz_log" || true)
fi
for dir in build build-asan build-tsan; do
  [ -f "$dir/Testing/junit.xml" ] || continue
  if ! found=$(python3 scripts/test-times.py "$dir" "$dir/Testing/junit.xml" "$dir/test-artifacts/times"); then
    failed+=("time check of $dir")
  fi
  near=$(printf '%s\n%s' "$near" "$found" | sed '/^$/d')
done
if [ -n "$near" ]; then
  echo "Warning: these took more than half their time limits, less margin than the limits were set with:"
  echo "$near"
fi

if [ ${#failed[@]} -eq 0 ]; then
  echo "All steps passed."
  exit 0
fi
if [ "$fuzz_failed" -eq 1 ]; then
  echo "The end of the fuzz run ($fuzz_log):"
  grep -E "^(==[0-9]+==ERROR|SUMMARY|MS: |artifact_prefix|Test unit written|Base64)" "$fuzz_log" | tail -n 20 || true
  tail -n 40 "$fuzz_log"
  ls -l build-fuzz/artifacts 2>/dev/null || true
fi
printf 'Failed: %s\n' "${failed[@]}"
exit 1
