/*
 * Supplies the call tree's two context menus, works out what a right click hit, and decides which
 * commands are enabled or checked for it. MenuTargetOf first turns the clicked item into a target;
 * TreeCommandStateOf then judges a command from that target, the tree and the view's settings.
 * Saving as text runs apart from this: it asks for a path, writes the tree's lines and reports a
 * failed write.
 */
#include "analyzer/cinspect/graph/call_tree_commands.h"

#include <optional>
#include <string>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using namespace tree_ids;

// A separator has a null text, so check the id before reading the text.
constexpr TreeMenuEntry kItemMenu[] = {
    {kOpenSource, "&Open Source"},
    {kFlowChart, "&Flow Chart"},
    {kSeparator, nullptr},
    {kGoToCaller, "Go to &Caller..."},
    {kRecursionTarget, "Go to &Recursion Target"},
    {kDetailTarget, "Go to &Detail"},
    {kSeparator, nullptr},
    {kExpandAll, "&Expand All"},
    {kCollapseAll, "Co&llapse All"},
    {kSeparator, nullptr},
    {kFind, "F&ind..."},
    {kFindPrevious, "Find &Previous"},
    {kFindNext, "Find &Next"},
    {kSeparator, nullptr},
    {kSummary, "&Summary"},
    {kCrossReference, "Cross &Reference"},
    {kDetails, "Function De&tails..."},
    {kArgumentCheck, "&Argument Check..."},
    {kSeparator, nullptr},
    {kToggleExternals, "Show E&xternal Functions"},
    {kSaveText, "Sa&ve as Text..."},
    {kPrint, "&Print..."},
};
constexpr TreeMenuEntry kSpaceMenu[] = {
    {kExpandAll, "&Expand All"},
    {kCollapseAll, "Co&llapse All"},
    {kSeparator, nullptr},
    {kFind, "F&ind..."},
    {kFindPrevious, "Find &Previous"},
    {kFindNext, "Find &Next"},
    {kSeparator, nullptr},
    {kToggleExternals, "Show E&xternal Functions"},
    {kSaveText, "Sa&ve as Text..."},
    {kPrint, "&Print..."},
};

}  // namespace

// Both spans view constant arrays with static lifetime, so callers may keep them.
std::span<const TreeMenuEntry> TreeItemMenu() { return kItemMenu; }
std::span<const TreeMenuEntry> TreeSpaceMenu() { return kSpaceMenu; }

// An item the tree has no node for gives the default target: no function, kNoItem throughout and
// onItem false, which disables the function commands below. An item without a parent keeps a null
// caller, so the argument check is off for it.
TreeMenuTarget MenuTargetOf(const CallTree& tree, size_t item) {
  TreeMenuTarget t;
  const CallTreeNode* n = tree.node(item);
  if (!n) return t;
  t.function = n->function;
  if (n->parent) t.caller = n->parent->function;
  t.item = item;
  t.onItem = true;
  if (n->recursionOf) t.recursionItem = tree.ItemOf(n->recursionOf);
  if (n->detailOf) t.detailItem = tree.ItemOf(n->detailOf);
  return t;
}

// An id with no case here, such as kExpandAll or kFind, stays enabled and unchecked.
TreeCommandState TreeCommandStateOf(int id, const CallTree& tree, const TreeMenuTarget& target, bool searchText,
                                    bool showExternals) {
  TreeCommandState s;
  const bool defined = target.function && target.function->defined();
  switch (id) {
    case kFlowChart: s.enabled = defined; break;
    case kSummary:
    case kCrossReference: s.enabled = defined; break;
    // The arguments of the call from the item's caller.
    case kArgumentCheck: s.enabled = defined && target.caller && target.caller->defined(); break;
    case kNothing: s.enabled = false; break;
    case kDetails: s.enabled = defined; break;
    case kOpenSource: s.enabled = defined; break;
    // Looks at the function's own caller list, not at the tree parent, so an item at the top of
    // the tree can still offer this command.
    case kGoToCaller: s.enabled = target.function && !target.function->callers.empty(); break;
    case kRecursionTarget: s.enabled = target.recursionItem != kNoItem; break;
    case kDetailTarget: s.enabled = target.detailItem != kNoItem; break;
    case kFindPrevious:
    case kFindNext: s.enabled = searchText; break;
    case kToggleExternals:
    case kToggleExternals2: s.checked = showExternals; break;
    case kSaveText:
    case kPrint: s.enabled = tree.itemCount() > 0; break;
    default: break;
  }
  return s;
}

namespace {

// Replaces the first %s; a text without one comes back unchanged.
std::string with_insert(int id, std::string_view insert) {
  std::string t(ui::text(id));
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, insert);
  return t;
}

}  // namespace

void SaveTreeTextAs(const CallTree& tree, std::string_view projectTitle) {
  ui::FileRequest r;
  r.save = true;
  r.title = ui::text(3676);
  r.filter = ui::text(3255);
  r.default_ext = "txt";
  r.initial = with_insert(3677, projectTitle.empty() ? std::string_view("calltree") : projectTitle);
  r.overwrite_prompt = true;
  const std::optional<std::string> path = ui::runner().file_dialog(r);
  // A cancelled dialog and an empty path both end without a message.
  if (!path || path->empty()) return;
  if (!SaveTreeText(tree.TextLines(ui::text(3645)), *path)) ui::message_box(with_insert(3678, *path), ui::Icon::kWarning);
}

}  // namespace cinspect
