/*
 * The one function has an empty body and ignores its arguments.
 */
#include "toolchain/cc/parser/asm_statements.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void asm_statement_build(CcRun&, unsigned, TreeNode*) {}

}  // namespace cc
