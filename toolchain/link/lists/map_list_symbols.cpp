// The Symbol List: the public symbols in name order with their values,
// kinds, where they come from, and "@" for one no module references.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/link/lists/map_list_parts.h"
#include "toolchain/link/resolve/symbols.h"

namespace lnk {

namespace {

struct SymbolColumns {
  int open = 0;
  int address = 1;
  int number_open = 9;
  int number = 10;
  int type = 20;
  int origin = 27;
  int unused = 33;
  int name = 34;
};
constexpr SymbolColumns kColumns;
constexpr size_t kMostExpressionBytes = 7;

// The definition a symbol finally stands for (itself when it names no
// further one; null for a chain that never ends).
const Symbol* final_definition(const Symbol& s) { return s.target ? definition_of(&s) : &s; }

// A definition's address: its value, plus its section's run address in an
// output with final addresses (a -df number has no section). Only labels
// and bits of a section lie in one: a number or a bit at a byte address,
// which a -df symbol may stand for, gives the number or the byte address,
// as relocation takes them.
uint32_t address_of(const LinkContext& run, const Symbol* def) {
  if (!def) return 0;
  if (def->kind > kAddress && def->kind != kBitOfSection) return def->kind == kNumber ? def->number : def->value;
  if (run.output_kind() == OutputKind::kRelocatable || !def->module) return def->value;
  if (def->section >= def->module->pieces.size()) return def->value;
  return def->module->pieces[def->section]->a.address + def->value;
}

// The number in decimal: negative when signed with the top bit of its
// first byte set, "+" before another signed one.
std::string decimal(const Symbol& s) {
  const std::vector<uint8_t> bytes = symbol_number_bytes(s);
  int64_t value = 0;
  for (uint8_t b : bytes) value = value * 256 + b;
  char sign = 0;
  if (s.sign) {
    if (bytes[0] & 0x80) value -= int64_t{1} << (8 * bytes.size());
    sign = value < 0 ? '-' : '+';
  }
  std::string text = std::to_string(value < 0 ? -value : value);
  if (sign) text.insert(text.begin(), sign);
  return text;
}

void put_value(MapList& map, const Symbol& s) {
  ListPage& page = map.page;
  switch (s.kind) {
    case kNumber: {
      std::string text = s.sign ? "(S;" : "(U;";
      const std::vector<uint8_t> bytes = symbol_number_bytes(s);
      char hex[4];
      for (size_t i = 0; i < bytes.size() && i < kMostExpressionBytes; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
      }
      if (bytes.size() > kMostExpressionBytes) text += '&';
      text += ')';
      page.put(kColumns.open, text);
      return;
    }
    case kBitOfSection:
    case kBitAt:
      page.put_hex8(kColumns.address, s.kind == kBitAt ? s.value : address_of(map.run, final_definition(s)));
      page.put_char(kColumns.number_open, '(');
      page.put(kColumns.number, decimal(s) + ")");
      return;
    default:
      page.put_hex8(kColumns.address, address_of(map.run, final_definition(s)));
      page.put(kColumns.number_open, map.run.output_kind() == OutputKind::kRelocatable ? "(REL)" : "(ABS)");
      return;
  }
}

std::string_view origin(const Symbol& s) {
  if ((s.flags & kSymbolDefinedByOption) && !s.module) return "user";
  return (s.flags & kSymbolFromLibrary) ? "LIB" : "OM/LM";
}

}  // namespace

void write_symbol_list(MapList& map) {
  const auto& publics = map.link.resolution.publics;
  if (publics.empty()) return;
  // The names in byte order. Each is sorted by its first eight bytes read
  // as one big-endian number (zeros past its end), which orders them as
  // their bytes do wherever two of them differ there, and only names that
  // share all eight are compared whole: string comparisons were most of
  // the list's cost, and grew faster than the symbols.
  struct Keyed {
    uint64_t key;
    std::string_view name;
    const Symbol* symbol;
  };
  std::vector<Keyed> order;
  order.reserve(publics.size());
  for (const auto& [name, symbol] : publics) {
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i)
      key = key << 8 | (i < name.size() ? static_cast<uint8_t>(name[i]) : 0u);
    order.push_back({key, name, symbol});
  }
  std::sort(order.begin(), order.end(), [](const Keyed& x, const Keyed& y) {
    if (x.key != y.key) return x.key < y.key;
    return x.name < y.name;
  });

  ListPage& page = map.page;
  const int name_width = page.width() - 35;
  page.start_list("Symbol List");
  char text[96];
  std::snprintf(text, sizeof text, "Symbol Value        Type   Def.  Symbol Name (Top%3d)", name_width);
  std::string header(text);
  header.resize(static_cast<size_t>(page.width()), ' ');
  header.back() = 'C';
  page.set_column_header(std::move(header));
  for (const auto& [key, name, symbol] : order) {
    if (map.stopped()) return;
    const Symbol& s = *symbol;
    put_value(map, s);
    page.put(kColumns.type, symbol_kind_word(s.kind));
    page.put(kColumns.origin, origin(s));
    const bool both = (s.flags & kSymbolPublic) && (s.flags & kSymbolExternal);
    if (!both) page.put_char(kColumns.unused, '@');
    page.put_name(kColumns.name, name_width, name);
    page.write_data_line();
  }
}

}  // namespace lnk
