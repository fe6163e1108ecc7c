// The cases of a switch as its statement node keeps them for the
// lowering: the case nodes chained in source order, their count and the
// default node, in the extra words the checks leave free.
#pragma once

#include <cstdint>
#include <vector>

#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

// Extra words of a `switch` node (0 and 1 the position, 2 the controlling
// type) and of a `case` node (2 the later-phase label).
inline constexpr unsigned kSwitchFirstCase = 3, kSwitchCaseCount = 4, kSwitchDefault = 5, kCaseNext = 3;

inline TreeNode* switch_first_case(const TreeNode* sw) { return reinterpret_cast<TreeNode*>(sw->extra()[kSwitchFirstCase]); }
inline uint32_t switch_case_count(const TreeNode* sw) { return static_cast<uint32_t>(sw->extra()[kSwitchCaseCount]); }
inline TreeNode* switch_default_case(const TreeNode* sw) { return reinterpret_cast<TreeNode*>(sw->extra()[kSwitchDefault]); }
inline TreeNode* case_next(const TreeNode* c) { return reinterpret_cast<TreeNode*>(c->extra()[kCaseNext]); }

// At the end of the switch's body: its cases and default recorded on it.
inline void switch_record_cases(TreeNode* sw, const std::vector<TreeNode*>& cases, TreeNode* default_node) {
  TreeNode* next = nullptr;
  for (size_t i = cases.size(); i-- > 0;) {
    cases[i]->extra()[kCaseNext] = reinterpret_cast<uintptr_t>(next);
    next = cases[i];
  }
  sw->extra()[kSwitchFirstCase] = reinterpret_cast<uintptr_t>(next);
  sw->extra()[kSwitchCaseCount] = cases.size();
  sw->extra()[kSwitchDefault] = reinterpret_cast<uintptr_t>(default_node);
}

}  // namespace cc
