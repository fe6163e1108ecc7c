/*
 * Turns a module's external and public lists into symbols, ties references to definitions and
 * gives each reference its value. Parsing only creates symbols; entering puts them into the two
 * name tables and links whatever already matches, in whichever order the modules arrive. The
 * option definitions then join the public table, and a last pass links the references still open,
 * so it has to run after them. A link is a target pointer, possibly through a chain, which
 * external_value follows before adding the piece address that the layout has set.
 */
#include "toolchain/link/resolve/symbols.h"

#include <cstdio>

#include "common/omf/module_reader.h"
#include "toolchain/link/driver/defaults.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/layout/generated_sections.h"

namespace lnk {

namespace {

constexpr uint8_t kAnyType = 0xFF;
// A -df chain is never longer than the definitions; this bounds a damaged one.
constexpr int kMaxChain = 1 << 20;

// Kind 4 is in both groups: it has a section offset and also a number, which external_value uses
// as its bit part.
bool section_relative(uint8_t kind) { return kind <= 2 || kind == 4; }
bool carries_number(uint8_t kind) { return kind >= 3 && kind <= 5; }

// kDiffers gives a message but keeps the link; kConflict also stops the definition or the
// reference from being taken up normally.
enum class TypeCheck { kAccepted, kDiffers, kConflict };

// A reference of type `wanted` against a definition of type `kind`.
TypeCheck compare_types(uint8_t wanted, uint8_t kind) {
  // The wildcard counts only on the reference's side; a definition's kind is never treated as one.
  if (wanted == kind || wanted == kAnyType) return TypeCheck::kAccepted;
  // Wanted 2 against kind 3 merely differs, while wanted 2 against kind 0 is a conflict.
  if (kind >= 2 && kind <= 5) return TypeCheck::kDiffers;
  return TypeCheck::kConflict;
}

Symbol& new_symbol(ResolutionState& table) { return table.symbols.emplace_back(); }

// For 5 and ILLSYMNO the text is 0x00000005-ILLSYMNO-, well within the buffer.
std::string hex_text(uint32_t n, const char* what) {
  char text[48];
  std::snprintf(text, sizeof text, "0x%08X-%s-", n, what);
  return text;
}

}  // namespace

bool parse_externals(ResolutionState& table, Module& module, const omf::OmfExternalRefList& list,
                     std::vector<Symbol*>& out) {
  out.reserve(out.size() + list.entries.size());
  for (const omf::OmfExternalRef& e : list.entries) {
    Symbol& ref = new_symbol(table);
    // The tag is the wanted type, which compare_types later holds against the definition's kind.
    ref.kind = e.tag;
    ref.name = e.name;   // in the run's decoder, for the run
    ref.module = &module;
    ref.flags = kSymbolExternal;
    out.push_back(&ref);
  }
  return true;
}

bool parse_publics(ResolutionState& table, Module& module, const omf::OmfExternalDefList& list,
                   std::vector<Symbol*>& out) {
  out.reserve(out.size() + list.entries.size());
  for (const omf::OmfExternalDef& e : list.entries) {
    Symbol& def = new_symbol(table);
    def.kind = e.kind;
    def.module = &module;
    def.flags = kSymbolPublic;
    if (section_relative(def.kind)) {
      def.section = static_cast<uint16_t>(e.section);
      def.value = e.value;
    } else if (def.kind == 5) {
      def.value = e.value;
    }
    if (carries_number(def.kind)) {
      // A sign flag, then a number of 1, 2 or 4 bytes, sign-extended when
      // the flag is set.
      def.sign = e.type_byte != 0;
      // This must come before the sign shift, where a length of 0 would give a negative shift
      // count. On false, symbols already appended stay in `out`, but read_publics then enters none
      // of them into the tables.
      if (e.length != 1 && e.length != 2 && e.length != 4) return false;
      uint32_t v = 0;
      for (uint8_t byte : e.bytes) v = v << 8 | byte;
      // One byte 0xFE with the flag set: sign is 0x80, the mask is 0xFFFFFF00 and v becomes
      // 0xFFFFFFFE. Four bytes already fill the word.
      if (def.sign && e.length < 4) {
        const uint32_t sign = 1u << (8 * e.length - 1);
        if (v & sign) v |= ~((sign << 1) - 1);
      }
      def.number = v;
      def.width = e.length;
    }
    def.name = e.name;
    out.push_back(&def);
  }
  return true;
}

namespace {

// The names of a module's list, hashed ahead with both tables' slots
// prefetched: the look-ups were bound by cache misses, and overlapping
// them took about a fifth off the link's wall time at 800 000 sections
// (a tenth at 200 000).
template <class Visit>
void visit_names(ResolutionState& table, const std::vector<Symbol*>& list, Visit visit) {
  visit_prefetched(
      list, [](const Symbol* s) { return s->name; },
      [&](uint64_t h) {
        // One hash serves both tables, because each visit looks a name up in one of them and
        // inserts it into the other.
        table.publics.prefetch(h);
        table.external_names.prefetch(h);
      },
      visit);
}

}  // namespace

void enter_externals(LinkContext& run, ResolutionState& table, Module& module, const std::vector<Symbol*>& refs) {
  // A module without a set counts as not from a library; the test for null also guards the index
  // into the inputs.
  const bool from_library = module.set && run.inputs[module.set->input].from_library;
  visit_names(table, refs, [&](Symbol* ref, uint64_t h) {
    if (from_library) ref->flags |= kSymbolFromLibrary;
    // Only publics entered so far can match here; a definition that comes later is linked by
    // enter_publics or resolve_externals.
    if (auto def = table.publics.find(ref->name, h); def != table.publics.end()) {
      const TypeCheck check = compare_types(ref->kind, def->second->kind);
      if (check == TypeCheck::kConflict) {
        message(run, Msg::kTypeConflict, ref->name);
        // The rest of the module's references are not taken.
        return false;
      }
      if (check == TypeCheck::kDiffers) message(run, Msg::kTypeDiffers, ref->name);
      ref->target = def->second;
      def->second->flags |= kSymbolExternal;
    }
    module.externals.push_back(ref);
    // The table holds one reference per name, the first. Further ones are kept only in their
    // module's list and, if still open, get their target in resolve_externals.
    table.external_names.try_emplace(ref->name, h, ref);
    return true;
  });
}

void enter_publics(LinkContext& run, ResolutionState& table, Module& module, const std::vector<Symbol*>& defs) {
  const bool from_library = module.set && run.inputs[module.set->input].from_library;
  visit_names(table, defs, [&](Symbol* def, uint64_t h) {
    if (from_library) def->flags |= kSymbolFromLibrary;
    // The first definition of a name stays in the table; a second is reported and otherwise
    // ignored, and the rest of the list is still entered.
    const auto [entry, entered] = table.publics.try_emplace(def->name, h, def);
    if (!entered) {
      message(run, Msg::kSymbolDefinedTwice, def->name);
      return true;
    }
    // A reference that already has a target is left alone, so a later definition cannot redirect
    // it.
    if (auto ref = table.external_names.find(def->name, h);
        ref != table.external_names.end() && !ref->second->target) {
      const TypeCheck check = compare_types(ref->second->kind, def->kind);
      if (check == TypeCheck::kDiffers) message(run, Msg::kTypeDiffers, def->name);
      // A conflicting definition still serves the reference that met it,
      // but no other.
      if (check == TypeCheck::kConflict) {
        message(run, Msg::kTypeConflict, def->name);
        // Only the table entry goes; the symbol itself stays in the arena, which the target set
        // below relies on.
        table.publics.erase(entry);
      }
      ref->second->target = def;
      def->flags |= kSymbolExternal;
    }
    return true;
  });
}

namespace {

// A list record's body decoded by the run's decoder with the module's
// counts.
template <class List>
const List* decode_list(InputState& input, const Module& module, uint8_t kind, std::span<const uint8_t> body,
                        omf::OmfRecordPtr& holder) {
  omf::omf_reader_init(input.decoder, omf::kAddressFieldWidth, 1, 0, 1);
  input.decoder.external_ref_count = module.external_count;
  input.decoder.external_def_count = module.public_count;
  if (!decode_ok(omf::omf_decode_record(input.decoder, kind, body, holder))) return nullptr;
  // The cast is valid only if the caller's List fits the record kind, and the pointer lasts only
  // as long as the caller's holder keeps the record.
  return static_cast<const List*>(holder.get());
}

}  // namespace

bool read_externals(LinkContext& run, InputState& input, ResolutionState& table, Module& module,
                    std::span<const uint8_t> body) {
  omf::OmfRecordPtr holder;
  const auto* list = decode_list<omf::OmfExternalRefList>(input, module, omf::kExternals, body, holder);
  std::vector<Symbol*> refs;
  // A malformed list ends here, before any of its symbols reaches the name tables.
  if (!list || !parse_externals(table, module, *list, refs)) return false;
  enter_externals(run, table, module, refs);
  return true;
}

bool read_publics(LinkContext& run, InputState& input, ResolutionState& table, Module& module,
                  std::span<const uint8_t> body) {
  omf::OmfRecordPtr holder;
  const auto* list = decode_list<omf::OmfExternalDefList>(input, module, omf::kPublics, body, holder);
  std::vector<Symbol*> defs;
  if (!list || !parse_publics(table, module, *list, defs)) return false;
  enter_publics(run, table, module, defs);
  return true;
}

void apply_symbol_definitions(LinkContext& run, ResolutionState& table) {
  const auto& defs = run.lists.definitions;
  if (defs.empty()) return;
  // In other output modes the definitions are dropped as a whole, with a single message.
  if (run.output_kind() != OutputKind::kAbsolute) {
    message(run, Msg::kNoEffectInMode, mode_name(run.output_kind()), "-df");
    return;
  }
  for (const SymbolDefinition& d : defs) {
    // A definition takes effect only if some module refers to its name.
    auto ref = table.external_names.find(d.name);
    if (ref == table.external_names.end()) {
      message(run, Msg::kSymbolUnused, d.name);
      continue;
    }
    // A name defined twice by -df also ends here, since the first definition set the reference's
    // target and entered the public table.
    if (ref->second->target || table.publics.count(d.name)) {
      message(run, Msg::kSymbolDefinedTwice, d.name);
      continue;
    }
    Symbol& sym = new_symbol(table);
    sym.name = d.name;
    sym.flags = kSymbolPublic | kSymbolExternal | kSymbolDefinedByOption;
    // High 0x0002 and low 0x0310 make 0x00020310.
    const uint32_t value = uint32_t{d.high} << 16 | d.low;
    switch (d.kind) {
      case SymbolDefinition::Kind::kNumber:
        // Kind 2 with no module makes external_value use base 0, so the value acts as an absolute
        // address.
        sym.kind = 2;
        sym.value = value;
        break;
      case SymbolDefinition::Kind::kBit:
        sym.kind = 4;
        sym.value = value;
        sym.number = d.bit;
        sym.width = 1;
        break;
      case SymbolDefinition::Kind::kSymbol: {
        sym.kind = 2;
        // The other symbol must already be public, from a module or from an earlier -df in the
        // list. Its entry becomes the next link of the chain.
        auto further = table.publics.find(d.symbol);
        if (further == table.publics.end())
          message(run, Msg::kUndefinedSymbol, d.symbol);
        else
          sym.target = further->second;
        break;
      }
    }
    // This reaches just the one reference in the table; those of other modules find the new public
    // entry in resolve_externals.
    ref->second->target = &sym;
    ref->second->flags |= kSymbolDefinedByOption;
    table.publics.emplace(sym.name, &sym);
  }
}

void resolve_externals(LinkContext& run, const InputState& input, ResolutionState& table) {
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    if (!set || run.inputs[i].unusable) continue;
    for (Module* module : set->modules)
      for (Symbol* ref : module->externals) {
        // Existing targets must be kept: one may be a conflicting definition that is no longer in
        // the public table and could not be found again.
        if (ref->target) continue;
        if (auto def = table.publics.find(ref->name); def != table.publics.end()) {
          ref->target = def->second;
          def->second->flags |= kSymbolExternal;
        }
      }
  }
}

