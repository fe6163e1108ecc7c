// The loop-nest records of a procedure, built beside its blocks while its
// statements are lowered: one root, one record per loop nested as the
// loops are, and for a counting loop its variable, bound and step.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Builds a tree of loop records with run.low.iod as the cursor on the innermost open loop. The
// root is made at the start of the procedure, opening a loop adds a child and moves the cursor to
// it, and closing moves back to the parent, so the two calls must pair. Without a cursor, opening,
// closing and flagging do nothing. loop_nest_pattern then fills a record from the loop's condition
// and increment.
constexpr uint8_t kNodePreInc = 38, kNodePostDec = 41, kNodeFloatConstant = 75, kNodeTypeconvKind = 129, kNodeSignedExtend = 132;

bool is_relation(const TreeNode* n) { return n->node_kind >= kNodeEq && n->node_kind <= kNodeGe; }
bool is_constant(const TreeNode* n) {
  return n && (n->node_kind == kNodeIntConst || n->node_kind == kNodeFloatConstant);
}

const TreeNode* stripped(const TreeNode* n) {
  // Peels nested conversions, so that in `(long)i < 10` the variable i is still found.
  while (n && n->node_kind >= kNodeTypeconvKind && n->node_kind <= kNodeSignedExtend)
    n = static_cast<const TreeNode*>(n->first);
  return n;
}

IrRecord* variable_of(FrontRun& run, const TreeNode* symbol) {
  return symbol_operand(run, static_cast<SymbolRec*>(symbol->first));
}

}  // namespace

void loop_nest_begin_procedure(FrontRun& run, PudRec* proc) {
  IodRec* root = make_iod(run.ir, proc, nullptr);
  root->loop_kind = 0;
  // The root takes the current block, so run.low.block must be set before this call.
  root->loopinit = run.low.block;
  run.low.iod = root;
}

IodRec* loop_nest_open(FrontRun& run, uint8_t loop_kind) {
  LowerState& low = run.low;
  // The null returned here is accepted by loop_nest_pattern.
  if (!low.iod || !low.proc) return nullptr;
  IodRec* d = make_iod(run.ir, low.proc, low.iod);
  d->loop_kind = loop_kind;
  low.iod = d;
  return d;
}

void loop_nest_close(FrontRun& run) {
  if (run.low.iod) run.low.iod = run.low.iod->parent;
}

void loop_nest_clear(FrontRun& run) { run.low.iod = nullptr; }

uint8_t loop_kind_of(unsigned statement_kind) {
  switch (statement_kind) {
    case kNodeWhile: return 1;
    case kNodeFor: return 3;
    case stmt::kNodeDo: return 2;
    // 0 is also the root's kind, so it never stands for a real loop.
    default: return 0;
  }
}

void loop_nest_flag(FrontRun& run, uint8_t flag) {
  if (run.low.iod) run.low.iod->flags |= flag;
}

void loop_nest_pattern(FrontRun& run, IodRec* record, TreeNode* condition, TreeNode* increment) {
  if (!record || !condition || condition == run.trees.error || increment == run.trees.error) return;
  const TreeNode* c = unwrapped_condition(condition);
  IrRecord* x = nullptr;
  IrRecord* y = nullptr;
  IrRecord* bound = nullptr;
  if (c && is_relation(c)) {
    const TreeNode* l = stripped(static_cast<const TreeNode*>(c->first));
    const TreeNode* r = stripped(c->second);
    if (l && l->node_kind == kNodeSymbol) {
      x = variable_of(run, l);
      // With variables on both sides either may be the counter: `n > i` gives x = n and y = i, and
      // an increment `i++` picks i. No bound is recorded then.
      if (r && r->node_kind == kNodeSymbol)
        y = variable_of(run, r);
      else if (is_constant(r))
        bound = static_cast<IrRecord*>(r->first);
    } else if (r && r->node_kind == kNodeSymbol) {
      // The mirrored form: `10 > i` gives x = i and bound 10, as `i < 10` does.
      x = variable_of(run, r);
      if (is_constant(l)) bound = static_cast<IrRecord*>(l->first);
    }
  }
  if (!increment) {
    record->var = x ? x : y;
    record->bound = bound;
    return;
  }
  if (increment->node_kind >= kNodePreInc && increment->node_kind <= kNodePostDec) {
    const auto* operand = static_cast<const TreeNode*>(increment->first);
    if (!operand || operand->node_kind != kNodeSymbol || !x) return;
    IrRecord* v = variable_of(run, operand);
    // A stepped variable that the condition does not test, as in `i < 10; j++`, leaves the record
    // without variable, bound and step.
    if (!v || (v != x && v != y)) return;
    record->var = v;
    record->bound = bound;
    if (const TreeNode* step = increment->second) record->inc = static_cast<IrRecord*>(step->first);
    return;
  }
  // Other increments, such as `i += 2`, are not looked into: the condition's variable and bound
  // are kept and inc is not set.
  record->var = x;
  record->bound = bound;
}

}  // namespace cc
