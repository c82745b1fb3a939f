# Build helpers shared by the libraries, tests and benchmarks.

# zk_library(<name> [DEPENDS <targets>...] [QT])
# One static library per subsystem, made of every source below its folder
# except main.cxx, which is a program's entry and never part of a library.
# Headers are included relative to the library's folder; a header of another
# library names that library's folder first ("analysis/vkiKesit.h").
function(zk_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cxx ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cxx$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()
endfunction()

set(ZK_DISPLAY_WRAPPER ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)
# Pictures of failed display tests, kept for a look after the run beside
# the end-to-end tests' pictures (test-artifacts/e2e).
set(ZK_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/test-artifacts/screenshots)

# zk_keep_gl_driver(<target>)
# In the AddressSanitizer build, keeps Mesa's GL driver loaded in a program
# that opens a display until it ends (see KeepGlDriverLoaded.cxx.in);
# elsewhere it does nothing.
if(ZK_SANITIZE)
  find_file(ZK_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri
    NO_DEFAULT_PATH REQUIRED)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/KeepGlDriverLoaded.cxx.in
    ${PROJECT_BINARY_DIR}/KeepGlDriverLoaded.cxx @ONLY)
endif()
function(zk_keep_gl_driver target)
  if(ZK_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/KeepGlDriverLoaded.cxx)
  endif()
endfunction()

# Time limits of the tests, in seconds: "<plain> <sanitized>", the limit of
# one test in a build without sanitizers and of one process in a sanitized
# build (a shard in the AddressSanitizer build, one test in the
# ThreadSanitizer build). Each is about three times the worst run measured
# on an 8-core machine with other builds beside it, for a 2-core CI machine
# that runs a test two to three times slower: a path that has become many
# times slower fails instead of passing slowly. ZK_TEST_TIMEOUT holds for
# every test program but those named after it.
set(ZK_TEST_TIMEOUT 60 300)
# The random command sessions (a seed up to 65 s) and the job stress test
# (up to 30 s); sanitized, a shard up to 330 s (AddressSanitizer), a test
# up to 92 s (ThreadSanitizer).
set(ZK_TEST_TIMEOUT_app_gl_tests 240 1200)
# Up to 19 s under load; sanitized, a shard up to 190 s.
set(ZK_TEST_TIMEOUT_dialogs_gl_tests 90 600)
# Sanitized, a shard up to 110 s.
set(ZK_TEST_TIMEOUT_views_gl_tests 60 600)
# The real program started, driven and ended by each test (up to 35 s
# plain and 65 s sanitized, one test a process in both builds).
set(ZK_TEST_TIMEOUT_e2e 240 240)

