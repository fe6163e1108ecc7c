// Address sums under an indirection regrouped so that the pointer is
// added once to the sum of the offsets: `*(p + i + j)` reads through
// p + (i + j), and the offsets add in `int` where the checks had widened
// them to `unsigned int`.
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/lowering/tree_rewrite_support.h"

namespace cc {

namespace {

using rewrite::kid;
using rewrite::is_pointer;

constexpr uint8_t kNodeEvalright = 127;

bool is_int_kind(const TypeRec* t) { return t && (t->kind == kTyInt || t->kind == kTySInt); }
bool is_int_or_long(const TypeRec* t) { return is_int_kind(t) || (t && (t->kind == kTyLong || t->kind == kTySLong)); }

// `(unsigned int)e` of an `int` expression e.
bool is_widened_int(const TreeNode* n) {
  return n && n->node_kind == kNodeTypeconv && n->type && n->type->kind == kTyUInt && kid(n) && is_int_kind(kid(n)->type);
}

TreeNode* conversion(FrontRun& run, TypeRec* type, TreeNode* operand) {
  return node_make1(run.trees, kNodeTypeconv, type, operand);
}

// Step 1: a chain of at least two sums over a pointer P becomes
// P + (offsets), the lowest sum an `evalright` of the first offset.
TreeNode* regroup_pointer_chain(FrontRun& run, TreeNode* n) {
  if (n->node_kind != kNodeAdd) return n;
  TreeNode* m = n;
  while (kid(m) && kid(m)->node_kind == kNodeAdd) {
    m = kid(m);
  }
  for (TreeNode* c = n; c != m; c = kid(c))
    if (c->node_kind == kNodeEvalright) return n;
  TreeNode* p = kid(m);
  if (m == n || !p || p->node_kind == kNodeEvalright || !is_pointer(p->type) || !is_pointer(n->type)) return n;
  m->node_kind = kNodeEvalright;
  m->first = nullptr;
  bool all_int = true;
  for (TreeNode* c = n;; c = kid(c)) {
    if (!c->second || !(is_int_or_long(c->second->type) || is_widened_int(c->second))) all_int = false;
    if (c == m) break;
  }
  TreeNode* chain = n;
  if (all_int) {
    for (TreeNode* c = n;; c = kid(c)) {
      if (is_widened_int(c->second)) {
        c->second = kid(c->second);
        c->type = c->second->type;
      }
      if (c == m) break;
    }
    chain = conversion(run, p->type, n);
  }
  TreeNode* r = node_make(run.trees, kNodeAdd, n->type, p, chain);
  r->nflags |= n->nflags & (kFlagS | kFlagU);
  r->aux = n->aux;
  return r;
}

// Step 2: P + S with S a sum of `(unsigned int)` of `int` offsets: the
// offsets added in `int`, the sum converted once.
TreeNode* regroup_unsigned_offsets(FrontRun& run, TreeNode* r) {
  if (r->node_kind != kNodeAdd || !is_pointer(r->type) || !kid(r) || !is_pointer(kid(r)->type)) return r;
  TreeNode* s = r->second;
  if (!s || s->node_kind != kNodeAdd) return r;
  TreeNode* lowest = s;
  for (; lowest->node_kind == kNodeAdd; lowest = kid(lowest)) {
    if (!is_widened_int(lowest->second) || !kid(lowest)) return r;
  }
  if (!is_widened_int(lowest)) return r;
  TypeRec* former = s->type;
  TreeNode* c = s;
  for (; c->node_kind == kNodeAdd; c = kid(c)) {
    c->second = kid(c->second);
    c->type = c->second->type;
    if (kid(c)->node_kind != kNodeAdd) {
      c->first = kid(kid(c));
      break;
    }
  }
  r->second = conversion(run, former, s);
  return r;
}

void regroup(FrontRun& run, TreeNode* parent, TreeNode* node, unsigned depth) {
  if (depth > rewrite::kMaxDepth) return;
  for (unsigned p = 0; p < 2; ++p)
    if (TreeNode* child = rewrite::operand(node, p)) regroup(run, node, child, depth + 1);
  if (!parent || parent->node_kind != kNodeUnaryStar || kid(parent) != node || !parent->type) return;
  TreeNode* r = regroup_address_sum(run, node);
  if (r == node) return;
  r->type = type_pointer_to(run.types, parent->type, node->type ? node->type->quals : 0);
  parent->first = r;
}

}  // namespace

TreeNode* regroup_address_sum(FrontRun& run, TreeNode* n) {
  if (!n) return n;
  return regroup_unsigned_offsets(run, regroup_pointer_chain(run, n));
}

void regroup_address_sums(FrontRun& run, TreeNode* parent, TreeNode* node) {
  if (node) regroup(run, parent, node, 0);
}

}  // namespace cc
