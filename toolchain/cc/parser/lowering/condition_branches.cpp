// Conditions as compare-and-branch operations: `&&` and `||` by short
// circuit, each relation through the branch table, which picks the
// operation by the context the relation stands in. Every branch knows the
// block that follows it, so that control falling through reaches the
// label the condition's value asks for; where the table's operation
// branches the other way, a jump follows.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint32_t kBadCondition = 1144191;

// The operation codes of the table.
constexpr uint16_t kOpBlt = 160, kOpBle = 161, kOpBeq = 162, kOpBge = 163, kOpBgt = 164, kOpBne = 165;
constexpr uint16_t kOpLt = 56, kOpLe = 57, kOpEq = 58, kOpGe = 59, kOpGt = 60, kOpNe = 61;
constexpr uint16_t kOpBitTestEq = 77, kOpBitTestNe = 78;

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

bool opt_letter(const FrontRun& run, char c) { return run.sw.optimisation[static_cast<size_t>(c - kFirstLetter)] != 0; }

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
void lower_effects(FrontRun& run, TreeNode* e) {
  if (!e || e->node_kind == kNodeNop) return;
  lower(run, e, kLowerValue);
  lower_deferred(run);
}

// The conversions a bit-field's value survives: a signed field widened to
// a signed type, an unsigned field widened to any type; with
// any_integer every conversion between integer types.
TreeNode* tested_bit_field(TreeNode* n, bool any_integer) {
  TreeNode* inner = n;
  while (inner && (inner->node_kind == kNodeTypeconv || inner->node_kind == kNodeZeroExtend ||
                   inner->node_kind == kNodeSignExtend || (any_integer && inner->node_kind == kNodeTruncate)))
    inner = left_of(inner);
  if (!inner || inner->node_kind != kNodeBitfield || !inner->type) return nullptr;
  // The field's signedness is its member's, after the rule for plain
  // fields; the node keeps the declared type.
  const auto* member = reinterpret_cast<const SymbolRec*>(inner->second);
  const TypeRec* field =
      member && member->rec_tag == kTagSymbol && member->bf_type ? member->bf_type : inner->type;
  const bool field_unsigned = field->tflags & kTflagUnsigned;
  for (TreeNode* c = n; c != inner; c = left_of(c)) {
    const TypeRec* to = c->type;
    const TypeRec* from = left_of(c)->type;
    if (!to || !from || to->tclass != kTcIntegral) return nullptr;
    if (any_integer) {
      if (from->tclass != kTcIntegral) return nullptr;
      continue;
    }
    if (to->bits < from->bits) return nullptr;
    if (!field_unsigned && (to->tflags & kTflagUnsigned)) return nullptr;
  }
  return inner;
}

// One step of a condition's lowering: a condition to branch on, or a
// block to start.
struct Step {
  TreeNode* node;  // none: start `place`
  Context ctx;
  OudRec* t;
  OudRec* f;
  OudRec* fall;  // the block that follows the branches
  OudRec* place;
};

// The lowering works through a stack of steps rather than recursion, so
// that a condition nested as deep as the parser lets it costs no stack.
struct Brancher {
  FrontRun& run;
  bool identities;
  std::vector<Step> steps;

