#include "debugger/windows/bases/trees/tree_doc_commands.h"

#include <string>
#include <vector>

#include "debugger/windows/bases/shared/window_output.h"

namespace {

constexpr int32_t kQuerySingle = 11, kQueryMultiMode = 35;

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
    case kQueryProperties: return 0;
    case kQuerySingle: return tree.IsSingleSelection() ? 1 : 0;
    case kQueryDump: {
      std::vector<std::string> lines;
      tree.DumpTree(lines);
      for (const std::string& line : lines) DebCmdWndRequest18(line);
      return 1;
    }
    case kQueryMultiMode: return tree.multi() && tree.IsNotEmpty() ? 1 : 0;
    default: return 0;
  }
}

int DebTreeDocCommand(VarTree& tree, int id) {
  if (id >= kCmdRadixBinary && id <= kCmdRadixHex) {
    tree.SetRadix(id - kCmdRadixBinary + 1);
    return 1;
  }
  switch (id) {
    case kCmdEditValue: tree.EditValue(); return 1;
    case kCmdElementRange: tree.ChooseElementRange(); return 1;
    default: return 0;
  }
}

bool DebTreeDocCommandEnabled(const VarTree& tree, int id) {
  if (id >= kCmdRadixBinary && id <= kCmdRadixHex) return tree.CanSetRadix();
  switch (id) {
    case kCmdEditValue: return const_cast<VarTree&>(tree).CanEditValue();
    case kCmdElementRange: return tree.CanChooseElementRange();
    default: return true;
  }
}
