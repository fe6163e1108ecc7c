/*
 * Each function ignores its arguments' symbol and gives its empty result: false, the nop node or
 * null.
 */
#include "toolchain/cc/parser/initializers.h"

#include "toolchain/cc/run_state.h"

namespace cc {

bool init_symbol(CcRun&, SymbolRec*, TreeNode*) { return false; }
TreeNode* auto_initializer(CcRun& run, SymbolRec*) { return run.trees.nop; }
IcdRec* initializer_records(CcRun&, SymbolRec*) { return nullptr; }

}  // namespace cc
