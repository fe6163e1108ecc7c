/*
 * Answers requests for units and section entries from the list tables, building a small view on
 * the first request and handing out the kept one afterwards. The maps do not move their elements
 * as they grow, so a returned pointer stays good. Copies are found through an index from piece to
 * copy entry, filled one unit at a time.
 */
#include "toolchain/link/lists/symbol_tables.h"

namespace lnk {

// The view is a snapshot: a body position set in the tables after the first request does not reach
// it. A number above 0xFFFF is turned down before the narrowing, which would make 0x10001 into 1.
const SymbolUnit* ListSymbolTables::symbol_unit(uint32_t module_number) {
  if (const auto it = units_.find(module_number); it != units_.end()) return &it->second;
  if (module_number > 0xFFFF) return nullptr;
  const UnitEntry* u = tables_.unit_of_number(static_cast<uint16_t>(module_number));
  if (!u) return nullptr;
  SymbolUnit view;
  view.first_section = u->first_section;
  view.section_count = u->section_count;
  view.module_name = u->name;
  if (u->body_position >= 0) view.body_position = u->body_position;
  return &units_.emplace(module_number, view).first->second;
}

const SymbolSection* ListSymbolTables::symbol_section(size_t entry) {
  if (const auto it = sections_.find(entry); it != sections_.end()) return &it->second;
  const SectionEntry* e = tables_.section(entry);
  if (!e) return nullptr;
  SymbolSection view;
  view.address = e->address;
  if (e->piece) {
    view.name = e->piece->name;
    view.memory = e->piece->w;
  }
  if (!e->copy && e->piece) {
    // A unit's copies follow its pieces: they are noted once per unit.
    if (!units_with_copies_[e->unit]) {
      // Marked before the scan, so that a unit without copies is not scanned again for its next
      // piece.
      units_with_copies_[e->unit] = true;
      if (const UnitEntry* u = tables_.unit(e->unit))
        for (size_t i = 0; i < u->section_count; ++i)
          if (const SectionEntry* c = tables_.section(u->first_section + i); c && c->copy && c->piece)
            copy_of_piece_[c->piece] = u->first_section + i;
    }
    if (const auto c = copy_of_piece_.find(e->piece); c != copy_of_piece_.end()) view.copy = c->second;
  }
  return &sections_.emplace(entry, view).first->second;
}

int enter_public_symbols(LinkContext& run, const ResolutionState& resolution, ListTables& tables, SymbolTables& view,
                         DebugSymbols& symbols) {
  for (size_t i = 0; i < tables.unit_count(); ++i) {
    const UnitEntry* u = tables.unit(i);
    if (u && u->module)
      if (const int rc = symbols.enter_module_publics(run, resolution, view, *u->module, u->number)) return rc;
  }
  return 0;
}

}  // namespace lnk
