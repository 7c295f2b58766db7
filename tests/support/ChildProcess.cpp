/*
 * Builds the option that makes a child process run only the test now running here.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

namespace testsupport::detail {

std::string CurrentTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

} // namespace testsupport::detail
