# Registers the GoogleTest cases of a test program with ctest, listed when ctest runs (so a
# new test needs no new configure). By default each case is one ctest test, one process;
# with MARKLOW_CTEST_PER_SUITE=ON, as continuous integration runs, each suite is one test
# (`test_model:RecordStream`) running all its cases in one process, which spares the start
# of a process per case: most of the time of a run under the sanitizers.

# marklow_discover_tests(TARGET ENVIRONMENT [X_SERVER SUITE...]): ENVIRONMENT is a list of
# NAME=VALUE. The suites named after X_SERVER need a real X server with a window manager
# (what the window manager sends: its close, focus, pop-up menus): each runs as one test
# of its own, `TARGET:SUITE`, under xvfb-run and scripts/with-window-manager.sh, and not
# with ENVIRONMENT.
function(marklow_discover_tests target environment)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "X_SERVER")
  foreach(suite IN LISTS arg_X_SERVER)
    add_test(NAME "${target}:${suite}"
      COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/scripts/with-window-manager.sh
              $<TARGET_FILE:${target}> --gtest_filter=${suite}.*)
    # xvfb-run -a takes the first display number without a lock file: two started at once
    # may both take it.
    set_tests_properties("${target}:${suite}" PROPERTIES RESOURCE_LOCK x_server)
  endforeach()
  if(NOT MARKLOW_CTEST_PER_SUITE)
    set(filter)
    if(arg_X_SERVER)
      list(TRANSFORM arg_X_SERVER APPEND ".*" OUTPUT_VARIABLE patterns)
      list(JOIN patterns ":" patterns)
      set(filter TEST_FILTER "-${patterns}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES ${filter}
      PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(suites_program [==[$<TARGET_FILE:${target}>]==])
set(suites_prefix [==[${target}:]==])
set(suites_environment [==[${environment}]==])
set(suites_elsewhere [==[${arg_X_SERVER}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuitesAdd.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
