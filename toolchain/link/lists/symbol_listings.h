// The symbol listings of the absolute assembly list: for a compiler
// module, the ROM/RAM listing (one line a debug symbol: final address,
// initial value from the absolute module, kind and memory) and the array
// listing (one line an element of every array, structure and union
// variable), between the information page and the source listing.
#pragma once

#include <cstdint>
#include <memory>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/lists/absolute_list_state.h"
#include "toolchain/link/lists/debug_symbols.h"
#include "toolchain/link/lists/list_tables.h"
#include "toolchain/link/lists/load_module.h"
#include "toolchain/link/lists/symbol_tables.h"

namespace lnk {

// The load module's text records by module, read when a value is first
// asked for and kept for the other modules' listings.
class BodyText;

// What the listings read besides the list's own state.
struct SymbolListingSources {
  SymbolTables& tables;
  const DebugSymbols& symbols;
  LoadModuleReader& reader;    // the absolute module, open
  uint32_t module_number = 0;  // of the list's module in the load module
  BodyText* text = nullptr;    // kept from an earlier module; none: read for this one
};

// Writes the ROM/RAM listing and then the array listing of the module;
// sets state.symbol_page when either wrote its heading. 0, or 3 after the
// message (which stops the making of lists).
int write_symbol_listings(LinkContext& run, const InputState& input, AbsoluteListState& state,
                          SymbolListingSources& sources);

// The symbol table of the link and the load module it is read from, kept
// for the symbol listings of every module of the absolute list phase.
class SymbolListingData {
 public:
  // The tables are built; they outlive this.
  explicit SymbolListingData(ListTables& tables);
  ~SymbolListingData();
  SymbolListingData(const SymbolListingData&) = delete;
  SymbolListingData& operator=(const SymbolListingData&) = delete;

  // Opens the load module, notes each unit's first block header, enters
  // the public symbols of every module and reads the debug information.
  // 0, or 3 after the message.
  int prepare(LinkContext& run, const ResolutionState& resolution);

  // The listings of a module of the link (write_symbol_listings).
  int write(LinkContext& run, const InputState& input, AbsoluteListState& state, const Module& module);

  const DebugSymbols& symbols() const { return symbols_; }

 private:
  ListTables& tables_;
  ListSymbolTables view_;
  DebugSymbols symbols_;
  LoadModuleReader reader_;
  std::unique_ptr<BodyText> text_;
};

}  // namespace lnk
