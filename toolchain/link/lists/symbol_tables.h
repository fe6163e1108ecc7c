// The list information tables as the symbol table and its listings read
// them: a unit by its module number, a section entry with its read-only
// copy, its name and its write attribute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolchain/link/lists/debug_symbols.h"
#include "toolchain/link/lists/list_tables.h"

namespace lnk {

class ListSymbolTables final : public SymbolTables {
 public:
  explicit ListSymbolTables(ListTables& tables) : tables_(tables) {}

  bool has_unit(uint16_t module_number) override { return tables_.has_unit(module_number); }
  void set_body_position(uint16_t module_number, long position) override {
    tables_.set_body_position(module_number, position);
  }
  std::optional<uint32_t> section_address(uint16_t module_number, uint16_t index) override {
    return tables_.section_address(module_number, index);
  }
  const SymbolUnit* symbol_unit(uint32_t module_number) override;
  const SymbolSection* symbol_section(size_t entry) override;

 private:
  ListTables& tables_;
  std::unordered_map<uint32_t, SymbolUnit> units_;
  std::unordered_map<size_t, SymbolSection> sections_;
  // The units whose copies are known: each piece's copy entry.
  std::unordered_map<size_t, bool> units_with_copies_;
  std::unordered_map<const SectionPiece*, size_t> copy_of_piece_;
};

// Step 5 of the table building for every unit of the tables: the public
// symbols of each module, under its module number. 0, or 3 after the
// message.
int enter_public_symbols(LinkContext& run, const ResolutionState& resolution, ListTables& tables, SymbolTables& view,
                         DebugSymbols& symbols);

}  // namespace lnk
