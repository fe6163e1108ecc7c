// The instructions that combine the two halves of A: the packed-decimal
// ADDDC and SUBDC, the unsigned multiplies MULU and MULUW, the unsigned
// divide DIVU. Their flag rules are their own. MULU, MULUW and DIVU carry
// no cycle count in their records: the entry holds only the prefixes'
// cycles and the executor adds its own, fixed for a multiply and by
// outcome for the divide.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::halves {

// ---- Decimal adjust ---------------------------------------------------------------

// The result byte and the flags of a decimal add or subtract.
struct DecimalResult {
  uint32_t r;
  ArithmeticFlags flags;
  constexpr bool operator==(const DecimalResult&) const = default;
};

// a + b + carry in packed decimal. V is the signed overflow of adding the
// adjustment (bit 7 clear) to the plain sum's low byte.
constexpr DecimalResult decimal_add(uint32_t a, uint32_t b, uint32_t carry) {
  const uint32_t low = (a & 0x0F) + (b & 0x0F) + carry;
  const uint32_t s = a + b + carry;
  uint32_t adjust = low > 9 ? 6 : 0;
  if (s > 0x99) adjust += 0x60;
  const uint32_t r = (s + adjust) & 0xFF;
  const uint32_t c = (s & 0xFF) + adjust > 0xFF || s > 0x99;
  const uint32_t v = !(s & 0x80) && (r & 0x80);
  return {r, {c, v, r == 0, r >> 7}};
}

// a - b - borrow in packed decimal; V likewise of subtracting the
// adjustment.
constexpr DecimalResult decimal_subtract(uint32_t a, uint32_t b, uint32_t borrow) {
  const int32_t low = static_cast<int32_t>(a & 0x0F) - static_cast<int32_t>(b & 0x0F) - static_cast<int32_t>(borrow);
  const int32_t d = static_cast<int32_t>(a) - static_cast<int32_t>(b) - static_cast<int32_t>(borrow);
  uint32_t adjust = low > 9 || low < 0 ? 6 : 0;
  if (d > 0x9F || d < 0) adjust += 0x60;
  const uint32_t low_byte = static_cast<uint32_t>(d) & 0xFF;
  const uint32_t r = (low_byte - adjust) & 0xFF;
  const uint32_t c = low_byte < adjust || d < 0;
  const uint32_t v = (low_byte & 0x80) && !(r & 0x80);
  return {r, {c, v, r == 0, r >> 7}};
}

enum class Decimal : uint8_t { kAdd, kSubtract };

// ADDDC A: AL = ALb + AHb + C; SUBDC A: AL = AHb - ALb - C; the byte
// zero-extended, AH kept.
template <Decimal D>
struct DecimalAdjust {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t low = c.a & 0xFF, high = ah(c) & 0xFF;
    const DecimalResult x = D == Decimal::kAdd ? decimal_add(low, high, c.c) : decimal_subtract(high, low, c.c);
    set_al(c, x.r);
    store_flags<NoFlags>(c, x.flags);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// ---- Multiply and divide ----------------------------------------------------------

inline constexpr uint32_t kMuluCycles = 2, kMuluwCycles = 4;

// MULU A: AL = ALb x AHb, AH kept. MULUW A: A = AL x AH. No flag.
template <int Width>
struct MultiplyHalves {
  static_assert(Width == 8 || Width == 16);

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    constexpr uint32_t mask = WidthBits<Width>::mask;
    const uint32_t product = (c.a & mask) * (ah(c) & mask);
    if constexpr (Width == 8) set_al(c, product);
    else c.a = product;
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + (Width == 8 ? kMuluCycles : kMuluwCycles);
  }
};

// The cycles DIVU A adds by outcome.
inline constexpr uint32_t kDivuByZero = 3, kDivuOutOfRange = 4, kDivuDone = 9;

// DIVU A: AH divided by ALb, unsigned; AL = the quotient, AH = the
// remainder. A zero divisor sets V and C, a quotient above 0xFF V alone,
// and both leave A as it was; a division done clears them. N and Z are
// never written, and after NCC neither are V and C.
struct DivideHalves {
  template <bool NoFlags>
  static void set_vc(Cpu& c, uint32_t v, uint32_t carry) {
    if constexpr (!NoFlags) {
      c.v = v;
      c.c = carry;
    }
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t divisor = c.a & 0xFF, dividend = ah(c);
    uint32_t added;
    if (divisor == 0) {
      set_vc<NoFlags>(c, 1, 1);
      added = kDivuByZero;
    } else if (dividend / divisor > 0xFF) {
      set_vc<NoFlags>(c, 1, 0);
      added = kDivuOutOfRange;
    } else {
      c.a = (dividend % divisor) << 16 | dividend / divisor;
      set_vc<NoFlags>(c, 0, 0);
      added = kDivuDone;
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + added;
  }
};

}  // namespace wv513f3::halves
