#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

IrRecord* lower_condition(CcRun&, TreeNode*, OudRec*, OudRec*) { return nullptr; }
IrRecord* condition_value(CcRun&, TreeNode*) { return nullptr; }

}  // namespace cc
