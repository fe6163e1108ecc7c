// What the layout produces: the section table the pieces merge into, the
// -gr groups, the module of the -rg banks, the sections in address order
// and the allocation's location counter. The places of each piece are
// written in the piece itself, reached through its section's links.
#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/link/layout/link_model.h"
#include "toolchain/link/layout/record_arena.h"
#include "toolchain/link/resolve/name_table.h"

namespace lnk {

struct LayoutState {
  RecordArena<Section> sections;  // the section table, in table order
  std::deque<SectionGroup> groups;
  // The sections of each name in table order (the first, the last, and
  // Section::next_named between them), for the merge and the look-ups by
  // name.
  struct NamedSections {
    Section* first = nullptr;
    Section* last = nullptr;
  };
  struct FirstSectionName {
    std::string_view operator()(const NamedSections& named) const { return named.first->name; }
  };
  NameTable<NamedSections, FirstSectionName> sections_by_name;
  std::unordered_map<std::string_view, SectionGroup*> group_by_name;
  std::vector<AddressEntry> by_address;
  Location location;
  AreaBounds bounds;
  // The module of the -rg banks and its pieces, in no module set; null
  // without -rg.
  Module* register_banks = nullptr;
  RecordArena<Module> modules;
  RecordArena<SectionPiece> pieces;
  // The X of each "@X" entry of -sc, once the lists are expanded.
  std::unordered_set<std::string_view> copied_sections;
  bool copied_sections_known = false;
};

}  // namespace lnk
