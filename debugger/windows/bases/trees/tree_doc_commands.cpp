/*
 * Answers the window list's queries and runs the tree commands for a VarTree, turning each outcome
 * into an integer, where 0 means no or not handled. Most cases go straight to the tree. The two
 * memory commands take a longer path: the single selected item's expression is built, storage_of
 * resolves it to an address and size, and the result goes to the memory window or the add-bookmark
 * dialog. Nothing is kept between calls.
 */
#include "debugger/windows/bases/trees/tree_doc_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/services/window_output.h"

namespace {

constexpr int32_t kQuerySingle = 11, kQueryMultiMode = 35;

// Where the expression's storage starts and its size (0 when the table
// gives none); nothing for a value without a memory address.
struct ItemStorage {
  uint32_t start = 0, size = 0;
};
// The evaluator is tried first because it can also give a size. Text it rejects, or a result
// without an address, goes to the variable table, which yields only a start. Messages from failed
// attempts are cleared before returning, so callers see just the empty result.
std::optional<ItemStorage> storage_of(const std::string& expression) {
  CDebCore* core = DebGetCore();
  if (!core || expression.empty()) return std::nullopt;
  EvalResult r;
  std::optional<ItemStorage> found;
  if (expr_parse(expression.c_str(), &r) == 0 && r.has_address) {
    const int64_t size = expr_result_size(&r, nullptr);
    // Only the low 24 bits are kept: 0x01C00010 becomes 0xC00010. A negative size is stored as 0,
    // the mark for unknown.
    found = ItemStorage{r.address.address & 0xFFFFFF, size > 0 ? static_cast<uint32_t>(size) : 0};
  } else if (deb_addr a{}; core->var_table().ParseAddress(expression, a) == 0) {
    found = ItemStorage{a.address & 0xFFFFFF, 0};
  }
  err_clear();
  return found;
}

}  // namespace

int DebTreeDocQuery(VarTree& tree, DebWindowQuery& query) {
  switch (query.code) {
    case kQuerySelectionText: {
      std::string names;
      const int found = tree.GetSelectionNames(names);
      query.text = names;
      if (found != 0) query.selection_kind = kSelectionSymbol;
      return found;
    }
    case kQueryProperties: return tree.ShowVariableProperties();
    case kQuerySingle: return tree.IsSingleSelection() ? 1 : 0;
    case kQueryDump: {
      std::vector<std::string> lines;
      tree.DumpTree(lines);
      for (const std::string& line : lines) DebCmdWndRequest18(line);
      return 1;
    }
    case kQueryMultiMode: return tree.multi() && tree.IsNotEmpty() ? 1 : 0;
    case kQueryViewFocus: query.value = tree.has_focus() ? 1 : 0; return 1;
    case kQueryValueEditable: return tree.CanEditValue() ? 1 : 0;
    // 1 says that editing was permitted and started, not that a value was changed.
    case kQueryEditValue: return tree.CanEditValue() ? (tree.EditValue(), 1) : 0;
    default: return 0;
  }
}

int DebTreeDocCommand(VarTree& tree, int id) {
  // The range test needs the radix command ids to be consecutive. The binary command gives 1, the
  // next id 2, and so on.
  if (id >= kCmdRadixBinary && id <= kCmdRadixHex) {
    tree.SetRadix(id - kCmdRadixBinary + 1);
    return 1;
  }
  switch (id) {
    case kCmdEditValue: tree.EditValue(); return 1;
    case kCmdElementRange: tree.ChooseElementRange(); return 1;
    // The core's body asks the active window, which answers with the sheet.
    case kCmdProperties: DebCmdEditProperty(nullptr); return 1;
    case kCmdMemoryJump:
    case kCmdMemoryBookmark:
      // With no item or several selected nothing happens, yet the command still counts as handled.
      // The result of the memory command is dropped as well.
      if (const TreeItem* item = tree.GetFirstSelectedItem(); item && tree.GetSelectedCount() == 1)
        DebTreeMemoryCommand(tree.BuildExpression(item), id);
      return 1;
    default: return 0;
  }
}

int DebTreeMemoryCommand(const std::string& expression, int id) {
  const std::optional<ItemStorage> at = storage_of(expression);
  CDebCore* core = DebGetCore();
  if (!at || !core) return 0;
  if (id == kCmdMemoryBookmark) {
    // The add-bookmark dialog starts with the variable's range and the
    // expression as the bookmark's symbol.
    DebCmdRequest add;
    add.flags = kRequestRange | kRequestRecord;
    add.address.address = at->start;
    // The end is inclusive: start 0x1000 with size 4 ends at 0x1003. An unknown size marks the
    // start address alone.
    add.end = at->size ? std::min<uint32_t>(at->start + at->size - 1, 0xFFFFFF) : at->start;
    add.record = expression.c_str();
    DebCmdEditAddBookmark(&add);
    return 1;
  }
  CDebKindHolder* memory = DebKindHolder(kKindMemory);
  if (!memory) return 0;
  DebWindowRequest show;
  show.kind = kSelectionAddress;
  show.value = static_cast<int32_t>(at->start);
  return memory->OpenWindow({}, &show) == 1 ? 1 : 0;
}

bool DebTreeDocCommandEnabled(const VarTree& tree, int id) {
  if (id >= kCmdRadixBinary && id <= kCmdRadixHex) return tree.CanSetRadix();
  switch (id) {
    // The cast is needed because CanEditValue is not a const method.
    case kCmdEditValue: return const_cast<VarTree&>(tree).CanEditValue();
    case kCmdElementRange: return tree.CanChooseElementRange();
    case kCmdProperties: return tree.CanShowProperties() && DebIsCommandEnabled(kCmdProperties) != 0;
    // The memory commands land here too, so a missing address shows only when they run.
    default: return true;
  }
}
