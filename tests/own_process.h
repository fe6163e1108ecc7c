// A test of what a module holds from its load on (the first number it
// gives, a value it starts with) proves it only in a process no other test
// of the program has used the module in. Such a test starts with
//
//   if (m513_test::ran_in_own_process()) return;
//
// When the program runs more tests than this one (a run of the program as
// a whole), that runs the same test again, fixture and all, in a new
// process of the program that runs it alone, and takes its result for
// this one's (tests/rerun.h); run alone (as ctest runs each test), it
// returns false and the test goes on in this process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/rerun.h"
#include "tests/scratch.h"

namespace m513_test {

inline bool ran_in_own_process() {
  if (::testing::UnitTest::GetInstance()->test_to_run_count() <= 1) return false;
  const std::string program = rerun::program_path();
  if (program.empty()) {
    ADD_FAILURE() << "the test program's path cannot be read";
    return true;
  }
  const ScratchDir scratch("m513-own-process.");
  const rerun::Run run{rerun::Drop::kNone, program, rerun::test_name(), rerun::this_environment(), "",
                       scratch.file("output")};
  const int status = rerun::start(run);
  rerun::take_result(status, rerun::read_log(run.log), program);
  return true;
}

}  // namespace m513_test