// For a reference to A, where A leads on to B, the result is B. A null or unresolved reference
// gives null.
const Symbol* definition_of(const Symbol* reference) {
  const Symbol* s = reference ? reference->target : nullptr;
  for (int i = 0; s && s->target && i < kMaxChain; ++i) s = s->target;
  // A target left after the loop means the bound was reached, as with a circular chain, so there
  // is no definition to return.
  return s && s->target ? nullptr : s;
}

void set_entry_point(LinkContext& run, const InputState& input, ResolutionState& table) {
  // The input's entry point is the starting value and stays in force when the -e name is missing
  // or unsuitable.
  table.entry = input.entry;
  if (!run.settings.entry) return;
  const std::string& name = *run.settings.entry;
  if (table.entry.present) message(run, Msg::kEntryReplaced, name);
  auto def = table.publics.find(name);
  if (def == table.publics.end()) {
    message(run, Msg::kSymbolUnused, name);
    return;
  }
  const Symbol* sym = def->second;
  // The entry needs a module and a section offset, so numbers, bit symbols and symbols made by -df
  // are refused.
  if (sym->kind > 2 || !sym->module) {
    message(run, Msg::kTypeConflict, name);
    return;
  }
  table.entry.present = true;
  table.entry.module_number = sym->module->number;
  table.entry.section_index = sym->section;
  table.entry.offset = static_cast<uint16_t>(sym->value);
}

