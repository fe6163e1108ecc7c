// The instructions of the current stack (SSB:SSP while S is 1, USB:USP
// while it is 0): the frame of a compiled function (LINK, UNLINK, ADDSP)
// and the pushes and pops of A, AH, PS and register lists. Only the
// register lists read general registers: their CMR words work on register
// bank 0; LINK and UNLINK use RW3 of RP's bank even after CMR. Only POPW
// PS changes flags, and only as it loads PS.
#pragma once

#include <bit>
#include <cstdint>

#include "targets/wv513f3/exec_context.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/stack_words.h"

namespace wv513f3::frames {

inline constexpr uint32_t kFramePointer = 3;  // RW3

// LINK #imm8: RW3 pushed, RW3 = SP, then imm8 bytes of locals below it.
// In the common case (stack_words.h) what e and the machine hold is read
// before the stores of bytes, which could change it for all the compiler
// knows; RW3 is written after the pushed word, which it overwrites where
// the stack runs over it. The whole way is reached by a tail call and
// ends the pass itself on the short way (EndChaining), so that the common
// case opens no frame.
struct Link {
  template <class End = EndReturning>
  [[gnu::noinline, gnu::cold]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    const RegisterFile r = registers(m);
    const uint32_t written = push_word(m, static_cast<uint16_t>(r.rw(kFramePointer)));
    uint16_t& sp = *m->cpu.stack_pointer;
    r.set_rw(kFramePointer, sp);
    sp = static_cast<uint16_t>(sp - e->immediate);
    fall_through(m, e);
    return End::end(m, static_cast<uint32_t>(e->cycles) + written);
  }

  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    uint16_t* const sp = m->cpu.stack_pointer;
    const uint16_t top = static_cast<uint16_t>(*sp - 2u);
    SimMemoryCell* const cell = plain_stack_cell<StackAccess::kPush, 0>(m, top);
    if (!cell) [[unlikely]]
      return in_full<End>(m, e);
    *sp = static_cast<uint16_t>(top - e->immediate);
    SimMemoryCell* const next = e->next_cell;
    m->run.current_cell = next;
    const uint64_t cycles = static_cast<uint32_t>(e->cycles);
    const RegisterFile r = registers(m);
    plain_stack_push(m, cell, top, r.rw(kFramePointer));
    r.set_rw(kFramePointer, top);
    return End::end_at(m, next, cycles);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

// UNLINK: SP = RW3, then RW3 popped; its whole way as LINK's.
struct Unlink {
  template <class End = EndReturning>
  [[gnu::noinline, gnu::cold]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    const RegisterFile r = registers(m);
    *m->cpu.stack_pointer = static_cast<uint16_t>(r.rw(kFramePointer));
    uint16_t saved = 0;
    const uint32_t read = pop_word(m, &saved);
    r.set_rw(kFramePointer, saved);
    fall_through(m, e);
    return End::end(m, static_cast<uint32_t>(e->cycles) + read);
  }

  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    const RegisterFile r = registers(m);
    const uint32_t top = r.rw(kFramePointer);
    SimMemoryCell* const cell = plain_stack_cell<StackAccess::kPop, 0>(m, top);
    if (!cell) [[unlikely]]
      return in_full<End>(m, e);
    const uint64_t cycles = static_cast<uint32_t>(e->cycles);
    *m->cpu.stack_pointer = static_cast<uint16_t>(top + 2);
    SimMemoryCell* const next = e->next_cell;
    m->run.current_cell = next;
    r.set_rw(kFramePointer, plain_stack_pop(m, cell, top));
    return End::end_at(m, next, cycles);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

// ADDSP #imm8 and #imm16: the pre-decoders leave the byte sign-extended,
// so both add the immediate.
struct AddToSp {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint16_t& sp = *m->cpu.stack_pointer;
    sp = static_cast<uint16_t>(sp + e->immediate);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// ---- Push and pop ----------------------------------------------------------------

enum class Word : uint8_t { kAl, kAh, kPs };

template <Word W>
struct Push {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const Cpu& c = m->cpu;
    uint32_t value;
    if constexpr (W == Word::kAl) value = al(c);
    else if constexpr (W == Word::kAh) value = ah(c);
    else value = compose_ps(c);
    const uint32_t written = push_word(m, static_cast<uint16_t>(value));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + written;
  }
};

// POPW A moves the old AL to AH first; POPW AH leaves AL.
template <Word W>
struct Pop {
  static_assert(W != Word::kPs, "POPW PS loads PS");

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    if constexpr (W == Word::kAl) copy_al_to_ah(c);
    uint16_t value = 0;
    const uint32_t read = pop_word(m, &value);
    if constexpr (W == Word::kAl) set_al(c, value);
    else c.a = uint32_t{value} << 16 | al(c);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + read;
  }
};

// POPW PS: the word read from the stack current before it, whose SP goes
// up, then loaded as PS (flags, the stack by S, RP's register bank, ILM).
template <context::RpCycles K>
struct PopPsTimed {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const uint32_t old_rp = m->cpu.rp;
    uint16_t ps = 0;
    const uint32_t read = pop_word(m, &ps);
    write_ps(*m, ps);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + read + K.after(old_rp, m->cpu.rp);
  }
};
using PopPs = PopPsTimed<context::kRpLoadCycles>;

enum class Direction : uint8_t { kPush, kPop };

// What a register list adds besides its accesses: empty for an empty
// list, else base + per_register for each register moved + per_lowest x
// the lowest register number + per_highest x the highest.
struct ListCycles {
  uint32_t empty;
  uint32_t base;
  uint32_t per_register;
  int32_t per_lowest;
  uint32_t per_highest;

  constexpr uint32_t of(uint32_t list) const {
    if (list == 0) return empty;
    const auto k = static_cast<uint32_t>(std::popcount(list));
    const auto lowest = static_cast<int32_t>(std::countr_zero(list));
    const auto highest = static_cast<uint32_t>(31 - std::countl_zero(list));
    return static_cast<uint32_t>(static_cast<int32_t>(base + per_register * k + per_highest * highest) +
                                 per_lowest * lowest);
  }
};

// PUSHW rlst pushes RW7 first, down to RW0; POPW rlst pops RW0 first, up
// to RW7, so that the same list restores what it saved.
template <Direction D, ListCycles K>
struct RegisterListTimed {
  static constexpr int kRegisters = 8;

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const RegisterFile r = registers(m);
    const uint32_t list = e->bit_mask & 0xFF;
    uint32_t cycles = static_cast<uint32_t>(e->cycles) + K.of(list);
    for (int k = 0; k < kRegisters; ++k) {
      const uint32_t i = D == Direction::kPush ? kRegisters - 1 - k : k;
      if (!(list >> i & 1)) continue;
      if constexpr (D == Direction::kPush) {
        cycles += push_word(m, static_cast<uint16_t>(r.rw(i)));
      } else {
        uint16_t value = 0;
        cycles += pop_word(m, &value);
        r.set_rw(i, value);
      }
    }
    fall_through(m, e);
    return cycles;
  }
};

// The first core's: a cycle for each register moved, none for an empty
// list.
template <Direction D>
using RegisterList = RegisterListTimed<D, ListCycles{0, 0, 1, 0, 0}>;

}  // namespace wv513f3::frames
