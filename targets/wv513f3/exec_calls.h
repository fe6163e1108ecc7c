// The jumps, calls and returns of the one-byte map: JMP @A and addr16,
// JMPP addr24, CALL, CALLP, CALLV #vct4, RET and RETP. None writes a
// flag or a branch mark, none reads a general register: each is one
// routine for all four words. Calls push on the current stack, the return
// bank first as a word whose high byte is 0; returns use only the low
// byte of the bank word they pop. Every one ends with the branch record
// (when branches are traced) and the target as the current cell.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/stack_words.h"

namespace wv513f3::calls {

// JMP @A: the offset in AL, in the program bank.
struct JumpToAl {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    branch_to(m, &m->run.program.cells[al(m->cpu)]);
    return static_cast<uint32_t>(e->cycles);
  }
};

// JMP addr16.
struct NearJump {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    branch_to(m, e->target_cell);
    return static_cast<uint32_t>(e->cycles);
  }
};

// JMPP addr24: the target and its bank as the pre-decoder found them.
struct FarJump {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    far_branch_to(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// CALL addr16: the return offset pushed. Whatever e and the machine hold
// is read before the word is stored, as a store of bytes could change it
// for all the compiler knows. The whole way is reached by a tail call and
// ends the pass itself on the short way (EndChaining), so that the common
// case opens no frame.
struct NearCall {
  template <class End = EndReturning>
  [[gnu::noinline, gnu::cold]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    const uint32_t pushed = push_word(m, static_cast<uint16_t>(e->immediate));
    branch_to(m, e->target_cell);
    return End::end(m, static_cast<uint32_t>(e->cycles) + pushed);
  }

  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    uint16_t* const sp = m->cpu.stack_pointer;
    const uint16_t top = static_cast<uint16_t>(*sp - 2u);
    SimMemoryCell* const cell = plain_stack_cell<StackAccess::kPush, kTraceBranches>(m, top);
    if (!cell) [[unlikely]]
      return in_full<End>(m, e);
    const uint64_t cycles = static_cast<uint32_t>(e->cycles);
    SimMemoryCell* const target = e->target_cell;
    const uint32_t back = e->immediate;
    *sp = static_cast<uint16_t>(top);
    m->run.current_cell = target;
    plain_stack_push(m, cell, top, back);
    return End::end_at(m, target, cycles);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

// CALLP addr24: the return bank, then the return offset.
struct FarCall {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t pushed = push_word(m, static_cast<uint16_t>(e->immediate >> 16 & 0xFF));
    pushed += push_word(m, static_cast<uint16_t>(e->immediate));
    far_branch_to(m, e);
    return static_cast<uint32_t>(e->cycles) + pushed;
  }
};

// CALLV #vct4: the return offset pushed, then the vector word read in the
// program bank through the entry's routine; the read's extra cycles go
// straight into the cycle counter, after the branch record, and are not
// answered.
struct VectorCall {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const uint32_t pushed = push_word(m, static_cast<uint16_t>(e->immediate));
    const OperandResult r = e->access.routine(m, e, 0);
    const auto vector = static_cast<uint16_t>(r.value);
    const auto read = static_cast<uint32_t>(r.wait);
    branch_to(m, &m->run.program.cells[vector]);
    m->run.cycles += read;
    return static_cast<uint32_t>(e->cycles) + pushed;
  }
};

// RET: the offset popped, in the program bank; its whole way as CALL's.
struct NearReturn {
  template <class End = EndReturning>
  [[gnu::noinline, gnu::cold]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    uint16_t offset = 0;
    const uint32_t popped = pop_word(m, &offset);
    branch_to(m, &m->run.program.cells[offset]);
    return End::end(m, static_cast<uint32_t>(e->cycles) + popped);
  }

  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    uint16_t* const sp = m->cpu.stack_pointer;
    const uint32_t top = *sp;
    SimMemoryCell* const cell = plain_stack_cell<StackAccess::kPop, kTraceBranches>(m, top);
    if (!cell) [[unlikely]]
      return in_full<End>(m, e);
    const uint64_t cycles = static_cast<uint32_t>(e->cycles);
    const uint32_t offset = plain_stack_pop(m, cell, top);
    *sp = static_cast<uint16_t>(top + 2);
    SimMemoryCell* const target = &m->run.program.cells[offset];
    m->run.current_cell = target;
    return End::end_at(m, target, cycles);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

// RETP: the offset, then the bank popped; the bank is entered through
// SimSetProgramCounter, so that one without memory stops the run with 12
// at bank:offset, SP already past both words and PCB the popped bank.
struct FarReturn {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint16_t offset = 0, bank = 0;
    uint32_t popped = pop_word(m, &offset);
    popped += pop_word(m, &bank);
    jump_to(m, uint32_t{bank & 0xFFu} << 16 | offset);
    return static_cast<uint32_t>(e->cycles) + popped;
  }
};

}  // namespace wv513f3::calls
