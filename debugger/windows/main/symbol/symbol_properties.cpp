/*
 * Chooses the property sheet for the selected item by its node kind, and for a symbol first builds
 * the scope path under which its storage class and address are looked up.
 */
#include "debugger/windows/main/symbol/symbol_properties.h"

#include <vector>

int DebShowSymbolProperties(SymbolTree& tree, const SymbolTableTexts& table_texts) {
  TreeItem* item = tree.GetFirstSelectedItem();
  VarTreeHost& host = tree.host();
  if (tree.store().root() == nullptr || item == nullptr || item->label == tree.root_title()) return 0;
  auto sheet = [&host](int kind, int caption, const std::vector<std::string>& texts) {
    // A host without this hook still yields 1: the result tells that a sheet was asked for, not
    // that one appeared.
    if (host.property_sheet) host.property_sheet(kind, caption, texts);
    return 1;
  };
  if (item == tree.store().root()) return sheet(kSheetLoadModule, kCaptionLoadModuleSheet, {});
  std::string module, function, name;
  int type_class = 0;
  if (tree.GetSymbolPath(item, module, function, name, type_class) == 0) return 0;
  std::string scope;
  switch (SymbolTree::NodeKind(item)) {
    case kNodeModule: return sheet(kSheetModule, kCaptionModuleSheet, {module});
    case kNodeGlobals: scope.push_back('\\'); break;
    // A function lies in its module, so its own name stays out of the scope; a local of fn in mod
    // gets "mod\fn\".
    case kNodeFunction: scope = module + "\\"; break;
    default:
      scope = module + "\\";
      if (!function.empty()) scope.append(function).append("\\");
      break;
  }
  const SymRecord* symbol = SymbolTree::Symbol(item);
  const std::string symbol_name = symbol != nullptr ? symbol->name : ItemRecord(item)->name;
  // Without a lookup function the sheet appears with empty texts; only a lookup that returns
  // nothing counts as failure.
  const std::optional<SymbolSheetTexts> texts = table_texts ? table_texts(scope, symbol_name) : SymbolSheetTexts{};
  if (!texts) {
    if (host.output_messages) host.output_messages();
    return 0;
  }
  return sheet(kSheetSymbol, kCaptionSymbolSheet, {symbol_name, scope, texts->storage, texts->address});
}
