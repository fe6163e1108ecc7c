// A test that must find the process as its load left it runs alone in a
// process of its own when the program runs more than it.
#include "tests/own_process.h"

#include <gtest/gtest.h>

namespace {

int g_tests_run = 0;

TEST(OwnProcess, AnEarlierTest) { ++g_tests_run; }

TEST(OwnProcess, ALaterTestFindsNoOtherRunBeforeIt) {
  ++g_tests_run;
  if (m513_test::ran_in_own_process()) return;
  EXPECT_EQ(g_tests_run, 1) << "another test ran in this process before";
}

}  // namespace
