#pragma once
// The end of every test main: the exit code tells ctest a failure, a pass or
// a run whose every case skipped itself (kSkippedExit, the suites'
// SKIP_RETURN_CODE).

#include <gtest/gtest.h>

namespace tess::testing {

inline constexpr int kSkippedExit = 77;

inline int runAllTests() {
  const int result = RUN_ALL_TESTS();
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  if (result == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0) {
    return kSkippedExit;
  }
  return result;
}

}  // namespace tess::testing
