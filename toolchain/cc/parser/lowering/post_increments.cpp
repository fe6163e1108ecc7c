// `*p++` read through a copy of p taken before p advances (letters L and
// M), and `*p++ = v` as a store of a temporary holding v (letter M): the
// increment becomes an assignment of its own, so that the access needs no
// old value kept across it.
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/lowering/tree_rewrite_support.h"

namespace cc {

namespace {

using rewrite::kid;

// Walker descends an expression tree with the operands first, hands indirections to
// read_through_copy and, under letter M, assignments to store_through_temporary. Both rules
// overwrite the matched node in place as a sequence: a comma chain of assignments comes first and
// the temporary that holds the result second, so a parent's pointer to the node stays valid. The
// type checks and the stepped value, which can fail, come before that overwrite, so a rule that
// gives up leaves the node as it was.
constexpr uint8_t kNodeComma = 53;

bool is_post_step(const TreeNode* n) { return n && (n->node_kind == kNodePostInc || n->node_kind == kNodePostDec); }

// Kinds whose first operand names an object, not a plain value. Walker takes their second operand
// first and never offers an indirection at the top of the first to read_through_copy.
bool walks_target_first(unsigned kind) {
  return kind == kNodeAssign || kind == kNodePreInc || kind == kNodePreDec || kind == kNodePostInc ||
         kind == kNodePostDec || kind == kNodeLhs;
}

TreeNode* reg(FrontRun& run, TypeRec* type) { return node_make1(run.trees, kNodeReg, type, nullptr); }

TreeNode* assign(FrontRun& run, TreeNode* target, TreeNode* value) {
  return node_make(run.trees, kNodeAssign, target->type, target, value);
}

// from ± the increment's step, in from's type.
TreeNode* stepped(FrontRun& run, const TreeNode* increment, TreeNode* from) {
  const TreeNode* scale = increment->second;
  // A constant in the increment's second operand is the step, in its own type; without one the
  // step is the int 1.
  TreeNode* step = scale && scale->first ? constant_node(run, scale->type, static_cast<CntRec*>(scale->first))
                                         : int_constant_node(run, run.types.t_int, 1);
  const unsigned op = increment->node_kind == kNodePostInc ? kNodeAdd : kNodeSub;
  TreeNode* left = from;
  // A pointer skips the arithmetic conversions. For the rest only left and step are converted, and
  // the sum is still given from's type. A nullptr makes both callers give up.
  if (!rewrite::is_pointer(from->type)) {
    if (!usual_arithmetic_conversion(run, left, step, op)) return nullptr;
  }
  return node_make(run.trees, op, from->type, left, step);
}

// Rule 1: `*x++` with x a variable.
void read_through_copy(FrontRun& run, TreeNode* star) {
  TreeNode* increment = kid(star);
  if (!is_post_step(increment) || rewrite::is_struct_like(star->type) || !star->type) return;
  TreeNode* x = kid(increment);
  if (!x || x->node_kind != kNodeSymbol || !x->type) return;
  TreeNode* lhs = node_make1(run.trees, kNodeLhs, x->type, x);
  TreeNode* t1 = reg(run, x->type);
  TreeNode* t2 = reg(run, star->type);
  TreeNode* advance = stepped(run, increment, t1);
  if (!advance) return;
  TreeNode* read = node_copy(run.trees, star);
  // `*p++` becomes the sequence ((t2 = *(t1 = p), p = t1 + step), t2). The load comes before the
  // advance, and the advance starts from t1, so p is read just once.
  read->first = assign(run, t1, lhs);
  TreeNode* effects = node_make(run.trees, kNodeComma, x->type, assign(run, t2, read), assign(run, lhs, advance));
  star->node_kind = kNodeSequence;
  star->first = effects;
  star->second = t2;
}

// Rule 2: `*x++ = v` with x any lvalue.
void store_through_temporary(FrontRun& run, TreeNode* node) {
  if (node->node_kind != kNodeAssign || rewrite::is_struct_like(node->type) || !node->type) return;
  TreeNode* star = kid(node);
  if (!star || star->node_kind != kNodeUnaryStar || !is_post_step(kid(star))) return;
  TreeNode* increment = kid(star);
  TreeNode* x = kid(increment);
  TreeNode* v = node->second;
  if (!x || !x->type || !v || !v->type) return;
  TreeNode* lhs = node_make1(run.trees, kNodeLhs, x->type, x);
  TreeNode* advance = stepped(run, increment, lhs);
  if (!advance) return;
  TreeNode* tv = reg(run, v->type);
  TreeNode* through = node_copy(run.trees, star);
  through->first = lhs;
  // The copies of star and node are taken while node is still an assignment; made after the
  // overwrite below, the store would be a copy of the sequence. `*p++ = v` ends as (((tv = v, *p =
  // tv), p = p + step), tv).
  TreeNode* store = node_copy(run.trees, node);
  store->first = through;
  store->second = tv;
  TreeNode* first_two = node_make(run.trees, kNodeComma, store->type, assign(run, tv, v), store);
  TreeNode* effects = node_make(run.trees, kNodeComma, x->type, first_two, assign(run, lhs, advance));
  node->node_kind = kNodeSequence;
  node->first = effects;
  node->second = tv;
  // The value of the node is now tv, so its type has to follow tv, which was made with v's type.
  node->type = tv->type;
}

struct Walker {
  FrontRun& run;
  bool stores;  // letter M

  void walk(TreeNode* n, unsigned depth) {
    if (!n || depth > rewrite::kMaxDepth) return;
    if (walks_target_first(n->node_kind)) {
      walk(rewrite::operand(n, 1), depth + 1);
      TreeNode* target = rewrite::operand(n, 0);
      while (target && rewrite::is_conversion(target->node_kind)) target = kid(target);
      // Only the pointer under a target's star is walked. Walking the star itself would let
      // read_through_copy turn the place to be stored to into a loaded value, and
      // store_through_temporary would no longer find its pattern.
      if (target && target->node_kind == kNodeUnaryStar) walk(kid(target), depth + 1);
      if (stores) store_through_temporary(run, n);
      return;
    }
    walk(rewrite::operand(n, 0), depth + 1);
    walk(rewrite::operand(n, 1), depth + 1);
    // Running after the operands keeps nested stars apart: in `**p++` the inner star becomes a
    // sequence, so the outer one no longer sees a post-increment and stays.
    if (n->node_kind == kNodeUnaryStar) read_through_copy(run, n);
  }
};

}  // namespace

// rewrite_tree calls this when either letter is on, and only M is read here, so loads are
// rewritten under both letters and stores under M alone.
void rewrite_post_increments(FrontRun& run, TreeNode* node) {
  Walker w{run, rewrite::letter(run, 'M')};
  w.walk(node, 0);
}

}  // namespace cc