ExternalValue external_value(LinkContext& run, const LayoutState& layout, const Module& module, uint16_t n) {
  ExternalValue v;
  // The index comes from the fixup data, so it is checked before the list is read.
  if (n >= module.externals.size()) {
    input_internal_error(run, hex_text(n, "ILLSYMNO"));
    return v;
  }
  const Symbol* ref = module.externals[n];
  v.name = ref->name;
  const Symbol* def = definition_of(ref);
  if (!def) {
    // Linker symbols are tried only when there is no definition, so a definition of the same name
    // in the input takes precedence.
    std::string_view section;
    if (const auto kind = linker_symbol_kind(ref->name, &section)) {
      // A bank message names the section, as the symbol stands for it.
      v.name = section;
      if (const auto address = linker_symbol_value(run, layout, section, *kind)) {
        v.value = *address;
        v.found = true;
      }
      return v;
    }
    message(run, Msg::kUndefinedSymbol, ref->name);
    return v;
  }
  if (section_relative(def->kind)) {
    uint32_t base = 0;
    if (def->module) {
      // The section index was stored unchecked when the list was parsed; this is where it is first
      // compared with the module's pieces.
      if (def->section >= def->module->pieces.size()) {
        input_internal_error(run, hex_text(def->section, "ILLSECNO"));
        return v;
      }
      base = def->module->pieces[def->section]->a.address;
    }
    // A piece at 0x020310 and a value of 4 give 0x020314; without a module the base stays 0.
    v.value = base + def->value;
    v.found = true;
    if (def->kind == 4) {
      v.bit = static_cast<uint8_t>(def->number);
      v.is_signed = def->sign;
    }
    return v;
  }
  switch (def->kind) {
    // Kind 5 carries its address and bit ready-made, so no piece address is added.
    case 5:
      v.found = true;
      v.value = def->value;
      v.bit = static_cast<uint8_t>(def->number);
      v.is_signed = def->sign;
      return v;
    // Kind 3 is a plain number: the result comes from the number field, since parse_publics sets
    // no value for it.
    case 3:
      v.found = true;
      v.value = def->number;
      v.is_signed = def->sign;
      return v;
    // The name is defined, but its kind has no value to give, so found stays false.
    default:
      message(run, Msg::kTypeDiffers, ref->name);
      return v;
  }
}

}  // namespace lnk
