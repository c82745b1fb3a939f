#!/usr/bin/env bash
# Runs the random command sessions on the main window for more seeds and
# longer than the tests do, each seed in a process of its own on a private
# X server, in the AddressSanitizer build (build-asan) when it is there,
# else in build. A failing check or a sanitizer report names the seed, the
# step and the steps before it.
# Usage: scripts/random-commands.sh [first seed] [last seed]   (default 1 20)
#   ZK_RANDOM_STEPS  steps a seed (default 500)
#   ZK_RANDOM_BUILD  the build folder to take the tests from
#   ZK_RANDOM_JOBS   seeds run at once (default: half the cores)
#   ZK_RANDOM_VERBOSE=1  every step in the seed's log as it ends
set -uo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-20}
build=${ZK_RANDOM_BUILD:-}
if [ -z "$build" ]; then
  build=build
  [ -x build-asan/tests/app/app_gl_tests ] && build=build-asan
fi
exe=$build/tests/app/app_gl_tests
if [ ! -x "$exe" ]; then
  echo "random-commands.sh: $exe is not built (cmake --build $build --target app_gl_tests)" >&2
  exit 2
fi
source scripts/sanitizer-env.sh
export ZK_RANDOM_STEPS=${ZK_RANDOM_STEPS:-500}
jobs=${ZK_RANDOM_JOBS:-$(( ($(nproc) + 1) / 2 ))}
logs=$(mktemp -d)
echo "random-commands.sh: seeds $first-$last, $ZK_RANDOM_STEPS steps each, $build, logs in $logs"

run_seed() {
  ZK_RANDOM_SEEDS=$1 scripts/with-display.sh "$exe" --gtest_also_run_disabled_tests \
    --gtest_filter='Tohumlar/RastgeleKomutlar.*' >"$logs/seed$1.log" 2>&1
}
export -f run_seed
export exe logs
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run_seed {} || echo {} >>"$logs/failed"'

if [ ! -s "$logs/failed" ]; then
  echo "random-commands.sh: every seed passed"
  exit 0
fi
for s in $(sort -n "$logs/failed"); do
  echo "=== seed $s ($logs/seed$s.log)"
  grep -E -m 3 -A 3 "Failure|ERROR: AddressSanitizer|runtime error|LeakSanitizer" "$logs/seed$s.log"
done
echo "random-commands.sh: failed seeds: $(sort -n "$logs/failed" | tr '\n' ' ')"
exit 1
