// Conditions as compare-and-branch operations: `&&` and `||` by short
// circuit, each relation through the branch table, which picks the
// operation by the context the relation stands in. Every branch knows the
// block that follows it, so that control falling through reaches the
// label the condition's value asks for; where the table's operation
// branches the other way, a jump follows.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/conversion_switches.h"
#include "toolchain/cc/parser/conversions.h"
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/parser/tree_rewrites.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kNodeOrOr = 20, kNodeAndAnd = 21, kNodeEq = 22, kNodeGe = 27;
constexpr uint32_t kBadCondition = 1144191, kConditionTooDeep = 1144192;
// Far beyond what a source writes; the guard keeps a pathological
// nesting from exhausting the stack.
constexpr unsigned kMaxDepth = 20000;

// The operation codes of the table.
constexpr uint16_t kOpBlt = 160, kOpBle = 161, kOpBeq = 162, kOpBge = 163, kOpBgt = 164, kOpBne = 165;
constexpr uint16_t kOpLt = 56, kOpLe = 57, kOpEq = 58, kOpGe = 59, kOpGt = 60, kOpNe = 61;
constexpr uint16_t kOpBitTestEq = 77, kOpBitTestNe = 78, kOpMove = 8;

// What an operation does with the labels.
enum BranchMode : uint8_t { kBranchToTrue = 1, kBranchToFalse = 2, kValueIntoTemp = 3 };

struct BranchRow {
  uint8_t context;  // the node kind the relation stands under
  uint8_t mask;     // 1 first operand, 2 second
  BranchMode mode;
  uint16_t ops[6];  // for < <= > >= == !=
};

// clang-format off
constexpr BranchRow kBranchRows[] = {
    {kNodeOrOr, 1, kBranchToTrue, {kOpBlt, kOpBle, kOpBgt, kOpBge, kOpBeq, kOpBne}},
    {kNodeOrOr, 2, kBranchToFalse, {kOpBge, kOpBgt, kOpBle, kOpBlt, kOpBne, kOpBeq}},
    {kNodeAndAnd, 3, kBranchToFalse, {kOpBge, kOpBgt, kOpBle, kOpBlt, kOpBne, kOpBeq}},
    {kNodeCond, 3, kBranchToFalse, {kOpBge, kOpBgt, kOpBle, kOpBlt, kOpBne, kOpBeq}},
    {kNodeDeb, 3, kValueIntoTemp, {kOpLt, kOpLe, kOpGt, kOpGe, kOpEq, kOpNe}},
};
// clang-format on

// The table's column of a relation kind.
int relation_column(unsigned kind) {
  switch (kind) {
    case 24: return 0;  // <
    case 25: return 1;  // <=
    case 26: return 2;  // >
    case 27: return 3;  // >=
    case 22: return 4;  // ==
    default: return 5;  // !=
  }
}

bool is_relation(unsigned kind) { return kind >= kNodeEq && kind <= kNodeGe; }

// Where a relation stands: the kind of its parent, or `cond` for the
// controlling expression of a statement, and which operand it is.
struct Context {
  uint8_t kind;
  uint8_t mask;
};
constexpr Context kStatementContext{kNodeCond, 3};

const BranchRow& branch_row(Context c) {
  for (const BranchRow& row : kBranchRows)
    if (row.context == c.kind && (row.mask & c.mask)) return row;
  return kBranchRows[3];
}

bool opt_letter(const CcRun& run, char c) { return run.sw.optimisation[static_cast<size_t>(c - kFirstLetter)] != 0; }

