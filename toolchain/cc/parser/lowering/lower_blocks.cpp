// Basic blocks of the function being lowered: making and starting them,
// appending operations with the block splits after jumps, and the stack
// of open control statements.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr size_t kCtlGrowth = 64;

GenRec* new_operation(FrontRun& run, unsigned code, unsigned data_kind) {
  const unsigned slots = code < kOperationCodes ? kOperations[code].operands : 0;
  auto* g = reinterpret_cast<GenRec*>(
      ir_new_record(run.ir, kKindLgh, static_cast<uint8_t>(data_kind), sizeof(GenRec) + slots * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

bool is_jump(const GenRec* op) {
  return op->h.code < kOperationCodes && (kOperations[op->h.code].flags & kOpBitControl);
}

// Links the operation in before the block's end marker.
void link_before_end(OudRec* b, GenRec* op) {
  auto* end = reinterpret_cast<GenRec*>(b->last_op);
  auto* before = reinterpret_cast<GenRec*>(end->prev);
  op->prev = &before->h;
  op->h.link = &end->h;
  before->h.link = &op->h;
  end->prev = &op->h;
}

// The temporaries an operation names are noted against the block: the
// first definition is the temporary's own, and a temporary met in a block
// after the one that defined it is shared across blocks. Operations of a
// block are made while it is current, so a defining operation older than
// the block's start lies in an earlier block.
void register_temporary(FrontRun& run, GenRec* op, IrRecord* r) {
  if (r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd)) {
    // A memory operand's address temporaries (the target of
    // `*p++ = c ? a : b`, computed before the condition's blocks).
    auto* m = reinterpret_cast<MemRefRec*>(r);
    register_temporary(run, op, m->base);
    register_temporary(run, op, m->index);
    return;
  }
  if (!r || r->kind != kKindStd) return;
  auto* t = reinterpret_cast<StdRec*>(r);
  if (!t->def) {
    t->def = &op->h;
    return;
  }
  if (t->def->serial < run.low.start_serial) t->flags |= kStdShared;
}

// A call's arguments sit in its argument list, not among its operands: a
// temporary computed before a conditional argument is used by the call in
// the block after the join.
void register_arguments(FrontRun& run, GenRec* op, const AadRec* list) {
  for (const AaeRec* e = list->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) {
    register_temporary(run, op, e->value);
    register_temporary(run, op, e->second);
  }
}

void register_operands(FrontRun& run, GenRec* op) {
  const unsigned n = op->h.code < kOperationCodes ? kOperations[op->h.code].operands : 0;
  for (unsigned i = 0; i < n; ++i) {
    IrRecord* r = op->operands()[i];
    if (r && r->kind == kKindAad) register_arguments(run, op, reinterpret_cast<const AadRec*>(r));
    else register_temporary(run, op, r);
  }
}

}  // namespace

void lowering_begin(FrontRun& run, PudRec* proc) {
  LowerState& low = run.low;
  // The stack and the label map keep their storage from one function to
  // the next.
  std::vector<CtlEntry> ctl = std::move(low.ctl);
  std::unordered_map<const void*, OudRec*> labels = std::move(low.label_blocks);
  ctl.clear();
  labels.clear();
  if (ctl.capacity() < kCtlGrowth) ctl.reserve(kCtlGrowth);
  low = LowerState{};
  low.ctl = std::move(ctl);
  low.label_blocks = std::move(labels);
  low.proc = proc;
  if (!proc) return;
  low.record_loops = run.opt.level > 0;
  OudRec* entry = block_new(run);
  if (low.record_loops) loop_nest_begin_procedure(run, proc);
  block_start(run, entry);
  if (low.iod) low.iod->loopinit = entry;
}

void lowering_end(FrontRun& run) {
  LowerState& low = run.low;
  low.proc = nullptr;
  low.block = nullptr;
  low.pending_jump = nullptr;
  low.exit_block = nullptr;
  low.ctl.clear();
  low.label_blocks.clear();
  low.iod = nullptr;
  low.aggregate_temps.clear();
  low.deferred.clear();
  low.evaluated_targets.clear();
  low.evaluated_registers.clear();
}

OudRec* block_new(FrontRun& run) {
  auto* b = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  b->label = ++run.ir.block_number;
  GenRec* head = new_operation(run, kOpSid, 0);
  GenRec* end = new_operation(run, kOpEfu, 0);
  head->h.link = &end->h;
  end->prev = &head->h;
  b->first_op = &head->h;
  b->last_op = &end->h;
  return b;
}

void block_start(FrontRun& run, OudRec* b) {
  LowerState& low = run.low;
  if (!low.proc) ir_internal_error(run.ir, kLowerNoFunction);
  auto* last = reinterpret_cast<OudRec*>(low.proc->last_block);
  if (last)
    last->h.link = &b->h;
  else
    low.proc->first_block = &b->h;
  b->prev = last;
  low.proc->last_block = &b->h;
  low.block = b;
  low.pending_jump = nullptr;
  low.start_serial = run.ir.serial;
  b->iod = low.iod;
}

void jump_to(FrontRun& run, OudRec* b) { emit(run, kOpGoto, 0, {&b->h}); }

OudRec* label_block(FrontRun& run, const void* label) {
  OudRec*& b = run.low.label_blocks[label];
  if (!b) b = block_new(run);
  return b;
}

void op_append(FrontRun& run, GenRec* op) {
  LowerState& low = run.low;
  // Without a procedure (its record could not be made) nothing is kept.
  if (!low.block) return;
  ++low.op_count;
  if (op->h.code == kOpSid) {
    if (run.sw.optimisation[static_cast<size_t>('P' - kFirstLetter)] && !low.has_asm &&
        low.op_count - low.split_mark > static_cast<uint32_t>(run.sw.g_number > 0 ? run.sw.g_number : 0)) {
      low.split_mark = low.op_count;
      block_start(run, block_new(run));
    }
  } else if (run.sw.letter('z')) {
    if (low.pending_jump) block_start(run, block_new(run));
    if (is_jump(op)) low.pending_jump = op;
  } else if (low.pending_jump) {
    // A run of conditional branches stays in one block.
    if (is_jump(op) && low.pending_jump->h.code != kOpGoto) {
      low.pending_jump = op;
    } else {
      block_start(run, block_new(run));
      if (is_jump(op)) low.pending_jump = op;
    }
  } else if (is_jump(op)) {
    low.pending_jump = op;
  }
  link_before_end(low.block, op);
  if (!run.sw.letter('@')) register_operands(run, op);
  // Branch profiling counts a conditional branch under the line of the
  // statement it was lowered for.
  BranchProfile& profile = run.calls.builtins.profile;
  if (profile.enabled && is_jump(op) && !(kOperations[op->h.code].flags & kOpBitBarrier))
    profile.branch_lines[&op->h] = low.statement_line;
}

GenRec* emit(FrontRun& run, unsigned code, unsigned data_kind, std::initializer_list<IrRecord*> operands) {
  GenRec* g = new_operation(run, code, data_kind);
  const unsigned slots = code < kOperationCodes ? kOperations[code].operands : 0;
  unsigned i = 0;
  for (IrRecord* r : operands)
    if (i < slots) g->operands()[i++] = r;
  op_append(run, g);
  return g;
}

GenRec* last_operation(const OudRec* b) {
  if (!b || !b->last_op) return nullptr;
  IrRecord* before = reinterpret_cast<const GenRec*>(b->last_op)->prev;
  return before == b->first_op ? nullptr : reinterpret_cast<GenRec*>(before);
}

void remove_operation(GenRec* op) {
  auto* before = reinterpret_cast<GenRec*>(op->prev);
  auto* after = reinterpret_cast<GenRec*>(op->h.link);
  before->h.link = &after->h;
  after->prev = &before->h;
  op->h.link = nullptr;
  op->prev = nullptr;
}

void ctl_push(FrontRun& run, const CtlEntry& entry) {
  std::vector<CtlEntry>& ctl = run.low.ctl;
  if (ctl.size() == ctl.capacity()) ctl.reserve(ctl.capacity() + kCtlGrowth);
  ctl.push_back(entry);
}

CtlEntry& ctl_top(FrontRun& run) {
  if (run.low.ctl.empty()) ir_internal_error(run.ir, kLowerEmptyStack);
  return run.low.ctl.back();
}

void ctl_pop(FrontRun& run) {
  if (run.low.ctl.empty()) ir_internal_error(run.ir, kLowerEmptyStack);
  run.low.ctl.pop_back();
}

}  // namespace cc
