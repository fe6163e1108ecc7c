// The shifts of A by the count in R0, the rotates of AL's low byte
// through C and NRML (map 3). The count is R0 of the register bank in use
// (bank 0 after CMR), read straight from the register bytes; every count
// from 0 to 255 has its result. The shifts by R0 start T and C afresh:
// nothing of the old flags goes into them. The shifts and NRML take their
// cycles from a rule of the core they run on.
#pragma once

#include <bit>
#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::shift_count {

// The operand of a width: AL's low byte, AL, or A; the rest of A stays.
template <int Width>
inline uint32_t operand(const Cpu& c) {
  return c.a & WidthBits<Width>::mask;
}
template <int Width>
inline void set_operand(Cpu& c, uint32_t v) {
  if constexpr (Width == 8) set_al_low_byte(c, v);
  else if constexpr (Width == 16) set_al(c, v);
  else c.a = v;
}

enum class Shift : uint8_t { kLeft, kArithmeticRight, kLogicalRight };

struct Shifted {
  uint32_t value, c, t;
};

// n single-place shifts of a Width-bit value. Right shifts: C is the bit
// the last place shifted out, T the OR of those the places before it
// shifted out.
template <int Width, Shift S>
constexpr Shifted shift_by(uint32_t v, uint32_t n) {
  constexpr uint32_t w = Width;
  if (n == 0) return {v, 0, 0};
  if constexpr (S == Shift::kLeft) {
    if (n > w) return {0, 0, 0};
    const uint32_t c = v >> (w - n) & 1;
    return {n == w ? 0 : (v << n) & WidthBits<Width>::mask, c, 0};
  } else {
    // The value with the bits a shift brings in above it: copies of the
    // sign for the arithmetic shift, zeros for the logical one.
    uint64_t x = v;
    if (S == Shift::kArithmeticRight && WidthBits<Width>::sign(v)) x |= ~uint64_t{WidthBits<Width>::mask};
    const uint32_t k = n - 1;  // the places before the last
    const uint64_t before = k >= 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1;
    const uint32_t c = k >= 64 ? static_cast<uint32_t>(x >> 63) : static_cast<uint32_t>(x >> k & 1);
    const uint64_t r = static_cast<uint64_t>(static_cast<int64_t>(x) >> (n >= 64 ? 63 : n));
    return {static_cast<uint32_t>(r) & WidthBits<Width>::mask, c, (x & before) != 0 ? 1u : 0u};
  }
}

static_assert(shift_by<16, Shift::kLeft>(0x0001, 16).c == 1 && shift_by<16, Shift::kLeft>(0x0001, 17).c == 0);
static_assert(shift_by<16, Shift::kLogicalRight>(0x8001, 16).value == 0 &&
              shift_by<16, Shift::kLogicalRight>(0x8001, 16).c == 1 &&
              shift_by<16, Shift::kLogicalRight>(0x8001, 16).t == 1);
static_assert(shift_by<16, Shift::kLogicalRight>(0x8001, 17).c == 0 &&
              shift_by<16, Shift::kLogicalRight>(0x8001, 17).t == 1);
static_assert(shift_by<32, Shift::kArithmeticRight>(0x80000000, 40).value == 0xFFFFFFFF &&
              shift_by<32, Shift::kArithmeticRight>(0x80000000, 40).c == 1 &&
              shift_by<32, Shift::kArithmeticRight>(0x80000000, 40).t == 1);
static_assert(shift_by<8, Shift::kArithmeticRight>(0x80, 255).value == 0xFF &&
              shift_by<8, Shift::kLogicalRight>(0x80, 255).c == 0 &&
              shift_by<8, Shift::kLogicalRight>(0x80, 255).t == 1);

// What a shift by R0 adds to the entry's cycles: at_zero for a count of
// 0, else base plus, where a core shifts one place a cycle, the count.
struct ShiftCycles {
  uint32_t at_zero;
  uint32_t base;
  bool per_place;
  constexpr uint32_t of(uint32_t n) const { return n == 0 ? at_zero : base + (per_place ? n : 0); }
};
inline constexpr ShiftCycles kOneCycleShift{1, 1, false};

// LSL, LSLW, LSLL, ASR, ASRW, ASRL, LSR, LSRW, LSRL A,R0. Left shifts
// keep T.
template <int Width, Shift S, ShiftCycles K>
struct ShiftByR0Timed {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t n = registers(m).r(0);
    const Shifted r = shift_by<Width, S>(operand<Width>(c), n);
    set_operand<Width>(c, r.value);
    if constexpr (!NoFlags) {
      c.c = r.c;
      if constexpr (S != Shift::kLeft) c.t = r.t;
      const SignFlags f = sign_rule<Width>(r.value);
      c.nz = f.nz;
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + K.of(n);
  }
};

// The first core's: 1 cycle whatever the count.
template <int Width, Shift S>
using ShiftByR0 = ShiftByR0Timed<Width, S, kOneCycleShift>;

enum class Rotate : uint8_t { kLeft, kRight };

// ROLC and RORC A: AL's low byte through C; under NCC the old C still
// goes in and stays.
template <Rotate R>
struct RotateA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t b = c.a & 0xFF;
    const uint32_t v = R == Rotate::kLeft ? (b << 1 | c.c) & 0xFF : b >> 1 | c.c << 7;
    set_al_low_byte(c, v);
    if constexpr (!NoFlags) {
      c.c = R == Rotate::kLeft ? b >> 7 : b & 1;
      store_move_flags<false>(c, sign_rule<8>(v));
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// What NRML adds: at_zero for A = 0, else base plus per_place for each
// place shifted.
struct NormalizeCycles {
  uint32_t at_zero;
  uint32_t base;
  uint32_t per_place;
  constexpr uint32_t of(uint32_t a, uint32_t places) const { return a == 0 ? at_zero : base + per_place * places; }
};

// NRML A,R0: A shifted left until bit 31 is 1, the places into R0; Z
// only, N kept although bit 31 is then 1. R0 is written under NCC too.
template <NormalizeCycles K>
struct NormalizeTimed {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t a = c.a;
    const uint32_t places = a == 0 ? 0 : static_cast<uint32_t>(std::countl_zero(a));
    c.a <<= places;
    registers(m).set_r(0, places);
    if constexpr (!NoFlags) c.set_z(c.a == 0 ? 1 : 0);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + K.of(a, places);
  }
};

// The first core's: 1 cycle.
using Normalize = NormalizeTimed<NormalizeCycles{1, 1, 0}>;

}  // namespace wv513f3::shift_count
