# Run by ctest (cmake/TestSuites.cmake): adds one test per GoogleTest suite of
# suites_program, named suites_prefix and the suite, running the suite's cases with
# suites_environment, but those of suites_elsewhere, which are registered on their own.
if(NOT EXISTS "${suites_program}")
  add_test("${suites_prefix}NOT_BUILT" "${suites_program}")
  return()
endif()

execute_process(COMMAND "${suites_program}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${suites_program} --gtest_list_tests failed (${listed}):\n${listing}")
endif()

# A suite's line starts in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ...");
# its cases follow, indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(FIND suites_elsewhere "${suite}" elsewhere)
    if(elsewhere GREATER -1)
      continue()
    endif()
    add_test("${suites_prefix}${suite}" "${suites_program}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suites_prefix}${suite}" PROPERTIES ENVIRONMENT "${suites_environment}")
  endif()
endforeach()
