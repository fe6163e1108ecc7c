// The check run in-process over a module in memory, its output captured.
#pragma once

#include <string>

#include "toolchain/stbycheck/run_state.h"
#include "toolchain/stbycheck/tests/fixture.h"

namespace stby_test {

struct CheckResult {
  int code = 0;          // stby_load_module's answer
  std::string output;    // what the load and the report printed
};

CheckResult run_check(const Bytes& module, stby::CheckMode mode = stby::CheckMode::kBoth,
                      plat::TextCode language = plat::kAscii);

// Recomputes the check byte of every part that still frames (format 1).
void fix_check_bytes(Bytes& module);

}  // namespace stby_test
