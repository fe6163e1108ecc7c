// Multiply and divide by an operand (map 12). Their records carry no cycle
// count: the entry holds the prefixes' cycles and the surcharge, and the
// executor adds its own count, fixed for a multiplication and by outcome
// for a division.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

enum class Signedness : uint8_t { kUnsigned, kSigned };

// MULU, MUL A,ea: AL = the low byte of AL times the byte, a 16-bit
// product, AH kept. MULUW, MULW A,ea: A = AL times the word, a 32-bit
// product. No flag.
template <Signedness S, int Width, class Operand, uint32_t Cycles>
struct Multiply {
  static_assert(Width == 8 || Width == 16);

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t x = Operand::read(m, e, extra) & mask;
    const uint32_t a = c.a & mask;
    uint32_t product;
    if constexpr (S == Signedness::kUnsigned) {
      product = a * x;
    } else if constexpr (Width == 8) {
      product = static_cast<uint32_t>(static_cast<int8_t>(a) * static_cast<int8_t>(x));
    } else {
      product = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(a)) * static_cast<int16_t>(x));
    }
    if constexpr (Width == 8) set_al(c, product);
    else c.a = product;
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + Cycles + extra;
  }
};

// The cycles a division adds, by outcome.
struct DivideCycles {
  uint32_t by_zero;
  uint32_t out_of_range;         // nothing stored
  uint32_t stored_out_of_range;  // the truncated results stored (signed only)
  uint32_t in_range;
};

// DIVU A,ea (AL by a byte), DIVUW A,ea (A by a word), DIV and DIVW, the
// signed ones on magnitudes: the quotient into AL (a byte zero-extended),
// the remainder into the operand, V and C for a zero divisor (both 1) and
// a quotient out of range (V). A signed quotient of magnitude up to 0x80
// (0x8000) is in range whatever its sign; above it, a quotient that still
// fits the width unsigned is stored truncated with V set. N and Z are
// never written. Where a refused write of the remainder could show it, V
// and C are written as the instruction writes them: before the write by
// DIV and by an in-range DIVW, after it by the others.
template <Signedness S, int Width, class Operand, DivideCycles K>
struct Divide {
  static_assert(Width == 8 || Width == 16);

  template <bool NoFlags>
  static void set_vc(Cpu& c, uint32_t v, uint32_t carry) {
    if constexpr (!NoFlags) {
      c.v = v;
      c.c = carry;
    }
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t d = Operand::read(m, e, extra) & WidthBits<Width>::mask;
    const uint32_t added = divide<NoFlags>(m, e, d, extra);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + added + extra;
  }

  // The division by d, its stores and flags; answers the outcome's cycles.
  template <bool NoFlags>
  static uint32_t divide(Machine* m, DecodedInsn* e, uint32_t d, uint32_t& extra) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    Cpu& c = m->cpu;
    if (d == 0) {
      set_vc<NoFlags>(c, 1, 1);
      return K.by_zero;
    }
    // The dividend: AL for a byte divisor, A for a word.
    const uint32_t n = Width == 8 ? c.a & 0xFFFF : c.a;
    if constexpr (S == Signedness::kUnsigned) {
      const uint32_t q = n / d, r = n % d;
      if (q > mask) {
        set_vc<NoFlags>(c, 1, 0);
        return K.out_of_range;
      }
      set_al(c, q);
      Operand::write(m, e, r, extra);
      set_vc<NoFlags>(c, 0, 0);
      return K.in_range;
    } else {
      using Dividend = WidthBits<Width * 2>;
      const bool n_negative = Dividend::sign(n);
      const bool d_negative = WidthBits<Width>::sign(d);
      const uint32_t un = (n_negative ? 0 - n : n) & Dividend::mask;
      const uint32_t ud = (d_negative ? 0 - d : d) & mask;
      const uint32_t q = un / ud, r = un % ud;
      constexpr uint32_t limit = uint32_t{1} << (Width - 1);
      const bool in_range = q <= limit;
      if (q > mask) {
        set_vc<NoFlags>(c, 1, 0);
        return K.out_of_range;
      }
      const bool flags_first = Width == 8 || in_range;
      if (flags_first) set_vc<NoFlags>(c, in_range ? 0 : 1, 0);
      set_al(c, (n_negative != d_negative ? 0 - q : q) & mask);
      Operand::write(m, e, (n_negative ? 0 - r : r) & mask, extra);
      if (!flags_first) set_vc<NoFlags>(c, 1, 0);
      return in_range ? K.in_range : K.stored_out_of_range;
    }
  }
};

}  // namespace wv513f3::operands
