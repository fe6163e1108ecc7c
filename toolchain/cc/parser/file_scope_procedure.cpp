// The nameless procedure that top-level asm statements live in: the code
// generator writes its blocks where the statements stood.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr unsigned kOpEfu = 177;

}  // namespace

PudRec* file_scope_procedure(CcRun& run) {
  IrRecordState& r = run.records;
  // Statements in a row share one procedure; a function defined between
  // them starts a new one, so that the order of the output stays.
  if (r.file_scope && run.unit->last_procedure == r.file_scope) return r.file_scope;
  PudRec* p = make_procedure(run.ir, run.unit, nullptr, nullptr, 3);
  p->unit = run.unit;
  p->opt = run.unit->opt;
  p->sclass = 3;
  p->fe_flags = kProcFileScope | kProcCompilerMade;
  p->result_type = &ir_type(run, run.types.t_int, kPolicyScalar)->h;
  OudRec* first = make_block(run.ir, p);
  first->flags_a |= kBlockEntry;
  make_operation(run.ir, first, kOpSid, 0);
  make_operation(run.ir, first, kOpEfu, 0);
  make_iod(run.ir, p, nullptr);
  r.file_scope = p;
  return p;
}

void file_scope_statement(CcRun& run, TreeNode* stmt) {
  if (!stmt || stmt == run.trees.error) return;
  PudRec* p = file_scope_procedure(run);
  auto* block = reinterpret_cast<OudRec*>(p->last_block);
  // The statement goes in before the block's closing operation.
  IrRecord* efu = block->last_op;
  if (efu && efu->code == kOpEfu) {
    block->last_op = reinterpret_cast<GenRec*>(efu)->prev;
    if (block->last_op)
      block->last_op->link = nullptr;
    else
      block->first_op = nullptr;
  } else {
    efu = nullptr;
  }
  LowerState saved = std::move(run.low);
  run.low = LowerState{};
  run.low.proc = p;
  run.low.block = block;
  lower_statement(run, stmt);
  OudRec* last = run.low.block ? run.low.block : block;
  run.low = std::move(saved);
  if (efu) {
    auto* g = reinterpret_cast<GenRec*>(efu);
    g->prev = last->last_op;
    efu->link = nullptr;
    if (last->last_op)
      last->last_op->link = efu;
    else
      last->first_op = efu;
    last->last_op = efu;
  }
}

}  // namespace cc
