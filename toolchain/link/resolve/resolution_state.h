// What the resolution produces: the symbols, the tables of publics and
// external names by which references find their definitions, and the
// entry point of the output. The input phase hands it each module's
// symbols as it reads them (the library search asks it which references
// are still open), the -df definitions and -e come after.
#pragma once

#include <deque>
#include <string_view>
#include "toolchain/link/layout/link_model.h"
#include "toolchain/link/layout/record_arena.h"
#include "toolchain/link/resolve/name_table.h"

namespace lnk {

// The tables' names are their symbols' own.
struct SymbolName {
  std::string_view operator()(const Symbol* symbol) const { return symbol->name; }
};

struct ResolutionState {
  RecordArena<Symbol> symbols;
  NameTable<Symbol*, SymbolName> publics;
  NameTable<Symbol*, SymbolName> external_names;
  // The input's entry point, or the one -e names.
  EntryPoint entry;
};

}  // namespace lnk
