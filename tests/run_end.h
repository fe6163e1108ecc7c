// The end of a run as the unit tests see it: the code a statement ends its
// tool's run with (msg::RunEnd), or -1 when it returns.
#pragma once

#include <utility>

#include "common/msg/run_end.h"

namespace m513_test {

template <class F>
int run_end_code(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const msg::RunEnd& end) {
    return end.code;
  }
  return -1;
}

}  // namespace m513_test
