/*
 * Declines each switch it is handed and writes no record for it.
 */
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

bool switch_dispatch(CcRun&, TreeNode*, OudRec*, IrRecord*) { return false; }
void switch_linear(CcRun&, TreeNode*, OudRec*, IrRecord*) {}

}  // namespace cc
