// Until the built-in functions are entered no name is known.
#include "toolchain/cc/parser/builtins.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void builtins_init(CcRun&) {}
TreeNode* builtin_call_check(CcRun&, TreeNode*, TreeNode*) { return nullptr; }

}  // namespace cc
