/*
 * Statements and the finishing steps return at once with the run unchanged, and a conditional
 * gives a null operand.
 */
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void lower_statement(CcRun&, TreeNode*) {}
IrRecord* lower_conditional(CcRun&, TreeNode*, IrRecord*) { return nullptr; }
void function_blocks_finish(CcRun&) {}
void procedures_cleanup(CcRun&) {}

}  // namespace cc
