// The function being defined, as the statement builders see it: its
// labels, the loops and switches open around the statement being read,
// and whether `line` markers are wanted. The function's symbol is the
// scope state's `function`; the statement list and its reachability flag
// are the tree state's `stmts`.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace cc {

struct TreeNode;
struct TypeRec;
struct SymbolRec;
struct CntRec;

// One loop or switch around the statement being read; the labels are made
// when a `break` or `continue` first needs them.
struct LoopEntry {
  TreeNode* node = nullptr;  // the loop or switch node, or the error node
  TreeNode* break_label = nullptr;
  TreeNode* continue_label = nullptr;
};

// A switch whose body is being read.
struct OpenSwitch {
  TreeNode* node = nullptr;
  TypeRec* promoted = nullptr;     // the controlling type after promotion
  TypeRec* controlling = nullptr;  // as written; nullptr when it was not integral
  TreeNode* default_node = nullptr;
  std::vector<TreeNode*> cases;                  // in source order
  std::unordered_set<const CntRec*> case_values;  // converted values, for the duplicate check
  bool has_break = false;
};

struct FunctionContext {
  bool line_markers = false;  // a `line` node at the points the statement builders name
  std::vector<SymbolRec*> labels;  // in order of first mention
  std::vector<LoopEntry> loops;    // innermost last
  std::vector<OpenSwitch> switches;  // innermost last
};

}  // namespace cc
