# The run-time options of the AddressSanitizer + UndefinedBehaviorSanitizer
# build (build-asan), sourced by test.sh and random-commands.sh before its
# tests run: leaks are checked at every exit, undefined behaviour stops the
# process with its stack. What is not reported:
# - lsan.supp: the leaks of D-Bus (opened by Qt's X11 platform plugin) and
#   of the UBSan run time, two third-party libraries named by their file;
#   any other report, the program's own or Qt's, fails the run.
# - Mesa's GL driver stays loaded in every program and test of that build
#   that opens a display (cmake/KeepGlDriverLoaded.cxx.in), so that what
#   it holds stays reachable. The price: a GL resource the program creates
#   and never releases (a buffer, a texture, a shader, a context) is still
#   held by the driver and is reported by nobody.
_zk_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$_zk_scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset _zk_scripts
