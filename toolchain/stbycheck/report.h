#pragma once

#include "toolchain/stbycheck/run_state.h"

namespace stby {

// Each warning with its address and, where the debug part gives one, its
// source line; then the total.
void stby_report(StbyRun& run);

}  // namespace stby
