/*
 * Builds a procedure's chain of blocks and the operations inside them, with the current position
 * held in run.low. lowering_begin has to come first with a non-null procedure, because block_start
 * links through low.proc and emit appends to low.block.
 */
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void lowering_begin(CcRun& run, PudRec* proc) {
  run.low = LowerState{};
  run.low.proc = proc;
  if (proc) block_start(run, block_new(run));
}

void lowering_end(CcRun& run) { run.low = LowerState{}; }

OudRec* block_new(CcRun& run) {
  auto* b = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  // Numbers follow creation, not placement: a block made early for a forward jump keeps its lower
  // label wherever block_start later links it.
  b->label = ++run.ir.block_number;
  return b;
}

void block_start(CcRun& run, OudRec* b) {
  LowerState& low = run.low;
  auto* last = reinterpret_cast<OudRec*>(low.proc->last_block);
  if (last)
    last->h.link = &b->h;
  else
    low.proc->first_block = &b->h;
  b->prev = last;
  low.proc->last_block = &b->h;
  low.block = b;
  low.pending_jump = nullptr;
}

void jump_to(CcRun& run, OudRec* b) { emit(run, 152, 0, {&b->h}); }

// Whichever comes first, a jump to the label or the label itself, creates the block; later
// requests with the same key get that one.
OudRec* label_block(CcRun& run, const void* label) {
  OudRec*& b = run.low.label_blocks[label];
  if (!b) b = block_new(run);
  return b;
}

void op_append(CcRun& run, GenRec* op) {
  OudRec* b = run.low.block;
  ++run.low.op_count;
  op->prev = b->last_op;
  if (b->last_op)
    b->last_op->link = &op->h;
  else
    b->first_op = &op->h;
  b->last_op = &op->h;
}

GenRec* emit(CcRun& run, unsigned code, unsigned data_kind, std::initializer_list<IrRecord*> operands) {
  // A code outside the table gets no operand slots, and operands beyond the slot count are
  // dropped: three passed to a two-slot operation store the first two.
  const unsigned slots = code < kOperationCodes ? kOperations[code].operands : 0;
  auto* g = reinterpret_cast<GenRec*>(
      ir_new_record(run.ir, kKindLgh, static_cast<uint8_t>(data_kind), sizeof(GenRec) + slots * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  unsigned i = 0;
  for (IrRecord* r : operands)
    if (i < slots) g->operands()[i++] = r;
  op_append(run, g);
  return g;
}

void ctl_push(CcRun& run, const CtlEntry& entry) { run.low.ctl.push_back(entry); }
// The stack must not be empty here or in ctl_pop.
CtlEntry& ctl_top(CcRun& run) { return run.low.ctl.back(); }
void ctl_pop(CcRun& run) { run.low.ctl.pop_back(); }

}  // namespace cc
