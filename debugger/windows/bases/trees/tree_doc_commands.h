// What the watch and local documents answer alike for their tree: the
// queries of the window list and the variable trees' own commands.
#pragma once

#include <string>

#include "debugger/core/windows/window_kind.h"
#include "debugger/windows/bases/trees/var_tree.h"

// The query's answer; 0 for a query the trees do not answer.
int DebTreeDocQuery(VarTree& tree, DebWindowQuery& query);
// 1 when the command was the tree's.
int DebTreeDocCommand(VarTree& tree, int id);
bool DebTreeDocCommandEnabled(const VarTree& tree, int id);

// The item's expression in the memory window: shown there (35505), or a
// bookmark over its storage (35533). 0 when it has no memory address.
inline constexpr int kCmdMemoryJump = 35505, kCmdMemoryBookmark = 35533;
int DebTreeMemoryCommand(const std::string& expression, int id);