# The AddressSanitizer build runs each test program as a few shards, the
# tests dealt to them by what each costs there (tests/sanitizer-costs.txt,
# remade from a run's times by scripts/test-shard.py costs): four a program,
# more where a shard of four would cost more than a third of the program's
# limit (the program's _shards test fails past half). Each shard writes its
# tests' times under ZK_TEST_TIMES_DIR; after a run, scripts/test-times.py
# names a shard near its limit by its slowest tests.
if(ZK_SANITIZE)
  # Debian's (setup.sh brings it), whatever else is first on the PATH.
  find_program(ZK_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  set(ZK_TEST_COSTS ${PROJECT_SOURCE_DIR}/tests/sanitizer-costs.txt)
  set(ZK_TEST_TIMES_DIR ${PROJECT_BINARY_DIR}/test-artifacts/times)
endif()

# The costs as measured at a load of 15 to 27 on 8 cores, three shards at
# a time: the scaffold tests 670 s in all (one test 104 s), the window
# tests 1,220 s (app), 490 s (views) and 190 s (dialogs), the others less
# than 70 s each.
set(ZK_TEST_SHARDS_scaffold_tests 8)
# One test.
set(ZK_TEST_SHARDS_scaffold_gl_tests 1)

# zk_test_timeout(<program> <variable>)
# Sets <variable> to the program's time limit in this build: its own named
# value (ZK_TEST_TIMEOUT_<program>, or the one given as a third argument)
# else ZK_TEST_TIMEOUT.
function(zk_test_timeout exe var)
  set(limits ${ZK_TEST_TIMEOUT})
  if(ARGC GREATER 2)
    set(limits ${ZK_TEST_TIMEOUT_${ARGV2}})
  elseif(DEFINED ZK_TEST_TIMEOUT_${exe})
    set(limits ${ZK_TEST_TIMEOUT_${exe}})
  endif()
  if(ZK_SANITIZE OR ZK_TSAN)
    list(GET limits 1 limit)
  else()
    list(GET limits 0 limit)
  endif()
  set(${var} ${limit} PARENT_SCOPE)
endfunction()

# zk_tests(<library> [GL] [WIDGETS] [SOURCES <files>...])
# Every test source below tests/<library> (or tests/<library>/gl for GL), or
# only the SOURCES given, is one executable; each test is registered with CTest under the label
# <library>. GL and WIDGETS tests run through a wrapper that starts a private
# Xvfb server with Mesa's software renderer for each process; their tests are
# listed when CTest runs, so building them needs no display. They save the
# pictures of failed tests under ZK_SCREENSHOT_DIR.
# WIDGETS tests run inside a QApplication made by tests/common/WidgetTestMain.
function(zk_tests lib)
  cmake_parse_arguments(ARG "GL;WIDGETS" "" "SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(sources ${ARG_SOURCES})
    if(ARG_GL)
      set(exe ${lib}_gl_tests)
    else()
      set(exe ${lib}_tests)
    endif()
  elseif(ARG_GL)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gl/*.cxx)
    set(exe ${lib}_gl_tests)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cxx)
    list(FILTER sources EXCLUDE REGEX "/gl/")
    set(exe ${lib}_tests)
  endif()
  if(NOT sources)
    return()
  endif()
  if(ARG_WIDGETS)
    add_executable(${exe} ${sources} ${PROJECT_SOURCE_DIR}/tests/common/WidgetTestMain.cxx)
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test VTK::GUISupportQt)
  else()
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/common)
  vtk_module_autoinit(TARGETS ${exe} MODULES ${VTK_LIBRARIES})
  if(ARG_GL OR ARG_WIDGETS)
    set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR ${ZK_DISPLAY_WRAPPER})
    zk_keep_gl_driver(${exe})
    target_compile_definitions(${exe} PRIVATE ZK_SCREENSHOT_DIR="${ZK_SCREENSHOT_DIR}")
  endif()
  zk_test_timeout(${exe} timeout)
  if(ZK_SANITIZE)
    # A sanitized process is slow to start; run each executable in a few
    # shards rather than one process per test, its tests dealt to them by
    # what they cost (scripts/test-shard.py, ZK_TEST_COSTS). The program's
    # _shards test checks that the shards run every test once, and that
    # none costs more than half its limit.
    set(runner ${ZK_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/test-shard.py)
    if(ARG_GL OR ARG_WIDGETS)
      list(PREPEND runner ${ZK_DISPLAY_WRAPPER})
    endif()
    set(shards 4)
    if(DEFINED ZK_TEST_SHARDS_${exe})
      set(shards ${ZK_TEST_SHARDS_${exe}})
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${exe}_shard${shard} COMMAND ${runner} run ${ZK_TEST_COSTS} ${shards} ${shard}
        $<TARGET_FILE:${exe}> ${ZK_TEST_TIMES_DIR})
      set_tests_properties(${exe}_shard${shard} PROPERTIES LABELS ${lib} TIMEOUT ${timeout})
    endforeach()
    add_test(NAME ${exe}_shards COMMAND ${runner} check ${ZK_TEST_COSTS} ${shards} $<TARGET_FILE:${exe}> ${timeout})
    set_tests_properties(${exe}_shards PROPERTIES LABELS ${lib} TIMEOUT ${timeout})
  else()
    if(ARG_GL OR ARG_WIDGETS)
      set(discovery PRE_TEST)
    else()
      set(discovery POST_BUILD)
    endif()
    gtest_discover_tests(${exe} PROPERTIES LABELS ${lib} TIMEOUT ${timeout} DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE ${discovery})
  endif()
endfunction()
