// The edit-property sheet of the symbol window's selection: the load
// module at the root, a module's name, or a symbol with its scope path,
// storage class and address.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "debugger/windows/main/symbol/symbol_tree.h"

// The address text of a symbol path; nothing (its messages pending) when
// the table cannot tell.
using SymbolAddressText = std::function<std::optional<std::string>(const std::string& path)>;

// 1 when a sheet was asked for, else 0.
int DebShowSymbolProperties(SymbolTree& tree, const SymbolAddressText& address_of);
