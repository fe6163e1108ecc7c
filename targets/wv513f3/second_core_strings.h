// The second core's own block moves, string scans and string fills (map 2).
// Every opcode has routines of its own, its widths, direction and banks
// fixed, so each is a row of one byte. A block move changes no flag, so
// its NCC words are its plain ones: words 1 and 2 hold one routine,
// words 3 and 4 the CMR one. The scans and fills have four.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "targets/wv513f3/exec_second_strings.h"
#include "targets/wv513f3/joined_rows.h"
#include "targets/wv513f3/second_core_executors.h"
#include "targets/wv513f3/second_core_variants.h"

namespace wv513f3::second_core {

namespace string_rows {

using second_strings::Bank;
using second_strings::Direction;

inline constexpr uint8_t kStringMap = 2;

template <Pattern P, class Op>
constexpr OwnExecutorRow at_byte(uint32_t byte) {
  return row<P, Op>(kStringMap, static_cast<uint8_t>(byte), static_cast<uint8_t>(byte));
}

// The sixteen bank pairs of a block move from its first byte: the
// destination in bits 3-2, the source in bits 1-0. MOVSWD within PCB and
// from DTB into PCB (0x30, 0x31) run to their end.
template <int Width, Direction D, uint32_t First, size_t... I>
constexpr std::array<OwnExecutorRow, sizeof...(I)> moves(std::index_sequence<I...>) {
  constexpr bool kDownWords = Width == 16 && D == Direction::kDown;
  return {at_byte<Pattern::kBank, second_strings::BlockMove<Width, D, Bank(I >> 2), Bank(I & 3), !(kDownWords && I < 2)>>(
      First + I)...};
}
template <int Width, Direction D, uint32_t First, size_t... I>
constexpr std::array<OwnExecutorRow, sizeof...(I)> scans(std::index_sequence<I...>) {
  return {at_byte<Pattern::kBoth, second_strings::Scan<Width, D, Bank(I)>>(First + I)...};
}
template <int Width, uint32_t First, size_t... I>
constexpr std::array<OwnExecutorRow, sizeof...(I)> fills(std::index_sequence<I...>) {
  return {at_byte<Pattern::kBoth, second_strings::Fill<Width, Bank(I)>>(First + I)...};
}

}  // namespace string_rows

inline constexpr auto kStringsRows = [] {
  using namespace string_rows;
  constexpr auto b16 = std::make_index_sequence<16>{};
  constexpr auto b4 = std::make_index_sequence<4>{};
  return joined(moves<8, Direction::kUp, 0x00>(b16), moves<8, Direction::kDown, 0x10>(b16),
                moves<16, Direction::kUp, 0x20>(b16), moves<16, Direction::kDown, 0x30>(b16),
                scans<8, Direction::kUp, 0x80>(b4), scans<8, Direction::kDown, 0x90>(b4),
                scans<16, Direction::kUp, 0xA0>(b4), scans<16, Direction::kDown, 0xB0>(b4),
                fills<8, 0xC0>(b4), fills<16, 0xE0>(b4));
}();

// 64 block moves, 16 scans and 8 fills, each opcode once.
static_assert(covers_each_once(kStringsRows, 88));

}  // namespace wv513f3::second_core
