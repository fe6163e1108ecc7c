// The cross-reference list: every user symbol in name order with its
// kind, value, the line that defines it and the lines that refer to it.
// The linker adds the final section addresses to the values it finds in
// columns 39-46 (41-46 for a section) of the entries whose definition
// line, read from column 48 up to the "#", lies in a relocated section.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

std::string hex_digits_text(unsigned long value, int digits) {
  std::string text;
  append_hex(text, value, digits);
  return text;
}

std::string decimal_text(unsigned long value, int width) {
  std::string text;
  append_decimal(text, value, width);
  return text;
}

using fe::SymbolEntry;

constexpr int kNameColumn = 1;
constexpr int kNameWidth = 28;
constexpr int kAttributeColumn = 30;
constexpr int kValueColumn = 39;
constexpr int kSectionAddressColumn = 41;
constexpr int kBitColumn = 47;
constexpr int kDefinitionColumn = 49;
constexpr int kDefinitionMarkColumn = 55;
constexpr int kReferenceColumn = 56;
constexpr int kReferenceWidth = 6;

bool reserved_word(const SymbolEntry& e) { return e.kind >= 8 && e.kind <= 17; }

bool in_structure_body(const SymbolEntry& e) { return e.section && e.section->structure; }

// The attribute words, and whether the entry shows a value and a section
// address in their columns.
struct Attributes {
  std::string text;
  bool value = false;
  bool address = false;
  uint32_t address_value = 0;
  bool definition = true;
};

Attributes attributes(const SymbolEntry& e) {
  Attributes a;
  const bool exported = e.flags & fe::kSymFlagExported;
  const bool structure = e.more & fe::kSymInStructure;
  switch (e.kind) {
    case fe::kSymUndefined:
      a.text = "UNDEFINED";
      a.definition = false;
      break;
    case fe::kSymAbsolute:
      a.text = in_structure_body(e) ? "STRU/MEM" : "ABS";
      if (exported) a.text += "/EXP";
      a.value = true;
      break;
    case fe::kSymAbsLabel:
    case fe::kSymRelLabel:
      if (structure) a.text = "STRU/";
      a.text += e.kind == fe::kSymAbsLabel ? "ABS" : "REL";
      if (exported) a.text += "/EXP";
      a.value = true;
      break;
    case fe::kSymImported:
      a.text = "IMP";
      a.definition = false;
      break;
    case fe::kSymSection: {
      const fe::SectionRecord* s = e.section;
      if (s && s->structure) {
        a.text = "STRU/TAG";
      } else if (!s || s->type == fe::kSecDummy) {
        a.text = "SECT/DUM";
      } else {
        a.text = s->relocatable ? "SECT/REL" : "SECT/ABS";
        a.address = true;
        a.address_value = s->relocatable ? 0 : s->base;
      }
      break;
    }
    case fe::kSymRegList:
      a.text = "REGLIST";
      a.value = true;
      break;
    case fe::kSymGroup:
      a.text = "SECTION GROUP";
      break;
    default:
      break;
  }
  return a;
}

// The reference positions, oldest first; the stored chain runs newest
// first and stays as it is.
std::vector<uint32_t> reference_positions(const be::BeRun& run, const SymbolEntry& e) {
  const std::vector<fe::Reference>& table = run.fe.symbols.references;
  std::vector<uint32_t> positions;
  for (uint32_t n = e.last_reference; n != 0 && n < table.size(); n = table[n].previous) {
    positions.push_back(table[n].position);
    // A chain always runs to lower numbers; anything else would not end.
    if (table[n].previous >= n) break;
  }
  std::reverse(positions.begin(), positions.end());
  return positions;
}

void symbol_entry(Listing& L, const SymbolEntry& e, int per_line) {
  put_leadered_name(L, e.name, kNameColumn, kNameWidth);

  const Attributes a = attributes(e);
  put_text(L, a.text, kAttributeColumn);
  if (a.value) put_text(L, hex_digits_text(e.value, 8), kValueColumn);
  if (a.address) put_text(L, hex_digits_text(a.address_value, 6), kSectionAddressColumn);
  if (e.flags & fe::kSymFlagBit) put_field(L, number_text(":%lu", e.bit_value), Field{kBitColumn, 2}, 1);
  if (a.definition) {
    put_field(L, lline_text(L, e.position % 100000), Field{kDefinitionColumn, kDefinitionMarkColumn - kDefinitionColumn}, 1);
    put_text(L, "#", kDefinitionMarkColumn);
  }

  const std::vector<uint32_t> refs = reference_positions(L.run, e);
  for (size_t k = 0; k < refs.size(); ++k) {
    const int line = 1 + static_cast<int>(k / static_cast<size_t>(per_line));
    const int column = kReferenceColumn + kReferenceWidth * static_cast<int>(k % static_cast<size_t>(per_line));
    put_field(L, decimal_text(refs[k], 6), Field{column, kReferenceWidth}, line);
  }
}

}  // namespace

void cross_reference_list(Listing& L) {
  be::BeRun& run = L.run;
  L.part = kPartCrossReference;
  reset_template(L, 0);
  page_heading(L);

  const fe::SymbolTable& table = run.fe.symbols;
  std::vector<const SymbolEntry*> symbols;
  try {
    symbols.reserve(table.entries.size());
  } catch (const std::bad_alloc&) {
    report_option_message(run, Msg::kNoMemory, std::string("CR-0001"));
    return;
  }
  for (const SymbolEntry* head : table.heads)
    for (const SymbolEntry* e = head; e; e = e->next)
      if (!reserved_word(*e)) symbols.push_back(e);
  // Names compare as unsigned bytes, a prefix first; no two are equal.
  std::sort(symbols.begin(), symbols.end(),
            [](const SymbolEntry* a, const SymbolEntry* b) { return a->name < b->name; });

  abort_check(run);
  // A width below the first reference column still lists one a line.
  const int per_line = std::max((static_cast<int>(L.width) - 56) / 6, 1);
  for (const SymbolEntry* e : symbols) {
    symbol_entry(L, *e, per_line);
    put_lines(L);
  }
}

}  // namespace qasm::lst
