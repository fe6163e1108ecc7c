// The Symbol List: the public symbols in name order with their values,
// kinds, where they come from, and "@" for one no module references.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/link/lists/map_list_parts.h"
#include "toolchain/link/resolve/name_table.h"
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

// A symbol and the first sixteen bytes of its name as two big-endian
// numbers, zeros past its end.
struct Keyed {
  uint64_t key[2];
  const Symbol* symbol;
};

// The keys in order, by a radix sort a byte at a time from the last byte
// of the keys to the first, each pass stable; a byte all keys share (most
// of a program's names begin alike) takes no pass. Its cost grows as the
// symbols do, where a comparison sort's grew faster (n log n, and a sort
// of a million symbols was a fifth of the list). Names whose sixteen bytes
// are alike are then ordered whole.
void sort_by_keys(ZeroedArray<Keyed>& order, size_t n) {
  constexpr size_t kBytes = 16;
  auto byte_of = [](const Keyed& k, size_t b) { return static_cast<uint8_t>(k.key[b / 8] >> (8 * (7 - b % 8))); };
  std::vector<std::array<uint32_t, 256>> counts(kBytes);
  for (auto& c : counts) c.fill(0);
  for (size_t i = 0; i < n; ++i)
    for (size_t b = 0; b < kBytes; ++b) ++counts[b][byte_of(order[i], b)];
  ZeroedArray<Keyed> other(n);
  Keyed* from = &order[0];
  Keyed* to = &other[0];
  for (size_t b = kBytes; b-- > 0;) {
    std::array<uint32_t, 256>& c = counts[b];
    if (std::find(c.begin(), c.end(), n) != c.end()) continue;
    uint32_t at = 0;
    for (uint32_t& k : c) at += std::exchange(k, at);
    for (size_t i = 0; i < n; ++i) to[c[byte_of(from[i], b)]++] = from[i];
    std::swap(from, to);
  }
  if (from != &order[0]) std::copy(from, from + n, &order[0]);
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    while (j < n && order[j].key[0] == order[i].key[0] && order[j].key[1] == order[i].key[1]) ++j;
    if (j - i > 1)
      std::sort(&order[i], &order[j], [](const Keyed& x, const Keyed& y) { return x.symbol->name < y.symbol->name; });
    i = j;
  }
}

}  // namespace

void write_symbol_list(MapList& map) {
  const auto& publics = map.link.resolution.publics;
  if (publics.empty()) return;
  // The names in byte order. Keys of their first sixteen bytes order them
  // as their bytes do wherever two of them differ there, and only names
  // that share all sixteen are compared whole: string comparisons were
  // most of the list's cost, and grew faster than the symbols.
  //
  // The table gives its symbols in hash order, scattered over the symbol
  // records and the name pool: reading a key is two cache misses, one for
  // the record and one for its name, which at a million symbols took more
  // time than the sort. Both are prefetched some symbols ahead, the record
  // first and its name once the record is in the cache.
  const size_t n = publics.size();
  ZeroedArray<const Symbol*> symbols(n);
  ZeroedArray<Keyed> order(n);
  size_t count = 0;
  for (const auto& entry : publics) symbols[count++] = entry.second;
  constexpr size_t kRecordAhead = 16, kNameAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + kRecordAhead < count) __builtin_prefetch(symbols[i + kRecordAhead]);
    if (i + kNameAhead < count) __builtin_prefetch(symbols[i + kNameAhead]->name.data());
    const std::string_view name = symbols[i]->name;
    Keyed& k = order[i];
    k.symbol = symbols[i];
    for (size_t h = 0; h < 2; ++h) {
      uint64_t key = 0;
      for (size_t j = 8 * h; j < 8 * h + 8; ++j)
        key = key << 8 | (j < name.size() ? static_cast<uint8_t>(name[j]) : 0u);
      k.key[h] = key;
    }
  }
  symbols.clear();
  sort_by_keys(order, count);

  ListPage& page = map.page;
  const int name_width = page.width() - 35;
  page.start_list("Symbol List");
  char text[96];
  std::snprintf(text, sizeof text, "Symbol Value        Type   Def.  Symbol Name (Top%3d)", name_width);
  std::string header(text);
  header.resize(static_cast<size_t>(page.width()), ' ');
  header.back() = 'C';
  page.set_column_header(std::move(header));
  for (size_t i = 0; i < count; ++i) {
    if (map.stopped()) return;
    const Symbol& s = *order[i].symbol;
    const std::string_view name = s.name;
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
