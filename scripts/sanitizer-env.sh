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
# - intercept_tls_get_addr=0: the run time of this compiler guesses the
#   size of the thread-local block of a library loaded at run time from
#   the 16 bytes before it; when malloc places the block 16 bytes
#   past a page boundary, it reads AddressSanitizer's own chunk header there
#   and LeakSanitizer's scan at the exit dies on the bogus range ("Tracer
#   caught signal 11", "DTLS 17 at 0x17d8-0x1800..."), by chance of the
#   address, one exit in three for a test that draws while a worker solves.
#   Untracked, those blocks are still scanned: the loader allocates them,
#   and LeakSanitizer counts every block the loader allocates as reachable.
_zk_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$_zk_scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset _zk_scripts
