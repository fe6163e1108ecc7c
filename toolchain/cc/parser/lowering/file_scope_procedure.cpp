// The nameless procedure that top-level asm statements live in: the code
// generator writes its blocks where the statements stood.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/recorder_hooks.h"

namespace cc {

namespace {

constexpr unsigned kOpEfu = 177;

}  // namespace

PudRec* file_scope_procedure(FrontRun& run) {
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
  make_operation(run.ir, first, kOpSid, 0);
  make_operation(run.ir, first, kOpEfu, 0);
  make_iod(run.ir, p, nullptr);
  r.file_scope = p;
  return p;
}

void file_scope_statement(FrontRun& run, TreeNode* stmt) {
  // Only asm statements stand outside functions; after an error nothing
  // is lowered, as for the functions.
  if (!stmt || stmt == run.trees.error || stmt->node_kind != stmt::kNodeAsmStmt) return;
  if (run.recorder) run.recorder->file_asm(run);
  if (!run.unit || run.diag.state().errors) return;
  PudRec* p = file_scope_procedure(run);
  // The lowering puts the statement's operations before the closing
  // operation of the procedure's last block.
  LowerState saved = std::move(run.low);
  run.low = LowerState{};
  run.low.proc = p;
  run.low.block = reinterpret_cast<OudRec*>(p->last_block);
  run.low.iod = reinterpret_cast<IodRec*>(p->iods);
  lower_statement(run, stmt);
  run.low = std::move(saved);
}

}  // namespace cc
