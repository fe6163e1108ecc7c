// The accumulator reshaped in place: AL shifted by one place, ALb or AL
// extended, bytes or halves exchanged. The shifts and extensions write no
// flag after NCC (T included); the swaps write none at all.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::reshape {

enum class Shift : uint8_t { kLeft, kArithmeticRight, kLogicalRight };

// LSLW A: C = bit 15; T kept. ASRW A and LSRW A: T = T OR the old C, then
// C = bit 0; ASRW keeps bit 15, LSRW clears it (N = 0). Z and N of the
// new AL; V kept.
template <Shift S>
struct ShiftAl {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t v = al(c);
    uint32_t r, out;
    if constexpr (S == Shift::kLeft) {
      r = v << 1 & 0xFFFF;
      out = v >> 15;
    } else {
      r = v >> 1 | (S == Shift::kArithmeticRight ? v & 0x8000 : 0);
      out = v & 1;
    }
    set_al(c, r);
    if constexpr (!NoFlags) {
      if constexpr (S != Shift::kLeft) c.t |= c.c;
      c.c = out;
      store_move_flags<false>(c, sign_rule<16>(r));
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

enum class Extension : uint8_t { kSignByte, kZeroByte, kSignWord, kZeroWord };

// EXT and ZEXT: ALb into AL, the move rule at 16 bits. EXTW and ZEXTW: AL
// into A, the move rule at 32 bits.
template <Extension X>
struct Extend {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    if constexpr (X == Extension::kSignByte || X == Extension::kZeroByte) {
      const uint32_t b = c.a & 0xFF;
      const uint32_t r = X == Extension::kSignByte ? static_cast<uint32_t>(static_cast<int8_t>(b)) & 0xFFFF : b;
      set_al(c, r);
      store_move_flags<NoFlags>(c, sign_rule<16>(r));
    } else {
      const uint32_t w = al(c);
      c.a = X == Extension::kSignWord ? static_cast<uint32_t>(static_cast<int16_t>(w)) : w;
      store_move_flags<NoFlags>(c, sign_rule<32>(c.a));
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// SWAP: the bytes of AL exchanged, AH kept.
struct SwapBytes {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t v = al(c);
    set_al(c, (v & 0xFF) << 8 | v >> 8);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// SWAPW: AL and AH exchanged.
struct SwapHalves {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    c.a = c.a << 16 | c.a >> 16;
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

}  // namespace wv513f3::reshape
