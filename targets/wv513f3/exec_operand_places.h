// Where the executors of the operand maps (the bytes after 0x70-0x7F)
// find their operands. Each place has
//
//   static uint32_t read(Machine*, DecodedInsn*, uint32_t& extra);
//   static void write(Machine*, DecodedInsn*, uint32_t value, uint32_t& extra);
//
// as the places of exec_moves.h have, which these complete: a register of
// the current bank by the number in access or in immediate, at width 8
// (Ri), 16 (RWi) or 32 (RLi); memory through the entry's routines
// (moves::Memory); the low part of the accumulator; the bank-0 offset of a
// word register. An executor is one template over its operation, its
// width and its places, so a register form and a memory form are two
// instances of one routine.
#pragma once

#include <cstdint>
#include <type_traits>

#include "targets/wv513f3/exec_moves.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

// The field holding a register form's register number: access in most
// maps, immediate in map 11 and for the register i of maps 13-19.
enum class NumberIn : uint8_t { kAccess, kImmediate };

template <NumberIn F>
inline uint32_t register_number(const DecodedInsn* e) {
  if constexpr (F == NumberIn::kAccess) return static_cast<uint32_t>(e->access.reg);
  else return e->immediate;
}

template <int Width, NumberIn F>
struct RegisterAt {
  static uint32_t read(Machine* m, DecodedInsn* e, uint32_t&) {
    const RegisterFile r = registers(m);
    const uint32_t i = register_number<F>(e);
    if constexpr (Width == 8) return r.r(i);
    else if constexpr (Width == 16) return r.rw(i);
    else return r.rl(i);
  }
  static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t&) {
    const RegisterFile r = registers(m);
    const uint32_t i = register_number<F>(e);
    if constexpr (Width == 8) r.set_r(i, v);
    else if constexpr (Width == 16) r.set_rw(i, v);
    else r.set_rl(i, v);
  }
};

// Ri, RWi or RLi. The byte and word registers numbered in access are the
// one-byte map's places, so that a shape shared with that map is one
// routine.
template <int Width, NumberIn F = NumberIn::kAccess>
using Reg = std::conditional_t<
    F == NumberIn::kAccess && Width == 8, moves::ByteRegister,
    std::conditional_t<F == NumberIn::kAccess && Width == 16, moves::WordRegister, RegisterAt<Width, F>>>;

// The memory operand: access reads (or delivers the address), write_access
// writes.
template <int Width>
using Mem = moves::Memory<Width>;

// The low byte of AL, AL or A. An exchange writes a byte back zero-extended
// into AL.
template <int Width>
struct AccumulatorLow {
  static uint32_t read(Machine* m, DecodedInsn*, uint32_t&) { return m->cpu.a & WidthBits<Width>::mask; }
  static void write(Machine* m, DecodedInsn*, uint32_t v, uint32_t&) {
    if constexpr (Width == 32) m->cpu.a = v;
    else set_al(m->cpu, v & WidthBits<Width>::mask);
  }
};

// The low byte of AH or AH: the other factor or dividend of the
// instructions between A's halves. A byte is written back zero-extended
// into AH.
template <int Width>
struct AccumulatorHigh {
  static_assert(Width == 8 || Width == 16);
  static uint32_t read(Machine* m, DecodedInsn*, uint32_t&) { return ah(m->cpu) & WidthBits<Width>::mask; }
  static void write(Machine* m, DecodedInsn*, uint32_t v, uint32_t&) {
    m->cpu.a = (v & WidthBits<Width>::mask) << 16 | al(m->cpu);
  }
};

// The offset in bank 0 of the word register numbered in F: 0x180 + 16 x RP
// + 2i, or 0x180 + 2i while a CMR executor works on register bank 0.
template <NumberIn F>
struct RegisterAddress {
  static uint32_t read(Machine* m, DecodedInsn* e, uint32_t&) {
    return static_cast<uint32_t>(m->cpu.register_bank - m->banks.data[0]) + 2 * register_number<F>(e);
  }
};

}  // namespace wv513f3::operands
