# Test plumbing shared by every subsystem.
#
# Natively the tests link Debian's GoogleTest; for Windows the same sources are
# built against GoogleTest compiled from source with the cross compiler and run
# under Wine through CMAKE_CROSSCOMPILING_EMULATOR.

if(KEELMATE_TESTS)
  enable_testing()
  if(CMAKE_CROSSCOMPILING)
    set(KEELMATE_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for cross builds")
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${KEELMATE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

# Every test binary, and nothing else: what the test script builds.
if(KEELMATE_TESTS)
  add_custom_target(keelmate_tests)
endif()

# keelmate_add_test(<name> [SHARDS <n>] SOURCES <files...> LIBS <targets...>)
# Builds one GoogleTest binary and registers it as one test, run from the
# source tree's root so fixtures can be found by relative path. A long binary
# is registered as <n> tests, <name>_1 to <name>_<n>, each running its share
# of the cases (GoogleTest's sharding), so that ctest -j spreads it over the
# cores.
function(keelmate_add_test name)
  if(NOT KEELMATE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main Threads::Threads)
  add_dependencies(keelmate_tests ${name})
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}_${number} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}_${number} PROPERTIES TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
