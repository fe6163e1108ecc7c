/*
 * Makes the register bank module with its absolute pieces, numbers the copies of pieces whose
 * address B is fixed, and turns prefixed names into section addresses. linker_symbol_kind splits
 * such a name, and linker_symbol_value takes the two results. A failed look-up is reported through
 * message() and returns nothing.
 */
#include "toolchain/link/layout/generated_sections.h"

#include <cstdio>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/layout/allocation.h"
#include "toolchain/link/layout/sections.h"

namespace lnk {

namespace {

constexpr size_t kBankCount = 32;
static_assert(std::tuple_size_v<decltype(OptionLists::banks)> == kBankCount);

}  // namespace

void add_register_banks(LinkContext& run, const InputState& input, LayoutState& m) {
  if (!run.lists.banks_given) return;
  // A second call adds nothing, since the pointer set at the end marks the banks as made.
  if (m.register_banks) return;
  Module& module = m.modules.emplace_back();
  module.name = kRegisterBankModule;
  module.language = kRegisterBankLanguage;
  module.number = input.modules_read;
  for (uint32_t b = 0; b < kBankCount; ++b) {
    if (!run.lists.banks[b]) continue;
    SectionPiece& p = m.pieces.emplace_back();
    p.placement = 0;
    p.a_fixed = true;
    // Bank 3 lies at 0x180 + 16 * 3 = 0x1B0, the last one, 31, at 0x370.
    p.a.address = p.b.address = kRegisterBankBase + kRegisterBankSize * b;
    p.size = kRegisterBankSize;
    p.alignment = 1;
    p.type = kTypeData;
    p.combine = kCombineNotCombined;
    p.r = 1;
    p.w = 1;
    char name[32];
    std::snprintf(name, sizeof name, "Register Bank No. %02u", static_cast<unsigned>(b));
    p.name = run.pool.copy(name);
    p.index = static_cast<uint16_t>(module.pieces.size());
    p.module = &module;
    module.pieces.push_back(&p);
  }
  module.section_count = static_cast<uint16_t>(module.pieces.size());
  m.register_banks = &module;
}

void number_rom_copies(LinkContext& run, const InputState& input) {
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    if (!set || run.inputs[i].unusable) continue;
    for (Module* module : set->modules) {
      module->copy_count = 0;
      for (SectionPiece* p : module->pieces) {
        if (!p->b_fixed) continue;
        // With five sections in the module, its first two fixed pieces get 5 and 6. The count
        // starts again at 0 for each module, so numbering twice gives the same result.
        p->copy_index = static_cast<uint16_t>(module->section_count + module->copy_count);
        ++module->copy_count;
      }
    }
  }
}

std::string rom_copy_name(LinkContext& run, std::string_view piece_name) {
  std::string name(kRomPrefix);
  name.append(piece_name);
  if (name.size() > kLongestName) {
    message(run, Msg::kCopyNameCut, piece_name);
    // The prefix takes 5 characters, so a piece name of 251 loses its last one.
    name.resize(kLongestName);
  }
  return name;
}

std::optional<LinkerSymbol> linker_symbol_kind(std::string_view name, std::string_view* section) {
  std::optional<LinkerSymbol> kind;
  if (name.starts_with(kRomPrefix))
    kind = LinkerSymbol::kRom;
  else if (name.starts_with(kRamPrefix))
    kind = LinkerSymbol::kRam;
  // One length serves both prefixes because both have 5 characters. Without a match *section stays
  // untouched.
  if (kind && section) *section = name.substr(kRomPrefix.size());
  return kind;
}

std::optional<uint32_t> linker_symbol_value(LinkContext& run, const LayoutState& layout, std::string_view section,
                                            LinkerSymbol kind) {
  if (!layout.copied_sections.count(section)) {
    message(run, Msg::kNoCopyEntry, section);
    return std::nullopt;
  }
  const Section* s = find_section(layout, section);
  if (!s) {
    message(run, Msg::kGroupMemberMissing, section);
    return std::nullopt;
  }
  return kind == LinkerSymbol::kRom ? s->b.address : s->a.address;
}

}  // namespace lnk