TreeNode* left_of(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

IrRecord* as_operand(OudRec* b) { return b ? &b->h : nullptr; }

// The operands of `&&` and `||` are `cond` nodes over their conditions;
// one without effects before it is seen through.
TreeNode* bare(TreeNode* n) {
  while (n && n->node_kind == kNodeCond && (!n->second || n->second->node_kind == kNodeNop)) n = left_of(n);
  return n;
}

// An expression evaluated for its effects, with the statements its
// increments deferred.
void lower_effects(CcRun& run, TreeNode* e) {
  if (!e || e->node_kind == kNodeNop) return;
  lower(run, e, kLowerValue);
  while (!run.low.deferred.empty()) {
    std::vector<TreeNode*> pending;
    pending.swap(run.low.deferred);
    for (TreeNode* s : pending) lower(run, s, kLowerValue);
  }
}

// The conversions a bit-field's value survives: a signed field widened to
// a signed type, an unsigned field widened to any type.
TreeNode* tested_bit_field(TreeNode* n) {
  TreeNode* inner = n;
  while (inner && (inner->node_kind == kNodeTypeconv || inner->node_kind == kNodeZeroExtend ||
                   inner->node_kind == kNodeSignExtend))
    inner = left_of(inner);
  if (!inner || inner->node_kind != kNodeBitfield || !inner->type) return nullptr;
  const bool field_unsigned = inner->type->tflags & kTflagUnsigned;
  for (TreeNode* c = n; c != inner; c = left_of(c)) {
    const TypeRec* to = c->type;
    const TypeRec* from = left_of(c)->type;
    if (!to || !from || to->tclass != kTcIntegral || to->bits < from->bits) return nullptr;
    if (!field_unsigned && (to->tflags & kTflagUnsigned)) return nullptr;
  }
  return inner;
}

struct Brancher {
  CcRun& run;
  bool identities;

  IrRecord* relation(TreeNode* rel, Context ctx, OudRec* t, OudRec* f, OudRec* fall);
  IrRecord* condition(TreeNode* n, Context ctx, OudRec* t, OudRec* f, OudRec* fall, unsigned depth);
  void chain(TreeNode* n, OudRec* t, OudRec* f, OudRec* fall, unsigned depth);

  // Control reaching the end of a branch goes to want; nothing to do
  // when that block follows.
  void fall_to(OudRec* want, OudRec* fall) {
    if (want && want != fall) jump_to(run, want);
  }
};

IrRecord* Brancher::relation(TreeNode* rel, Context ctx, OudRec* t, OudRec* f, OudRec* fall) {
  if (rel->nflags & 0x01) ctx = Context{kNodeOrOr, 1};
  const BranchRow& row = branch_row(ctx);
  const uint16_t op = row.ops[relation_column(rel->node_kind)];
  TreeNode* a = left_of(rel);
  TreeNode* b = rel->second;
  OudRec* target = row.mode == kBranchToTrue ? t : f;
  OudRec* otherwise = row.mode == kBranchToTrue ? f : t;
  if (row.mode != kValueIntoTemp && (op == kOpBeq || op == kOpBne) && b && b->node_kind == kNodeIntConst && b->first) {
    if (TreeNode* field = tested_bit_field(a)) {
      IrRecord* ref = lower(run, field, kLowerTarget);
      CntRec* c = convert_const(run.ir, field->type->ir_kind, static_cast<const CntRec*>(b->first));
      if (ref && c) {
        emit(run, op == kOpBeq ? kOpBitTestEq : kOpBitTestNe, field->type->ir_kind, {as_operand(target), ref, &c->h});
        fall_to(otherwise, fall);
        return nullptr;
      }
    }
  }
  IrRecord* x = load_value(run, lower(run, a, kLowerValue));
  IrRecord* y = load_value(run, lower(run, b, kLowerValue));
  const unsigned kind = a && a->type ? a->type->ir_kind : 0;
  if (row.mode == kValueIntoTemp) {
    StdRec* temp = new_temp(run, rel->type ? rel->type->ir_kind : run.types.t_int->ir_kind);
    emit(run, op, kind, {&temp->h, x, y});
    return &temp->h;
  }
  emit(run, op, kind, {as_operand(target), x, y});
  fall_to(otherwise, fall);
  return nullptr;
}

// A run of one operator, `a && b && c` (the tree leans left), taken
// operand by operand: only a change of operator costs a level.
void Brancher::chain(TreeNode* n, OudRec* t, OudRec* f, OudRec* fall, unsigned depth) {
  const uint8_t op = n->node_kind;
  std::vector<TreeNode*> operands;
  TreeNode* spine = n;
  while (spine->node_kind == op) {
    operands.push_back(spine->second);
    TreeNode* left = bare(left_of(spine));
    if (identities && left) left = condition_identities(run, left);
    spine = left;
    if (!spine) ir_internal_error(run.ir, kBadCondition);
  }
  operands.push_back(spine);
  const size_t count = operands.size();
  for (size_t i = count; i-- > 1;) {
    OudRec* next = block_new(run);
    const Context ctx{op, static_cast<uint8_t>(i == count - 1 ? 1 : 2)};
    if (op == kNodeOrOr)
      // An operand short of the last one goes on to the next when false,
      // as the first operand of `||` does.
      condition(operands[i], Context{op, 1}, t, next, next, depth + 1);
    else
      condition(operands[i], ctx, next, f, next, depth + 1);
    block_start(run, next);
  }
  condition(operands[0], Context{op, 2}, t, f, fall, depth + 1);
}

IrRecord* Brancher::condition(TreeNode* n, Context ctx, OudRec* t, OudRec* f, OudRec* fall, unsigned depth) {
  if (depth > kMaxDepth) ir_internal_error(run.ir, kConditionTooDeep);
  if (!n) ir_internal_error(run.ir, kBadCondition);
  if (identities) n = condition_identities(run, n);
  const unsigned kind = n->node_kind;
  if (kind == kNodeIntConst) {
    if (!t && !f) return lower(run, n, kLowerValue);
    OudRec* to = const_is_zero(static_cast<const CntRec*>(n->first)) ? f : t;
    if (to) jump_to(run, to);
    return nullptr;
  }
  if (kind == kNodeNop) return nullptr;
  if (kind == kNodeCond) {
    // The condition in `first`, what the source evaluates before it in
    // `second`.
    lower_effects(run, n->second);
    return condition(left_of(n), ctx, t, f, fall, depth + 1);
  }
  if (kind == kNodeComma) {
    lower_effects(run, left_of(n));
    return condition(n->second, ctx, t, f, fall, depth + 1);
  }
  if (kind == kNodeOrOr || kind == kNodeAndAnd) {
    chain(n, t, f, fall, depth);
    return nullptr;
  }
  if (is_relation(kind)) return relation(n, ctx, t, f, fall);
  ir_internal_error(run.ir, kBadCondition);
}

}  // namespace