  IrRecord* relation(TreeNode* rel, Context ctx, OudRec* t, OudRec* f, OudRec* fall);
  void chain(TreeNode* n, OudRec* t, OudRec* f, OudRec* fall);
  void step(const Step& s);
  void run_steps(TreeNode* n, Context ctx, OudRec* t, OudRec* f, OudRec* fall) {
    steps.push_back(Step{n, ctx, t, f, fall, nullptr});
    while (!steps.empty()) {
      const Step s = steps.back();
      steps.pop_back();
      if (s.node)
        step(s);
      else
        block_start(run, s.place);
    }
  }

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
    if (TreeNode* field = tested_bit_field(a, run.profile.bit_field_tests_any_integer)) {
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
// operand by operand. The steps go on the stack last first: each operand
// but the last is followed by the block it falls into.
void Brancher::chain(TreeNode* n, OudRec* t, OudRec* f, OudRec* fall) {
  const uint8_t op = n->node_kind;
  steps.push_back(Step{n->second, Context{op, 2}, t, f, fall, nullptr});
  TreeNode* spine = n;
  for (;;) {
    TreeNode* left = bare(left_of(spine));
    if (!left) ir_internal_error(run.ir, kBadCondition);
    if (identities) left = condition_identities(run, left);
    OudRec* next = block_new(run);
    steps.push_back(Step{nullptr, Context{}, nullptr, nullptr, nullptr, next});
    const bool first = left->node_kind != op;
    TreeNode* operand = first ? left : left->second;
    // An operand of `||` short of the last one goes on to the next when
    // false, as the first operand does.
    const Context ctx{op, static_cast<uint8_t>(first || op == kNodeOrOr ? 1 : 2)};
    if (op == kNodeOrOr)
      steps.push_back(Step{operand, ctx, t, next, next, nullptr});
    else
      steps.push_back(Step{operand, ctx, next, f, next, nullptr});
    if (first) return;
    spine = left;
  }
}

void Brancher::step(const Step& s) {
  TreeNode* n = s.node;
  if (identities) n = condition_identities(run, n);
  const unsigned kind = n->node_kind;
  if (kind == kNodeIntConst) {
    OudRec* to = const_is_zero(static_cast<const CntRec*>(n->first)) ? s.f : s.t;
    if (to) jump_to(run, to);
    return;
  }
  if (kind == kNodeNop) return;
  if (kind == kNodeCond || kind == kNodeComma) {
    // A `cond` holds its condition in `first` and what the source
    // evaluates before it in `second`; a `,` the other way round.
    TreeNode* before = kind == kNodeCond ? n->second : left_of(n);
    TreeNode* condition = kind == kNodeCond ? left_of(n) : n->second;
    if (!condition) ir_internal_error(run.ir, kBadCondition);
    lower_effects(run, before);
    steps.push_back(Step{condition, s.ctx, s.t, s.f, s.fall, nullptr});
    return;
  }
  if (kind == kNodeOrOr || kind == kNodeAndAnd) {
    chain(n, s.t, s.f, s.fall);
    return;
  }
  if (is_relation(kind)) {
    relation(n, s.ctx, s.t, s.f, s.fall);
    return;
  }
  ir_internal_error(run.ir, kBadCondition);
}

}  // namespace

IrRecord* lower_condition(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f) {
  if (!condition) return nullptr;
  Brancher b{run, opt_letter(run, 'G'), {}};
  if (!t && !f) {
    // Without labels a constant is its own result.
    TreeNode* c = bare(condition);
    if (c && b.identities) c = condition_identities(run, c);
    if (c && c->node_kind == kNodeIntConst) return lower(run, c, kLowerValue);
  }
  // The block that follows a statement's condition is the true part.
  b.run_steps(condition, kStatementContext, t, f, t);
  return nullptr;
}

void lower_condition_back(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f) {
  if (!condition) return;
  Brancher b{run, opt_letter(run, 'G'), {}};
  // Read as the operand of an `||`: a relation branches to t when it
  // holds, and f is the block that follows.
  b.run_steps(condition, Context{kNodeOrOr, 1}, t, f, f);
}

IrRecord* condition_value(FrontRun& run, TreeNode* node) {
  TreeNode* c = node && node->node_kind == kNodeDeb ? left_of(node) : node;
  while (c && c->node_kind == kNodeCond) {
    lower_effects(run, c->second);
    c = left_of(c);
  }
  if (!c) ir_internal_error(run.ir, kBadCondition);
  Brancher b{run, opt_letter(run, 'G'), {}};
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
  b.run_steps(c, ctx, when_true, when_false, when_false);
  block_start(run, when_false);
  emit(run, kOpMove, kind, {&value->h, &zero_const(run.ir, kind)->h});
  block_start(run, when_true);
  return &value->h;
}

}  // namespace cc
