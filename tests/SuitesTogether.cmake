# Runs each test suite of the test program in one process of its own, as a run of the program by
# hand does: the tests of a suite then share the game's statics, so one that leaves a static
# changed makes the next fail. Suites are dealt round the shares in name order.
#
#   cmake -DPROGRAM=path -DSHARE=k -DSHARES=n [-DLEAVE_OUT=Suite,Other] -P SuitesTogether.cmake

execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "the test program did not list its tests")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  # A suite's line is its name and a full stop, then perhaps a comment on its type.
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    list(APPEND suites ${CMAKE_MATCH_1})
  endif()
endforeach()
string(REPLACE "," ";" leave_out "${LEAVE_OUT}")
list(REMOVE_ITEM suites ${leave_out})
list(SORT suites)

set(run 0)
set(failing)
set(index 0)
foreach(suite IN LISTS suites)
  math(EXPR share "${index} % ${SHARES} + 1")
  math(EXPR index "${index} + 1")
  if(NOT share EQUAL SHARE)
    continue()
  endif()
  math(EXPR run "${run} + 1")
  execute_process(COMMAND ${PROGRAM} --gtest_filter=${suite}.* --gtest_brief=1
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(APPEND failing ${suite})
    message("${suite} fails with its tests in one process (${result}):\n${output}")
  endif()
endforeach()

list(LENGTH failing failures)
message("suites=${run}\nfailing_suites=${failures}")
# A share that ran no suite has shown nothing.
if(run EQUAL 0 OR failures GREATER 0)
  message(FATAL_ERROR "failing: ${failing}")
endif()
