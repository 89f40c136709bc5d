# Run after a test executable is built: lists its GoogleTest suites and writes
# one ctest test per suite into OUT. A process per suite rather than per case:
# starting a process costs more than most cases, many times over when the
# tests run in parallel. Inputs: NAME, EXE, OUT, LABELS, WORKDIR.
execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed: ${result}")
endif()
# Suite lines start in the first column and end their name with a dot. The
# listing is matched whole: case lines may hold brackets and semicolons,
# which a CMake list would not keep apart.
string(REGEX MATCHALL "\n[^ \n][^ \n]*\\." suites "\n${listing}")
set(script "")
foreach(match IN LISTS suites)
  string(REGEX REPLACE "^\n(.*)\\.$" "\\1" suite "${match}")
  # Two executables may hold suites of one name.
  set(test "${NAME}:${suite}")
  # 77: the test mains' exit when every case skipped itself (support/run_tests.h).
  string(APPEND script
    "add_test([==[${test}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABELS}]==]"
    " WORKING_DIRECTORY [==[${WORKDIR}]==] ENVIRONMENT QT_QPA_PLATFORM=offscreen"
    " SKIP_RETURN_CODE 77)\n")
endforeach()
file(WRITE "${OUT}" "${script}")
