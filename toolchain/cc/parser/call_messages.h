// The switches the identifier, call, string-literal and built-in checks'
// optional warnings follow.
#pragma once

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/run_state.h"

namespace cc::call_msg {

inline bool level(const CcRun& run, int n) { return run.sw.warning_group(n); }
// Calls of undeclared functions (2760) and calls without prototype (3205).
inline bool implicit_function(const CcRun& run) { return level(run, 4); }
inline bool prototype(const CcRun& run) { return level(run, 4); }
inline bool argument_size(const CcRun& run) { return level(run, 5); }
inline bool format_check(const CcRun& run) { return level(run, 5); }
inline bool indirect_call(const CcRun& run) { return level(run, 7); }
inline bool merge_strings(const CcRun& run) { return run.sw[Named::kMergeString] != 0; }

}  // namespace cc::call_msg
