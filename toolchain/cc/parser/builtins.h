// The functions the front end knows by name: the family's intrinsics,
// the multiplication helpers, the register-access intrinsics and the
// standard library table, with the call checks and rewrites they get.
#pragma once

#include "toolchain/cc/parser/trees.h"

namespace cc {

struct CcRun;

// Before the first token: the known identifiers and the tables' symbols.
void builtins_init(CcRun& run);
// A replacement for the call, or nullptr to keep it.
TreeNode* builtin_call_check(CcRun& run, TreeNode* call, TreeNode* arguments);

}  // namespace cc
