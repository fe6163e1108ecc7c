// The single-bit instructions behind first byte 0x6C: byte 1 is the
// operation and address space (bits 3-7) and the bit number (bits 0-2).
// One row per block of eight codes; the handler of each row is generated
// from it, and the codes no row names have no instruction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "targets/wd513s1/availability.h"
#include "targets/wd513s1/handlers.h"

namespace wd513s1::bit_group {

enum class BitOp : uint8_t {
  kLoad,          // A from the bit
  kStore,         // the bit from A
  kClear,
  kSet,
  kBranchClear,   // branch when the bit is 0
  kBranchSet,     // branch when the bit is 1
  kWaitSet,       // stay on the instruction until the bit is 1
  kWaitClear,     // until it is 0
  kTestAndSet,    // branch when the bit is 1, and set it
};

enum class Space : uint8_t {
  kIo,      // byte 2 in bank 0, absolute: a bank prefix sets 905
  kDirect,  // DPR x 256 + byte 2 in the data bank
  kData,    // bytes 2-3 in the data bank
};

struct Row {
  uint8_t first;  // and the seven codes after it, by bit number
  std::string_view mnemonic;
  BitOp op;
  Space space;
  uint16_t entry;         // the outcome of a single-outcome row, taken, or each poll
  uint16_t second_entry;  // not taken, or the poll that meets its condition
};

using enum BitOp;
using enum Space;

inline constexpr Row kRows[] = {
    {0x00, "MOVB A,io:bp", kLoad, kIo, 0x0D9, 0},
    {0x08, "MOVB A,dir:bp", kLoad, kDirect, 0x0DA, 0},
    {0x18, "MOVB A,addr16:bp", kLoad, kData, 0x0DB, 0},
    {0x20, "MOVB io:bp,A", kStore, kIo, 0x0DC, 0},
    {0x28, "MOVB dir:bp,A", kStore, kDirect, 0x0DD, 0},
    {0x38, "MOVB addr16:bp,A", kStore, kData, 0x0DE, 0},
    {0x40, "CLRB io:bp", kClear, kIo, 0x0DF, 0},
    {0x48, "CLRB dir:bp", kClear, kDirect, 0x0E0, 0},
    {0x58, "CLRB addr16:bp", kClear, kData, 0x0E1, 0},
    {0x60, "SETB io:bp", kSet, kIo, 0x0E2, 0},
    {0x68, "SETB dir:bp", kSet, kDirect, 0x0E3, 0},
    {0x78, "SETB addr16:bp", kSet, kData, 0x0E4, 0},
    {0x80, "BBC io:bp,rel", kBranchClear, kIo, 0x0E5, 0x0E6},
    {0x88, "BBC dir:bp,rel", kBranchClear, kDirect, 0x0E7, 0x0E8},
    {0x98, "BBC addr16:bp,rel", kBranchClear, kData, 0x0E9, 0x0EA},
    {0xA0, "BBS io:bp,rel", kBranchSet, kIo, 0x0EB, 0x0EC},
    {0xA8, "BBS dir:bp,rel", kBranchSet, kDirect, 0x0ED, 0x0EE},
    {0xB8, "BBS addr16:bp,rel", kBranchSet, kData, 0x0EF, 0x0F0},
    {0xC0, "WBTS io:bp", kWaitSet, kIo, 0x0F1, 0x0F2},
    {0xE0, "WBTC io:bp", kWaitClear, kIo, 0x0F3, 0x0F4},
    {0xF8, "SBBS addr16:bp,rel", kTestAndSet, kData, 0x0F5, 0x0F6},
};

constexpr bool branches(BitOp op) { return op == kBranchClear || op == kBranchSet || op == kTestAndSet; }
constexpr uint32_t length_of(const Row& r) { return (r.space == kData ? 4 : 3) + (branches(r.op) ? 1 : 0); }

// The bit's byte: an absolute address for io, an offset in the data bank
// for the others.
template <Space S>
uint32_t where(const Target& t) {
  if constexpr (S == kIo) return t.fetch[2];
  if constexpr (S == kDirect) return t.r[kDPR] << 8 | t.fetch[2];
  return imm16_at(t, 2);
}
template <Space S>
bool test_bit(Target& t, uint32_t at, int bit) {
  const uint32_t b = S == kIo ? read_mem(t, at, 1) : read_data(t, at, 1);
  return (b >> bit & 1) != 0;
}
// A bit store reads and writes the whole byte.
template <Space S>
void change_bit(Target& t, uint32_t at, int bit, bool set) {
  const uint32_t b = S == kIo ? read_mem(t, at, 1) : read_data_masked(t, at, 1);
  const uint32_t v = set ? b | 1u << bit : b & ~(1u << bit);
  if constexpr (S == kIo)
    write_mem(t, at, v, 1);
  else
    write_data(t, at, v, 1);
}
inline void set_z(Target& t, bool z) {
  if (!ncc_active(t)) set_flag(t, kFlagZ, z);
}

void wait_for_bit(Target& t, bool wanted, uint16_t poll_entry, uint16_t met_entry);

template <size_t I>
void handler(Target& t) {
  static constexpr Row row = kRows[I];
  constexpr uint32_t length = length_of(row);
  if constexpr (row.op == kWaitSet || row.op == kWaitClear) {
    wait_for_bit(t, row.op == kWaitSet, row.entry, row.second_entry);
    return;
  }
  fetch_operands(t, static_cast<int>(length) - 2);
  if constexpr (row.space == kIo) refuse_if(t, bank_prefix_active(t));
  const uint32_t at = where<row.space>(t);
  const int bit = t.fetch[1] & 7;
  uint16_t entry = row.entry;
  if constexpr (row.op == kLoad) {
    load_a8(t, test_bit<row.space>(t, at, bit) ? 0xFF : 0x00);
  } else if constexpr (row.op == kStore) {
    change_bit<row.space>(t, at, bit, get_al8(t) != 0);
  } else if constexpr (row.op == kClear || row.op == kSet) {
    change_bit<row.space>(t, at, bit, row.op == kSet);
  } else {
    bool set;
    if constexpr (row.op == kTestAndSet) {
      const uint32_t b = read_data_masked(t, at, 1);
      set = (b >> bit & 1) != 0;
      write_data(t, at, b | 1u << bit, 1);
    } else {
      set = test_bit<row.space>(t, at, bit);
    }
    set_z(t, !set);
    const bool taken = row.op == kBranchClear ? !set : set;
    if (taken)
      branch_rel(t, t.fetch[length - 1]);
    else
      entry = row.second_entry;
  }
  advance(t, length);
  add_entry(t, entry);
}

template <size_t... I>
constexpr void place(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  (([&] {
     for (int b = kRows[I].first; b < kRows[I].first + 8; ++b) g[b] = &handler<I>;
   }()),
   ...);
}

constexpr std::array<int, 256> coverage() {
  std::array<int, 256> n{};
  for (const Row& r : kRows)
    for (int b = r.first; b < r.first + 8; ++b) ++n[b];
  for (int b = 0; b < 256; ++b)
    if (undefined_everywhere(0x6C, static_cast<uint8_t>(b))) ++n[b];
  return n;
}
static_assert([] {
  for (int n : coverage())
    if (n != 1) return false;
  return true;
}(), "every second byte of 0x6C is named once");

constexpr std::array<Handler, 256> build() {
  std::array<Handler, 256> g{};
  for (Handler& h : g) h = op::undefined;
  place(g, std::make_index_sequence<std::size(kRows)>{});
  return g;
}

inline constexpr std::array<Handler, 256> kHandlers = build();

}  // namespace wd513s1::bit_group