IrRecord* lower_condition(CcRun& run, TreeNode* condition, OudRec* t, OudRec* f) {
  if (!condition) return nullptr;
  Brancher b{run, opt_letter(run, 'G')};
  // The block that follows a statement's condition is the true part.
  return b.condition(condition, kStatementContext, t, f, t, 0);
}

IrRecord* condition_value(CcRun& run, TreeNode* node) {
  TreeNode* c = node && node->node_kind == kNodeDeb ? left_of(node) : node;
  while (c && c->node_kind == kNodeCond) {
    lower_effects(run, c->second);
    c = left_of(c);
  }
  if (!c) ir_internal_error(run.ir, kBadCondition);
  Brancher b{run, opt_letter(run, 'G')};
  if (b.identities) c = condition_identities(run, c);
  const Context ctx{kNodeDeb, 3};
  if (is_relation(c->node_kind)) return b.relation(c, ctx, nullptr, nullptr, nullptr);
  if (c->node_kind == kNodeIntConst) return lower(run, c, kLowerValue);
  const TypeRec* type = conv_sw::change_boolean(run) ? run.types.integer[kTyUChar] : run.types.t_int;
  const unsigned kind = type->ir_kind;
  StdRec* value = new_temp(run, kind);
  emit(run, kOpMove, kind, {&value->h, &one_const(run.ir, kind)->h});
  OudRec* when_true = block_new(run);
  OudRec* when_false = block_new(run);
  b.condition(c, ctx, when_true, when_false, when_false, 0);
  block_start(run, when_false);
  emit(run, kOpMove, kind, {&value->h, &zero_const(run.ir, kind)->h});
  block_start(run, when_true);
  return &value->h;
}

}  // namespace cc
