// The check items of -h: one byte each, 0 until -h names it; every check
// diagnostic is printed only while one of its items is on.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace chk {

enum class Item : uint8_t { q, t, e, m, s0, s1, s2, s3, s4, s5, s6, s7, pn, pa, c, kCount };

struct ItemRow {
  std::string_view name;
  Item item;
  uint16_t code;  // the sub-word's code in the option table
};

inline constexpr ItemRow kItems[] = {
    {"q", Item::q, 1},    {"t", Item::t, 2},    {"e", Item::e, 3},    {"m", Item::m, 4},    {"s0", Item::s0, 5},
    {"s1", Item::s1, 6},  {"s2", Item::s2, 7},  {"s3", Item::s3, 8},  {"s4", Item::s4, 9},  {"s5", Item::s5, 10},
    {"s6", Item::s6, 11}, {"s7", Item::s7, 12}, {"pn", Item::pn, 13}, {"pa", Item::pa, 14}, {"c", Item::c, 15},
};
static_assert(std::size(kItems) == static_cast<size_t>(Item::kCount));
static_assert(kItems[0].item == Item::q && kItems[14].item == Item::c && kItems[14].code == 15);

struct CheckItems {
  std::array<uint8_t, static_cast<size_t>(Item::kCount)> on{};
  bool operator[](Item i) const { return on[static_cast<size_t>(i)] != 0; }
  void set(Item i) { on[static_cast<size_t>(i)] = 1; }
};

// One -h option's text after "-h": its items, separated by ',' or ';',
// each named in full or by a prefix of one item alone. A part that names
// no item prints "invalid option <shown> " on out; the others are set.
// Returns the number of bad parts.
int apply_item_text(CheckItems& items, std::string_view text, std::string_view shown, std::FILE* out);

}  // namespace chk
