# Registers the GoogleTest cases of a test program with ctest, listed when ctest runs (so a
# new test needs no new configure). By default each case is one ctest test, one process;
# with MARKLOW_CTEST_PER_SUITE=ON, as continuous integration runs, each suite is one test
# (`test_model:RecordStream`) running all its cases in one process, which spares the start
# of a process per case: most of the time of a run under the sanitizers.

# marklow_discover_tests(TARGET ENVIRONMENT): ENVIRONMENT is a list of NAME=VALUE.
function(marklow_discover_tests target environment)
  if(NOT MARKLOW_CTEST_PER_SUITE)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(suites_program [==[$<TARGET_FILE:${target}>]==])
set(suites_prefix [==[${target}:]==])
set(suites_environment [==[${environment}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuitesAdd.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
