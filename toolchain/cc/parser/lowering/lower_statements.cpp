// The statements that affect control flow, lowered into blocks: the
// dispatch by statement kind, `if`/`else`, jumps and labels, and the
// conditional operator. Loops, switches, returns and asm statements have
// files of their own.
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

using namespace stmt;

constexpr uint8_t kNodeCaseKind = 82, kNodeColon = 55;

void lower_if(FrontRun& run, TreeNode* s) {
  OudRec* then_block = block_new(run);
  OudRec* else_block = block_new(run);
  ctl_push(run, CtlEntry{s, nullptr, then_block, else_block, else_block});
  lower_condition(run, static_cast<TreeNode*>(s->first), then_block, else_block);
  block_start(run, then_block);
}

void lower_else(FrontRun& run) {
  CtlEntry& top = ctl_top(run);
  OudRec* end = block_new(run);
  jump_to(run, end);
  block_start(run, top.second);
  top.exit = end;
}

void lower_end(FrontRun& run) {
  OudRec* exit = ctl_top(run).exit;
  block_start(run, exit);
  ctl_pop(run);
}

// `break` and `continue` go to the block of their label node.
void lower_jump_out(FrontRun& run, TreeNode* s, bool leaves_loop) {
  jump_to(run, label_block(run, s->first));
  if (leaves_loop) loop_nest_flag(run, kIodOut);
}

void lower_label(FrontRun& run, TreeNode* s) {
  OudRec* b = label_block(run, s->first);
  b->flags_a |= kBlockNeedsLabel;
  block_start(run, b);
  loop_nest_flag(run, kIodIn);
  // Under -g the label's block says where the C label is.
  if (const auto* label = static_cast<const SymbolRec*>(s->first); run.opt.debug && label) {
    SibRec* sib = line_mark(run, s);
    sib->line_kind = kSibKindCodeLabel;
    sib->symbol = &b->h;
    if (label->ident && label->ident->name)
      sib->label_name = char_const(run.ir, label->ident->name->text(), label->ident->name->length);
  }
}

void lower_case(FrontRun& run, TreeNode* s) {
  OudRec* b = label_block(run, s);
  b->marks |= kBlockCase;
  block_start(run, b);
}

void lower_continue_label(FrontRun& run, TreeNode* s) {
  block_start(run, label_block(run, s));
  line_mark(run, s);
  if (s->second) lower(run, s->second, kLowerValue);
}

}  // namespace

void lower_deferred(FrontRun& run) {
  std::vector<TreeNode*>& deferred = run.low.deferred;
  // Lowering one may defer more; they follow in order.
  for (size_t i = 0; i < deferred.size(); ++i) lower(run, deferred[i], kLowerValue);
  deferred.clear();
}

SibRec* line_mark(FrontRun& run, const TreeNode* s) {
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = static_cast<uint32_t>(stmt_line(s));
  sib->procedure_name = run.low.proc->name;
  sib->file = source_file_record(run, stmt_file(s));
  // A block just started, or the exit block that must stay the last:
  // the size split does not apply here.
  run.low.split_mark = run.low.op_count + 1;
  emit(run, kOpSid, 0, {&sib->h});
  return sib;
}

void branch_back(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f) {
  // For the optimiser the closing test itself goes back, so that a loop
  // ends in one branch to its first block (a count-down branch replaces
  // it).
  if (run.low.record_loops && condition) {
    lower_condition_back(run, condition, t, f);
    return;
  }
  lower_condition(run, condition, t, f);
  // The branches fall through to where the condition holds; here the
  // exit follows, so a jump back is made unless one ended the branches.
  const GenRec* last = run.low.pending_jump;
  if (!last || last->h.code != kOpGoto) jump_to(run, t);
}

TreeNode* unwrapped_condition(TreeNode* cond) {
  while (cond && cond->node_kind == kNodeCond) cond = static_cast<TreeNode*>(cond->first);
  return cond;
}

