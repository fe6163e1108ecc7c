// The signed multiply and divide between the halves of A (map 3): MUL A
// and MULW A write no flag, DIV A writes V and C only. Their records
// carry no cycle count: the entry holds the prefixes' cycles and the
// executor adds its own, fixed for the products and by outcome for the
// division.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::signed_halves {

// MUL A: AL = AH's low byte times AL's low byte, signed, 16 bits; AH kept.
struct MultiplyBytes {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    set_al(c, static_cast<uint32_t>(static_cast<int8_t>(ah(c)) * static_cast<int8_t>(al(c))));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + 4;
  }
};

// MULW A: A = AH times AL, signed, 32 bits.
struct MultiplyWords {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    c.a = static_cast<uint32_t>(int32_t{static_cast<int16_t>(ah(c))} * static_cast<int16_t>(al(c)));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + 6;
  }
};

// What DIV A does with a dividend and a divisor (the divisor not 0).
struct ByteDivision {
  uint32_t quotient;   // into AL
  uint32_t remainder;  // into AH
  bool stored;
  bool overflow;
};

// On magnitudes: a quotient of magnitude up to 128 is in range whatever
// the signs; one of 256 or more stores nothing; in between the results
// are stored truncated to a byte with V set. The remainder takes the
// dividend's sign.
constexpr ByteDivision divide_bytes(int32_t dividend, int32_t divisor) {
  const uint32_t mag = static_cast<uint32_t>(dividend < 0 ? -dividend : dividend);
  const uint32_t s = static_cast<uint32_t>(divisor < 0 ? -divisor : divisor);
  const uint32_t q = mag / s, r = mag % s;
  const uint32_t quotient = (dividend < 0) == (divisor < 0) ? q : (0 - q) & 0xFF;
  const uint32_t remainder = dividend >= 0 ? r : (0 - r) & 0xFF;
  if (q <= 128) return {quotient, remainder, true, false};
  return {quotient, remainder, q < 256, true};
}

static_assert(divide_bytes(100, 7).quotient == 0x0E && divide_bytes(100, 7).remainder == 2);
static_assert(divide_bytes(-100, 7).quotient == 0xF2 && divide_bytes(-100, 7).remainder == 0xFE);
static_assert(divide_bytes(100, -7).quotient == 0xF2 && divide_bytes(100, -7).remainder == 2);
static_assert(divide_bytes(128, 1).quotient == 0x80 && !divide_bytes(128, 1).overflow);
static_assert(divide_bytes(-128, 1).quotient == 0x80 && !divide_bytes(-128, 1).overflow);
static_assert(divide_bytes(200, 1).stored && divide_bytes(200, 1).overflow);
static_assert(!divide_bytes(0x1000, 1).stored && !divide_bytes(-32768, -1).stored);

// DIV A: AH (signed word) by AL's low byte (signed): 3 cycles for a zero
// divisor (V and C set, A kept), 5 out of range (V set, C cleared), 11 in
// range (V and C cleared). NCC keeps V and C, the rest the same.
struct DivideHalves {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const auto cycles = static_cast<uint32_t>(e->cycles);
    fall_through(m, e);
    const int32_t divisor = static_cast<int8_t>(al(c));
    if (divisor == 0) {
      if constexpr (!NoFlags) c.v = c.c = 1;
      return cycles + 3;
    }
    const ByteDivision d = divide_bytes(static_cast<int16_t>(ah(c)), divisor);
    if (d.stored) c.a = d.remainder << 16 | d.quotient;
    if constexpr (!NoFlags) {
      c.v = d.overflow ? 1 : 0;
      c.c = 0;
    }
    return cycles + (d.overflow ? 5 : 11);
  }
};

}  // namespace wv513f3::signed_halves
