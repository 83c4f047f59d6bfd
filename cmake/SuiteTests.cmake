# Included by CTest (see zeb_suite_tests in Zeb.cmake): lists a test program's suites and
# writes one CTest test per suite into a file that CTest then includes, each run with the
# environment given (empty for none). Each suite's tests run in an order of their own at every
# run (--gtest_shuffle, with a seed taken from the clock), so that a test that counts on what an
# earlier one left shows; the program prints the seed first ("Randomizing tests' orders with a
# seed of N"), and GTEST_RANDOM_SEED=N (or --gtest_random_seed=N) runs that order again.
function(zeb_write_suite_tests program target list_file labels timeout workdir environment)
    execute_process(COMMAND "${program}" --gtest_list_tests WORKING_DIRECTORY "${workdir}"
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
    if(NOT result EQUAL 0)
        # A test that fails with the program's own words, rather than no test at all.
        file(WRITE "${list_file}" "add_test([=[${target}.ListingTheTests]=] \"${program}\" --gtest_list_tests)\n"
             "set_tests_properties([=[${target}.ListingTheTests]=] PROPERTIES LABELS \"${labels}\")\n")
        return()
    endif()
    # Suite lines start at the margin and end with a dot ("Suite." or "Instance/Suite.",
    # perhaps followed by "  # TypeParam = ..."); test lines are indented.
    string(REGEX MATCHALL "\n[^ \n#][^ \n]*\\." suites "\n${listing}")
    set(content "")
    foreach(suite IN LISTS suites)
        string(STRIP "${suite}" suite)
        string(REGEX REPLACE "\\.$" "" suite "${suite}")
        set(name "${target}.${suite}")
        string(APPEND content "add_test([=[${name}]=] \"${program}\" [=[--gtest_filter=${suite}.*]=] --gtest_shuffle)\n"
               "set_tests_properties([=[${name}]=] PROPERTIES LABELS \"${labels}\" TIMEOUT ${timeout} "
               "WORKING_DIRECTORY \"${workdir}\" ENVIRONMENT \"${environment}\")\n")
    endforeach()
    # Suites run apart miss a suite that leaves what another trips on (a table, a locale, a
    # registry of the process): the whole program runs once more in an order of its own, among
    # the slow tests (CI runs them).
    if(labels STREQUAL "fast")
        set(name "${target}.InAnyOrder")
        string(APPEND content "add_test([=[${name}]=] \"${program}\" --gtest_shuffle)\n"
               "set_tests_properties([=[${name}]=] PROPERTIES LABELS slow TIMEOUT ${timeout} "
               "WORKING_DIRECTORY \"${workdir}\" ENVIRONMENT \"${environment}\")\n")
    endif()
    file(WRITE "${list_file}" "${content}")
endfunction()