bool always_true(const TreeNode* condition) {
  condition = unwrapped_condition(const_cast<TreeNode*>(condition));
  if (!condition) return true;
  if (condition->node_kind != kNodeIntConst || !condition->first) return false;
  return !const_is_zero(static_cast<const CntRec*>(condition->first));
}

void lower_statement(FrontRun& run, TreeNode* s) {
  if (!s || !run.low.proc) return;
  switch (s->node_kind) {
    case kNodeIf: lower_if(run, s); return;
    case kNodeElse: lower_else(run); return;
    case kNodeEnd: lower_end(run); return;
    case kNodeWhile:
    case kNodeFor: lower_loop_head(run, s); return;
    case kNodeEndite: lower_loop_end(run, s); return;
    case kNodeDo: lower_do(run, s); return;
    case kNodeDoWhile: lower_do_end(run, s); return;
    case kNodeXbreak:
    case kNodeSwitchBreak: lower_jump_out(run, s, true); return;
    case kNodeXcontinue: lower_jump_out(run, s, false); return;
    case kNodeBreakLabel:
      block_start(run, label_block(run, s));
      line_mark(run, s);
      return;
    case kNodeContinueLabel: lower_continue_label(run, s); return;
    case kNodeGoto:
      jump_to(run, label_block(run, s->first));
      loop_nest_flag(run, kIodOut);
      return;
    case kNodeLabel: lower_label(run, s); return;
    case kNodeSwitch: lower_switch(run, s); return;
    case kNodeCaseKind:
    case kNodeDefault: lower_case(run, s); return;
    case kNodeEndsw: lower_end(run); return;
    case kNodeReturn: lower_return(run, s); return;
    case kNodeFunctionEnd: lower_function_end(run, s); return;
    case kNodeTerminate: function_blocks_finish(run); return;
    case kNodeAsmStmt: lower_asm(run, s); return;
    default:
      // Markers (a pragma's among them) leave no operation.
      if (s->node_kind < kTreeKindCount && kTreeKinds[s->node_kind].cls == kClassMarker) return;
      ir_internal_error(run.ir, kLowerBadStatement);
  }
}

IrRecord* lower_conditional(FrontRun& run, TreeNode* node, IrRecord* target) {
  auto* colon = node->second;
  if (!colon || colon->node_kind != kNodeColon) ir_internal_error(run.ir, kLowerBadStatement);
  TypeRec* type = node->type;
  const bool aggregate = lowx::is_block(type);
  IrRecord* result = nullptr;
  if (aggregate)
    result = target ? target : lowx::aggregate_temp(run, type);
  else if (type && type->kind != kTyVoid)
    result = &lowx::temp_for(run, lowx::repr_kind(type), type)->h;
  const auto as_reference = [&](IrRecord* r, const TreeNode* at) -> IrRecord* {
    if (!r || lowx::is_memref(r)) return r;
    return &lowx::direct_reference(run, r, at, type)->h;
  };
  OudRec* then_block = block_new(run);
  OudRec* else_block = block_new(run);
  OudRec* end = block_new(run);
  ctl_push(run, CtlEntry{node, nullptr, then_block, else_block, end});
  lower_condition(run, static_cast<TreeNode*>(node->first), then_block, else_block);
  const auto arm = [&](OudRec* b, TreeNode* value) {
    block_start(run, b);
    if (!result) {
      lower(run, value, kLowerValue);
    } else if (aggregate) {
      IrRecord* source = as_reference(lower(run, value, kLowerTarget), value);
      emit(run, kOpCmove, lowx::repr_kind(type),
           {as_reference(result, node), source, &int_const(run.ir, kDkI4, 0, lowx::type_size(run, type))->h});
    } else {
      move_converted(run, result, lower(run, value, kLowerValue), true);
    }
    // An increment deferred in one arm belongs to that arm alone.
    lower_deferred(run);
  };
  arm(then_block, static_cast<TreeNode*>(colon->first));
  jump_to(run, end);
  arm(else_block, colon->second);
  block_start(run, end);
  ctl_pop(run);
  return result;
}

}  // namespace cc
