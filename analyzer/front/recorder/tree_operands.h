// The front end's expression trees as the recorder walks them: whether a
// pointer is a tree node, and a node's expression operands.
#pragma once

#include <cstring>

#include "toolchain/cc/parser/expressions/trees.h"

namespace ana {

inline bool is_tree(const void* p) { return p && static_cast<const cc::TreeNode*>(p)->rec_tag == cc::kTagTree; }

// Operand i (0 first, 1 second) of a node when it is an expression tree.
inline const cc::TreeNode* operand(const cc::TreeNode* n, int i) {
  if (n->node_kind >= cc::kTreeKindCount) return nullptr;
  const char* letters = cc::kTreeKinds[n->node_kind].operands;
  if (std::strlen(letters) <= static_cast<size_t>(i) || letters[i] != 'e') return nullptr;
  const void* o = i == 0 ? n->first : n->second;
  return is_tree(o) ? static_cast<const cc::TreeNode*>(o) : nullptr;
}

}  // namespace ana
