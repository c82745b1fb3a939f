# The run-time options of the AddressSanitizer + UndefinedBehaviorSanitizer
# build (build-asan), sourced by test.sh and random-commands.sh before its
# tests run: leaks are checked at every exit, undefined behaviour stops the
# process with its stack. The suppression files name third-party libraries
# only (Mesa, X, fontconfig); a report in the program's own code always
# fails the run.
_zk_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$_zk_scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset _zk_scripts
