// Multiply and divide by an operand (map 12). Their records carry no cycle
// count: the entry holds the prefixes' cycles and the surcharge, and the
// executor adds its own count, fixed for a multiplication and by outcome
// for a division.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

enum class Signedness : uint8_t { kUnsigned, kSigned };

// What a multiplication adds to the entry's cycles: product when it is
// computed; short_path when the factor short_test names is 0 (the product
// is then 0 all the same); negative on top of product when the product is
// negative at its width (16 bits for bytes, 32 for words).
struct MultiplyCycles {
  enum class Test : uint8_t { kNone, kOperand, kAccumulator };
  uint32_t product;
  uint32_t short_path = 0;
  Test short_test = Test::kNone;
  uint32_t negative = 0;
};

// MULU, MUL A,ea: AL = the low byte of AL times the byte, a 16-bit
// product, AH kept. MULUW, MULW A,ea: A = AL times the word, a 32-bit
// product. No flag. The operand is read before anything else, so a
// refused read leaves A as it was.
template <Signedness S, int Width, class Operand, MultiplyCycles K>
struct MultiplyTimed {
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
    return static_cast<uint32_t>(e->cycles) + cost(a, x, product) + extra;
  }

  static constexpr uint32_t cost(uint32_t a, uint32_t x, uint32_t product) {
    using Test = MultiplyCycles::Test;
    if ((K.short_test == Test::kOperand && x == 0) || (K.short_test == Test::kAccumulator && a == 0))
      return K.short_path;
    return K.product + (WidthBits<Width * 2>::sign(product) ? K.negative : 0);
  }
};

// The first core's: the same count whatever the factors.
template <Signedness S, int Width, class Operand, uint32_t Cycles>
using Multiply = MultiplyTimed<S, Width, Operand, MultiplyCycles{Cycles}>;

enum class DivideOutcome : uint8_t { kByZero, kOutOfRange, kStoredOutOfRange, kInRange };

// The cycles a division adds, by outcome. The first core's depend on the
// outcome alone. The second core's also tell an overflow caught early
// (the divisor's magnitude below the dividend's shifted right by 8, for
// words too) from one found late, and charge a cycle more for a negative
// dividend in the outcomes negative names (bits by DivideOutcome).
struct DivideCycles {
  uint32_t by_zero;
  uint32_t out_of_range;         // nothing stored; caught early where that counts
  uint32_t stored_out_of_range;  // the truncated results stored (signed only)
  uint32_t in_range;
  uint32_t late_out_of_range = 0;  // nothing stored, found late; 0: out_of_range
  uint8_t negative = 0;

  constexpr uint32_t of(DivideOutcome o, bool early, bool negative_dividend) const {
    uint32_t k = 0;
    switch (o) {
      case DivideOutcome::kByZero: return by_zero;
      case DivideOutcome::kOutOfRange: k = early || late_out_of_range == 0 ? out_of_range : late_out_of_range; break;
      case DivideOutcome::kStoredOutOfRange: k = stored_out_of_range; break;
      case DivideOutcome::kInRange: k = in_range; break;
    }
    return k + (negative_dividend && (negative >> static_cast<int>(o) & 1) ? 1 : 0);
  }
};

inline constexpr uint8_t divide_outcomes(std::initializer_list<DivideOutcome> os) {
  uint8_t bits = 0;
  for (const DivideOutcome o : os) bits = static_cast<uint8_t>(bits | 1u << static_cast<int>(o));
  return bits;
}

// The dividend of the operand forms: AL for a byte divisor, A for a word.
template <int Width>
using AccumulatorDividend = AccumulatorLow<Width * 2>;

// DIVU A,ea (AL by a byte), DIVUW A,ea (A by a word), DIV and DIVW, the
// signed ones on magnitudes: the quotient into AL (a byte zero-extended),
// the remainder into the operand (Dividend names another dividend, for
// the forms between A's halves), V and C for a zero divisor (both 1) and
// a quotient out of range (V). A signed quotient of magnitude up to 0x80
// (0x8000) is in range whatever its sign; above it, a quotient that still
// fits the width unsigned is stored truncated with V set. N and Z are
// never written. Where a refused write of the remainder could show it, V
// and C are written as the instruction writes them: before the write by
// DIV and by an in-range DIVW, after it by the others.
template <Signedness S, int Width, class Operand, DivideCycles K, class Dividend = AccumulatorDividend<Width>>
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
    using Wide = WidthBits<Width * 2>;
    Cpu& c = m->cpu;
    if (d == 0) {
      set_vc<NoFlags>(c, 1, 1);
      return K.of(DivideOutcome::kByZero, false, false);
    }
    const uint32_t n = Dividend::read(m, e, extra) & Wide::mask;
    if constexpr (S == Signedness::kUnsigned) {
      const uint32_t q = n / d, r = n % d;
      if (q > mask) {
        set_vc<NoFlags>(c, 1, 0);
        return K.of(DivideOutcome::kOutOfRange, true, false);
      }
      set_al(c, q);
      Operand::write(m, e, r, extra);
      set_vc<NoFlags>(c, 0, 0);
      return K.of(DivideOutcome::kInRange, true, false);
    } else {
      const bool n_negative = Wide::sign(n);
      const bool d_negative = WidthBits<Width>::sign(d);
      const uint32_t un = (n_negative ? 0 - n : n) & Wide::mask;
      const uint32_t ud = (d_negative ? 0 - d : d) & mask;
      const uint32_t q = un / ud, r = un % ud;
      const bool early = ud < (un >> 8);
      constexpr uint32_t limit = uint32_t{1} << (Width - 1);
      const bool in_range = q <= limit;
      if (q > mask) {
        set_vc<NoFlags>(c, 1, 0);
        return K.of(DivideOutcome::kOutOfRange, early, n_negative);
      }
      const bool flags_first = Width == 8 || in_range;
      if (flags_first) set_vc<NoFlags>(c, in_range ? 0 : 1, 0);
      set_al(c, (n_negative != d_negative ? 0 - q : q) & mask);
      Operand::write(m, e, (n_negative ? 0 - r : r) & mask, extra);
      if (!flags_first) set_vc<NoFlags>(c, 1, 0);
      return K.of(in_range ? DivideOutcome::kInRange : DivideOutcome::kStoredOutOfRange, early, n_negative);
    }
  }
};

}  // namespace wv513f3::operands
