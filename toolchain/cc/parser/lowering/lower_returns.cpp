// `return` through the function's one exit block, and the function's end:
// the exit block closes the function with its `return`, and a `goto` to it
// from the block right before it is dropped.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

OudRec* exit_block(FrontRun& run) {
  LowerState& low = run.low;
  if (!low.exit_block) low.exit_block = block_new(run);
  return low.exit_block;
}

bool is_aggregate(unsigned kind) { return kind == kDkStruct || kind == kDkUnion; }

}  // namespace

void lower_return(FrontRun& run, TreeNode* s) {
  if (auto* value = static_cast<TreeNode*>(s->first)) {
    const unsigned kind = s->type ? s->type->ir_kind : value->type ? value->type->ir_kind : 0;
    if (is_aggregate(kind))
      emit(run, kOpPutstr, kind, {nullptr, lower(run, value, kLowerTarget)});
    else
      emit(run, kOpPutdfv, kind, {nullptr, load_value(run, lower(run, value, kLowerValue))});
    // `return i++;` hands back the old value and still steps i.
    lower_deferred(run);
  }
  loop_nest_flag(run, kIodOut);
  if (run.sw.letter('r'))
    emit(run, kOpReturn, 0, {});
  else
    jump_to(run, exit_block(run));
}

void lower_function_end(FrontRun& run, TreeNode* s) {
  LowerState& low = run.low;
  GenRec* last = last_operation(low.block);
  if (low.exit_block && last && last->h.code == kOpGoto && last->operands()[0] == &low.exit_block->h)
    remove_operation(last);
  // Every function ends in its exit block, the last of its chain: the
  // later phases take the last block for the target of returns.
  block_start(run, exit_block(run));
  line_mark(run, s);
  emit(run, kOpReturn, 0, {});
}

void function_blocks_finish(FrontRun& run) {
  LowerState& low = run.low;
  // Once: a second operand pass would count every use twice.
  if (!low.proc || low.finished) return;
  low.finished = true;
  if (low.iod) {
    // Only the root is open at the end.
    low.iod->last = low.block;
    low.block->flags_a |= kBlockLoopLast;
    low.block->marks |= kBlockTerminal;
  }
  loop_nest_clear(run);
  low.proc->end_block = low.proc->last_block;
  if (!run.sw.letter('@')) operand_pass(run);
}

}  // namespace cc
