// Loops lowered into blocks. Without loop-structure recording a loop is a
// test block, the body and the exit. With it the loop is shaped for the
// optimiser: the body's first block is a block of its own, the condition
// is placed as the loop options ask, and the loop-nest record notes the
// blocks that lead into, enter and end the loop.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

TreeNode* loop_record(const TreeNode* s) { return static_cast<TreeNode*>(s->first); }
// The loop record's `cond` node.
TreeNode* loop_condition(const TreeNode* s) {
  const TreeNode* r = loop_record(s);
  return r ? static_cast<TreeNode*>(r->third()) : nullptr;
}

enum class Placement { kTwice, kTestFirst, kTestLast };

// A condition lowered a second time evaluates its compound assignments'
// targets again: the first copy's addresses would skip their side effects
// (`*--p += 1` would step p once for both tests). Its `reg` nodes get new
// temporaries too: a temporary the two tests shared would be one value in
// two blocks, which the optimiser cannot drop when the second test leaves
// it unread and the code generator keeps in a frame slot (`*d++ = *s++`
// stored its old pointers there on every turn of the loop).
void forget_evaluated_targets(FrontRun& run) {
  for (TreeNode* n : run.low.evaluated_targets) n->second = nullptr;
  run.low.evaluated_targets.clear();
  for (TreeNode* n : run.low.evaluated_registers) n->first = nullptr;
  run.low.evaluated_registers.clear();
}

Placement placement(const FrontRun& run) {
  if (run.sw[Named::kLoopConditionOnce]) return Placement::kTestLast;
  if (run.sw[Named::kNoLoopTwice]) return Placement::kTestFirst;
  return Placement::kTwice;
}

void mark_entry(OudRec* top) {
  if (top) top->flags_a |= kBlockLoopTop | kBlockEntry;
}
void mark_last(OudRec* last) {
  if (!last) return;
  last->flags_a |= kBlockLoopLast;
  last->marks |= kBlockTerminal;
}

void plain_head(FrontRun& run, TreeNode* s) {
  OudRec* test = block_new(run);
  OudRec* body = block_new(run);
  OudRec* exit = block_new(run);
  block_start(run, test);
  ctl_push(run, CtlEntry{s, test, body, exit, exit});
  lower_condition(run, loop_condition(s), body, exit);
  block_start(run, body);
}

void recorded_head(FrontRun& run, TreeNode* s) {
  LowerState& low = run.low;
  TreeNode* record = loop_record(s);
  OudRec* loopinit = low.block;
  if (s->node_kind == kNodeFor && record && record->first) {
    loopinit = block_new(run);
    block_start(run, loopinit);
    lower(run, static_cast<TreeNode*>(record->first), kLowerValue);
    lower_deferred(run);
  }
  const Placement where = placement(run);
  OudRec* body = block_new(run);
  OudRec* first = block_new(run);
  OudRec* exit = block_new(run);
  OudRec* test = where == Placement::kTwice ? nullptr : block_new(run);
  TreeNode* condition = loop_condition(s);
  switch (where) {
    case Placement::kTwice:
      // The top test ends the entry block, so the empty body block is the
      // only way in from outside and dominates the body's first block.
      lower_condition(run, condition, body, exit);
      block_start(run, body);
      break;
    case Placement::kTestFirst:
      block_start(run, test);
      lower_condition(run, condition, body, exit);
      block_start(run, body);
      break;
    case Placement::kTestLast:
      jump_to(run, test);
      block_start(run, body);
      break;
  }
  uint8_t kind = loop_kind_of(s->node_kind);
  if (where == Placement::kTestLast) kind = 2;
  if (IodRec* iod = loop_nest_open(run, kind)) {
    iod->loopinit = loopinit;
    iod->top = where == Placement::kTestFirst ? test : first;
    loopinit->flags_a |= kBlockLoopInit;
    mark_entry(iod->top);
    loop_nest_pattern(run, iod, condition,
                      s->node_kind == kNodeFor && record ? record->second : nullptr);
  }
  ctl_push(run, CtlEntry{s, test, first, exit, exit});
  block_start(run, first);
}

}  // namespace

void lower_loop_head(FrontRun& run, TreeNode* s) {
  if (run.low.record_loops) {
    recorded_head(run, s);
    return;
  }
  TreeNode* record = loop_record(s);
  if (s->node_kind == kNodeFor && record && record->first) {
    lower(run, static_cast<TreeNode*>(record->first), kLowerValue);
    lower_deferred(run);
  }
  plain_head(run, s);
}

void lower_loop_end(FrontRun& run, TreeNode*) {
  LowerState& low = run.low;
  const CtlEntry top = ctl_top(run);
  if (!low.record_loops) {
    jump_to(run, top.cont);
    block_start(run, top.exit);
    ctl_pop(run);
    return;
  }
  if (low.iod) {
    low.iod->last = low.block;
    mark_last(low.block);
  }
  TreeNode* condition = loop_condition(top.stmt);
  switch (placement(run)) {
    case Placement::kTwice:
      forget_evaluated_targets(run);
      branch_back(run, condition, top.first, top.second);
      break;
    case Placement::kTestFirst: jump_to(run, always_true(condition) ? top.first : top.cont); break;
    case Placement::kTestLast:
      block_start(run, top.cont);
      branch_back(run, condition, top.first, top.second);
      break;
  }
  loop_nest_close(run);
  block_start(run, top.exit);
  ctl_pop(run);
}

void lower_do(FrontRun& run, TreeNode* s) {
  LowerState& low = run.low;
  OudRec* before = low.block;
  OudRec* body = block_new(run);
  OudRec* exit = block_new(run);
  if (low.record_loops) {
    if (IodRec* iod = loop_nest_open(run, 2)) {
      iod->loopinit = before;
      iod->top = body;
      before->flags_a |= kBlockLoopInit;
      mark_entry(body);
    }
  }
  ctl_push(run, CtlEntry{s, body, body, exit, exit});
  block_start(run, body);
}

void lower_do_end(FrontRun& run, TreeNode* s) {
  LowerState& low = run.low;
  const CtlEntry top = ctl_top(run);
  if (low.record_loops && low.iod) {
    low.iod->last = low.block;
    mark_last(low.block);
  }
  branch_back(run, loop_condition(s), top.first, top.exit);
  if (low.record_loops) loop_nest_close(run);
  block_start(run, top.exit);
  ctl_pop(run);
}

}  // namespace cc
