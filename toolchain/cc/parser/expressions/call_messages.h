// The switches the identifier, call, string-literal and built-in checks'
// optional warnings follow.
#pragma once

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc::call_msg {

inline bool level(const FrontRun& run, int n) { return run.sw.warning_group(n); }
// Calls of undeclared functions (2760) and calls without prototype (3205).
inline bool implicit_function(const FrontRun& run) { return level(run, 4); }
inline bool prototype(const FrontRun& run) { return level(run, 4); }
inline bool argument_size(const FrontRun& run) { return level(run, 5); }
inline bool format_check(const FrontRun& run) { return level(run, 5); }
inline bool indirect_call(const FrontRun& run) { return level(run, 7); }
inline bool merge_strings(const FrontRun& run) { return run.sw[Named::kMergeString] != 0; }

}  // namespace cc::call_msg
