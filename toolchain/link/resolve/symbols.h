// External references and public definitions: reading their records
// with the type rules, -df, resolution, -e, and the value of a reference
// that relocation and the lists ask for.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/omf/records.h"
#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The external list and public list records of a module, as the
// object-file library decodes them: first read (false when a body is
// malformed; 138 is the caller's), then entered
// into the name trees with the type rules once the whole file was read.
bool parse_externals(ResolutionState& table, Module& module, const omf::OmfExternalRefList& list,
                     std::vector<Symbol*>& out);
bool parse_publics(ResolutionState& table, Module& module, const omf::OmfExternalDefList& list,
                   std::vector<Symbol*>& out);
void enter_externals(LinkContext& run, ResolutionState& table, Module& module, const std::vector<Symbol*>& refs);
void enter_publics(LinkContext& run, ResolutionState& table, Module& module, const std::vector<Symbol*>& defs);
// Both steps at once, from the record's body.
bool read_externals(LinkContext& run, InputState& input, ResolutionState& table, Module& module,
                    std::span<const uint8_t> body);
bool read_publics(LinkContext& run, InputState& input, ResolutionState& table, Module& module,
                  std::span<const uint8_t> body);

// After the library search: the symbols -df defines enter the public
// table, then every external reference of the linked modules is looked up.
void apply_symbol_definitions(LinkContext& run, ResolutionState& table);
void resolve_externals(LinkContext& run, const InputState& input, ResolutionState& table);
// After allocation: the entry point the -e symbol names, its address
// now known; without -e the input's.
void set_entry_point(LinkContext& run, const InputState& input, ResolutionState& table);

// The value of external reference n of a module.
struct ExternalValue {
  uint32_t value = 0;
  uint8_t bit = 0;
  bool is_signed = false;
  bool found = false;        // false after a message: the value is 0
  std::string_view name;     // the reference's; for _ROM_X and _RAM_X, X
};
// Every message it entails is given (999 with ILLSYMNO or ILLSECNO, 105,
// 210; for an undefined _ROM_X or _RAM_X, 270 without "@X" in -sc and
// 132 without section X); the value is then 0.
ExternalValue external_value(LinkContext& run, const LayoutState& layout, const Module& module, uint16_t n);

// The definition a reference comes to at the end of its chain, or null.
const Symbol* definition_of(const Symbol* reference);

}  // namespace lnk
