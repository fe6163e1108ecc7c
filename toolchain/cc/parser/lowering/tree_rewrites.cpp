// The statement-level rewritings: `if (c) return 1; else return 0;` as
// `return c;`, the removal of double negations, and the driver that runs
// the rewritings of a statement in their order, with the identities of
// letter G last, as the lowering of each expression would apply them.
#include "toolchain/cc/parser/lowering/tree_rewrites.h"

#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/analysis/output_rewrite.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/lowering/tree_rewrite_support.h"

namespace cc {

namespace {

using rewrite::kid;

constexpr uint8_t kNodeUnaryMinus = 46, kNodeComplement = 47;

// The integer value of a `return` of a constant, or -1 for any other
// statement.
int64_t returned_constant(const TreeNode* s) {
  if (!s || s->node_kind != kNodeReturn) return -1;
  const TreeNode* v = kid(s);
  if (!rewrite::is_int_const(v)) return -1;
  const int64_t x = const_int_value(static_cast<const CntRec*>(v->first));
  return x == 0 || x == 1 ? x : -1;
}

void make_nop(TreeNode* s) {
  s->node_kind = kNodeNop;
  s->type = nullptr;
  s->first = nullptr;
  s->second = nullptr;
}

void double_negation(TreeNode* parent, unsigned slot, TreeNode* node, unsigned depth) {
  if (depth > rewrite::kMaxDepth) return;
  for (unsigned p = 0; p < 2; ++p)
    if (TreeNode* child = rewrite::operand(node, p)) double_negation(node, p, child, depth + 1);
  if (!parent || (node->node_kind != kNodeComplement && node->node_kind != kNodeUnaryMinus)) return;
  TreeNode* inner = kid(node);
  if (inner && inner->node_kind == node->node_kind && kid(inner)) rewrite::set_operand(parent, slot, kid(inner));
}

// The identities of letter G on every node below the statement, the
// operands first, so that `x * 0` in a value or `i != i` in a condition is
// decided before it is lowered.
void identities(FrontRun& run, TreeNode* parent, unsigned slot, TreeNode* node, unsigned depth) {
  if (depth > rewrite::kMaxDepth) return;
  for (unsigned p = 0; p < 2; ++p)
    if (TreeNode* child = rewrite::operand(node, p)) identities(run, node, p, child, depth + 1);
  if (!parent) return;
  TreeNode* r = condition_identities(run, node);
  if (r != node) rewrite::set_operand(parent, slot, r);
}

}  // namespace

TreeNode* next_real_stmt(TreeNode* s) {
  while (s && kTreeKinds[s->node_kind].cls == kClassMarker) s = s->next;
  return s;
}

TreeNode* fold_if_return(FrontRun& run, TreeNode* s) {
  if (!s || s->node_kind != stmt::kNodeIf) return s;
  TreeNode* cond = kid(s);
  TreeNode* first = next_real_stmt(s->next);
  TreeNode* otherwise = first ? next_real_stmt(first->next) : nullptr;
  TreeNode* second = otherwise ? next_real_stmt(otherwise->next) : nullptr;
  TreeNode* end = second ? next_real_stmt(second->next) : nullptr;
  if (!cond || cond->node_kind != kNodeCond || !kid(cond) || !otherwise || otherwise->node_kind != stmt::kNodeElse ||
      !end || end->node_kind != stmt::kNodeEnd)
    return s;
  const int64_t a = returned_constant(first), b = returned_constant(second);
  if (a < 0 || b < 0 || a == b) return s;
  TreeNode* truth = node_copy(run.trees, cond);
  if (a == 0) truth->first = negate_condition(run, kid(cond));
  if (truth->first == run.trees.error) return s;
  TreeNode* value = node_make1(run.trees, kNodeDeb, ops::boolean_value_type(run), truth);
  TypeRec* type = first->type ? first->type : value->type;
  value = convert_to(run, kNodeTypeconv, type, value);
  if (value == run.trees.error) return s;
  TreeNode* r = node_make1(run.trees, kNodeReturn, type, value);
  stmt_set_position(r, stmt_file(s), stmt_line(s));
  // The `end` closing the `if` goes with the rest: the statement is no
  // `if` any more.
  for (TreeNode* n = s->next; n != end->next; n = n->next) make_nop(n);
  r->next = s->next;
  return r;
}

void remove_double_negation(FrontRun&, TreeNode* parent, TreeNode* node) {
  if (!node) return;
  unsigned slot = 0;
  if (parent && rewrite::operand(parent, 1) == node) slot = 1;
  double_negation(parent, slot, node, 0);
}

namespace {

void rewrite_tree(FrontRun& run, TreeNode* root) {
  if (!root) return;
  if (rewrite::letter(run, 'B')) regroup_address_sums(run, nullptr, root);
  if (rewrite::letter(run, 'L') || rewrite::letter(run, 'M')) rewrite_post_increments(run, root);
  if (rewrite::letter(run, 'H')) remove_double_negation(run, nullptr, root);
  if (rewrite::letter(run, 'G')) identities(run, nullptr, 0, root, 0);
}

}  // namespace

TreeNode* rewrite_statement(FrontRun& run, TreeNode* s) {
  if (!s) return s;
  if (rewrite::letter(run, 'C')) s = fold_if_return(run, s);
  rewrite_tree(run, s);
  // A loop keeps its first clause and its condition in the loop record;
  // the step is rewritten with the continue label that carries it.
  const uint8_t kind = s->node_kind;
  if ((kind == kNodeWhile || kind == kNodeFor || kind == kNodeDoWhile) && s->first) {
    TreeNode* record = kid(s);
    rewrite_tree(run, kid(record));
    rewrite_tree(run, static_cast<TreeNode*>(record->third()));
  }
  if (rewrite::letter(run, 'f')) rewrite_output_statement(run, s);
  return s;
}

}  // namespace cc
