// What the tree rewritings share: their letters, the operand layout of a
// node kind and the depth their walks go to.
#pragma once

#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc::rewrite {

// The walks stop descending below this depth: every rewriting is an
// improvement only, so a tree nested deeper is left as it is there.
inline constexpr unsigned kMaxDepth = 2000;

inline bool letter(const FrontRun& run, char c) { return run.sw.optimisation[static_cast<size_t>(c - kFirstLetter)] != 0; }

inline TreeNode* kid(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

// Whether operand p (0 first, 1 second) of the node is an expression.
inline bool has_expression_operand(const TreeNode* n, unsigned p) {
  const char* letters = kTreeKinds[n->node_kind].operands;
  for (unsigned i = 0; i < p; ++i)
    if (!letters[i]) return false;
  return letters[p] == 'e';
}

inline TreeNode* operand(const TreeNode* n, unsigned p) {
  if (!has_expression_operand(n, p)) return nullptr;
  return p == 0 ? kid(n) : n->second;
}

inline void set_operand(TreeNode* n, unsigned p, TreeNode* value) {
  if (p == 0)
    n->first = value;
  else
    n->second = value;
}

inline bool is_conversion(unsigned kind) {
  return kind == kNodeTypeconv || kind == kNodeTruncate || kind == kNodeZeroExtend || kind == kNodeSignExtend;
}

inline bool is_struct_like(const TypeRec* t) { return t && (t->kind == kTyStruct || t->kind == kTyUnion || t->kind == kTyClass); }
inline bool is_pointer(const TypeRec* t) { return t && t->tclass == kTcPointer; }
inline bool is_int_const(const TreeNode* n) { return n && n->node_kind == kNodeIntConst && n->first; }

}  // namespace cc::rewrite
