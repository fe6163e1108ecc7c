// The function being defined, as the statement builders see it: its
// labels, the loops and switches open around the statement being read,
// and whether `line` markers are wanted. The function's symbol is the
// scope state's `function`; the statement list and its reachability flag
// are the tree state's `stmts`.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace cc {

struct TreeNode;
struct TypeRec;
struct SymbolRec;
struct IdentRec;

// One loop or switch around the statement being read; the labels are made
// when a `break` or `continue` first needs them.
struct LoopEntry {
  TreeNode* node = nullptr;  // the loop or switch node, or the error node
  TreeNode* condition = nullptr;  // a while or for loop's condition value
  TreeNode* break_label = nullptr;
  TreeNode* continue_label = nullptr;
};

// A switch whose body is being read.
struct OpenSwitch {
  TreeNode* node = nullptr;
  TypeRec* promoted = nullptr;     // the controlling type after promotion
  TypeRec* controlling = nullptr;  // as written; nullptr when it was not integral
  TreeNode* default_node = nullptr;
  std::vector<TreeNode*> cases;  // in source order
  // The converted values registered so far (both words of the constant),
  // so that a duplicate is found without a scan of the cases.
  std::unordered_set<uint64_t> case_values;
};

struct FunctionContext {
  bool line_markers = false;  // a `line` node at the points the statement builders name
  // The labels in order of first mention, and the same found by name.
  std::vector<SymbolRec*> labels;
  std::unordered_map<const IdentRec*, SymbolRec*> label_index;
  std::vector<LoopEntry> loops;      // innermost last
  std::vector<OpenSwitch> switches;  // innermost last
  std::vector<TreeNode*> elses;      // the `else` node of each open if-else, innermost last
  TreeNode* for_init = nullptr;      // the first clause of the `for` whose head is being read
  // "statement not reached" was given since the point last became
  // unreachable: one warning for the whole stretch.
  bool unreached_reported = false;
  uint32_t statements = 0;     // statements begun in the body
  uint32_t errors_before = 0;  // the error count when the body began
};

}  // namespace cc
