// The call tree's commands: its context menus, which command each holds
// and when it is enabled. The flow chart and the report views of a
// function are asked of the frame.
#pragma once

#include <span>
#include <string_view>

#include "analyzer/cinspect/graph/call_tree.h"

namespace cinspect {

namespace tree_ids {
inline constexpr int kFlowChart = 33446;
inline constexpr int kNothing = 33461;
inline constexpr int kSummary = 33462;
inline constexpr int kCrossReference = 33464;
inline constexpr int kDetails = 33537;
inline constexpr int kExpandAll = 33559;
inline constexpr int kCollapseAll = 33560;
inline constexpr int kRecursionTarget = 33561;
inline constexpr int kDetailTarget = 33562;
inline constexpr int kFind = 33450;
inline constexpr int kFindPrevious = 33477;
inline constexpr int kFindNext = 33478;
inline constexpr int kGoToCaller = 33565;
inline constexpr int kArgumentCheck = 33566;
inline constexpr int kOpenSource = 33574;
inline constexpr int kToggleExternals = 33466;
inline constexpr int kToggleExternals2 = 33583;
inline constexpr int kSaveText = 33584;
inline constexpr int kPrint = 57607;
inline constexpr int kSeparator = 0;
}  // namespace tree_ids

struct TreeMenuEntry {
  int id;  // 0: a separator
  const char* text;
};
// On an item (sub-menu 11) and elsewhere (sub-menu 12).
std::span<const TreeMenuEntry> TreeItemMenu();
std::span<const TreeMenuEntry> TreeSpaceMenu();

// What the last right click chose.
struct TreeMenuTarget {
  const DbFunction* function = nullptr;
  const DbFunction* caller = nullptr;  // the item's parent in the tree
  size_t item = kNoItem;
  size_t recursionItem = kNoItem;
  size_t detailItem = kNoItem;
  bool onItem = false;
};
TreeMenuTarget MenuTargetOf(const CallTree& tree, size_t item);

struct TreeCommandState {
  bool enabled = true;
  bool checked = false;
};
TreeCommandState TreeCommandStateOf(int id, const CallTree& tree, const TreeMenuTarget& target,
                                    bool searchText, bool showExternals);

// Save as Text: the save dialog proposes "<project title>" in 3677's
// form ("calltree" without a project); a file that cannot be written is
// named with 3678.
void SaveTreeTextAs(const CallTree& tree, std::string_view projectTitle);

}  // namespace cinspect
