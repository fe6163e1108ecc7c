// The edit-property sheet of the symbol window's selection: the load
// module at the root, a module's name, or a symbol with its scope path,
// storage class and address.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "debugger/windows/main/symbol/symbol_tree.h"

// What the variable table tells of a symbol for its sheet: the storage
// class in words and the address.
struct SymbolSheetTexts {
  std::string storage, address;
};
// The texts of the symbol of a name in a scope ("\", "module\",
// "module\function\"); nothing (its messages pending) when the table
// cannot place the symbol.
using SymbolTableTexts =
    std::function<std::optional<SymbolSheetTexts>(const std::string& scope, const std::string& name)>;

// 1 when a sheet was asked for, else 0.
int DebShowSymbolProperties(SymbolTree& tree, const SymbolTableTexts& table_texts);
