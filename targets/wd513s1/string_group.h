// The string instructions behind first byte 0x6E: MOVS over a bank pair,
// SCEQ and FILS over one bank, each generated from its bank codes and
// handed to the engines that let interrupts in between elements; and the
// block move MOVM between two bank:addr16 operands. Codes no row names
// have no instruction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "targets/wd513s1/availability.h"
#include "targets/wd513s1/handlers.h"

namespace wd513s1::string_group {

// Bits 5-4 of byte 1 pick size and direction; the bank codes take the
// low four bits (MOVS: bits 3-2 the destination, bits 1-0 the source).
// The banks are read when the instruction starts: a bank prefix does not
// change them, and like every other prefix it is refused.
template <int Pair>
void movs(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  move_string(t, bank_by_selector(t, Pair >> 2), bank_by_selector(t, Pair & 3));
}
template <int Bank>
void sceq(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  scan_string(t, bank_by_selector(t, Bank));
}
template <int Bank>
void fils(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  fill_string(t, bank_by_selector(t, Bank));
}

// The first second byte of each run of codes, by instruction.
inline constexpr uint8_t kMovsRuns[] = {0x00, 0x10, 0x20, 0x30};   // 16 codes each
inline constexpr uint8_t kSceqRuns[] = {0x80, 0x90, 0xA0, 0xB0};   // 4 codes each
inline constexpr uint8_t kFilsRuns[] = {0xC0, 0xE0};               // 4 codes each
inline constexpr uint8_t kMovmFirst = 0x40, kMovmLast = 0x5F;

template <int... P>
constexpr void place_movs(std::array<Handler, 256>& g, std::integer_sequence<int, P...>) {
  for (uint8_t run : kMovsRuns) ((g[run + P] = &movs<P>), ...);
}
template <int... B>
constexpr void place_one_bank(std::array<Handler, 256>& g, std::integer_sequence<int, B...>) {
  for (uint8_t run : kSceqRuns) ((g[run + B] = &sceq<B>), ...);
  for (uint8_t run : kFilsRuns) ((g[run + B] = &fils<B>), ...);
}

constexpr std::array<int, 256> coverage() {
  std::array<int, 256> n{};
  for (uint8_t run : kMovsRuns)
    for (int b = run; b < run + 16; ++b) ++n[b];
  for (uint8_t run : kSceqRuns)
    for (int b = run; b < run + 4; ++b) ++n[b];
  for (uint8_t run : kFilsRuns)
    for (int b = run; b < run + 4; ++b) ++n[b];
  for (int b = kMovmFirst; b <= kMovmLast; ++b) ++n[b];
  for (int b = 0; b < 256; ++b)
    if (undefined_everywhere(0x6E, static_cast<uint8_t>(b))) ++n[b];
  return n;
}
static_assert([] {
  for (int n : coverage())
    if (n != 1) return false;
  return true;
}(), "every second byte of 0x6E is named once");

constexpr std::array<Handler, 256> build() {
  std::array<Handler, 256> g{};
  for (Handler& h : g) h = op::undefined;
  place_movs(g, std::make_integer_sequence<int, 16>{});
  place_one_bank(g, std::make_integer_sequence<int, 4>{});
  for (int b = kMovmFirst; b <= kMovmLast; ++b) g[b] = op::movm_banks;
  return g;
}

inline constexpr std::array<Handler, 256> kHandlers = build();

}  // namespace wd513s1::string_group
