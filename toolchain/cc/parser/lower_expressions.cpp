/*
 * Hands operands back unchanged where a value is loaded or converted, gives null for lowered trees
 * and calls, and makes a new record for each temporary requested.
 */
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

IrRecord* lower(CcRun&, TreeNode*, int) { return nullptr; }
IrRecord* load_value(CcRun&, IrRecord* operand) { return operand; }
IrRecord* move_converted(CcRun&, IrRecord*, IrRecord* source, bool) { return source; }

StdRec* new_temp(CcRun& run, unsigned data_kind) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(data_kind), sizeof(StdRec)));
}

IrRecord* lower_call(CcRun&, TreeNode*, IrRecord*) { return nullptr; }

}  // namespace cc
