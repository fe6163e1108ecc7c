// What every executor keeps to (opcodes.h has the contract): the general
// registers through the register-bank pointer, the flag words, the rules
// for results written to A, the transfers of control, pushes and pops on
// the current stack, the two kinds of stop, and the one template that
// makes a semantic executor into the four variants its record's words
// name.
//
// A semantic executor is a type Op with
//
//   template <bool NoFlags> static uint32_t run(Machine* m, DecodedInsn* e);
//
// that carries the instruction out, leaves current_cell where execution
// goes on and answers its cycles: the entry's cycles (cycles_not_taken
// when a conditional branch falls through) plus the extra cycles of the
// accesses it made. Cycles that an instruction adds straight to
// m->run.cycles instead are not answered, so that they do not reach the
// event advance. NoFlags is set after NCC. The variant template adds CMR:
// the instruction runs on register bank 0 and RP's bank is selected again
// when it ends, also when a stop unwinds it.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>

#include "targets/wv513f3/access_sequence.h"
#include "targets/wv513f3/chained_passes.h"
#include "targets/wv513f3/flag_rules.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {

// ---- Marks of conditional branches, on the branch's own cell --------------------

inline constexpr uint8_t kMarkBranchExecuted = 0x08;
inline constexpr uint8_t kMarkBranchTaken = 0x10;
inline constexpr uint8_t kMarkBranchNotTaken = 0x20;

// ---- General registers ------------------------------------------------------------

// The sixteen bytes of a register bank: RWi at 2i (little-endian), Ri at
// 8 + i, RLi at 4i. Executors reach them without hooks, breaks, marks or
// trace records; once code was decoded from the register banks a write
// is noted, so that the decoded instructions under its bytes are dropped
// before one of them runs (one test of a flag until then).
static_assert(std::endian::native == std::endian::little, "register words are least significant byte first");

struct RegisterFile {
  uint8_t* bank;
  Machine* m;

  uint32_t r(uint32_t i) const { return bank[8 + i]; }
  void set_r(uint32_t i, uint32_t v) const {
    bank[8 + i] = static_cast<uint8_t>(v);
    written(8 + i, 1);
  }
  // One load or store a word.
  uint32_t rw(uint32_t i) const {
    uint16_t w;
    std::memcpy(&w, bank + 2 * i, 2);
    return w;
  }
  void set_rw(uint32_t i, uint32_t v) const {
    const auto w = static_cast<uint16_t>(v);
    std::memcpy(bank + 2 * i, &w, 2);
    written(2 * i, 2);
  }
  uint32_t rl(uint32_t i) const { return rw(2 * i) | rw(2 * i + 1) << 16; }
  void set_rl(uint32_t i, uint32_t v) const {
    std::memcpy(bank + 4 * i, &v, 4);
    written(4 * i, 4);
  }

 private:
  void written(uint32_t at, int n) const {
    if (m->cpu.code_in_register_banks) [[unlikely]]
      note_register_write(*m, bank + at, n);
  }
};

inline RegisterFile registers(Machine* m) { return {m->cpu.register_bank, m}; }

// The register-bank pointer of a CMR executor: bank 0's registers while
// it runs, RP's bank again when it ends, by return or by an abandoning
// stop, so that every instruction boundary sees RP's bank.
class CommonRegisterBank {
 public:
  static constexpr uint32_t kOffset = 0x180;
  explicit CommonRegisterBank(Machine* m) : m_(m) { m->cpu.register_bank = m->banks.data[0] + kOffset; }
  ~CommonRegisterBank() { refresh_register_bank(*m_); }
  CommonRegisterBank(const CommonRegisterBank&) = delete;
  CommonRegisterBank& operator=(const CommonRegisterBank&) = delete;

 private:
  Machine* m_;
};

// ---- The accumulator -----------------------------------------------------------------

inline uint32_t al(const Cpu& c) { return c.a & 0xFFFF; }
inline uint32_t ah(const Cpu& c) { return c.a >> 16; }
// Word results replace AL; AH stays. The low bytes are put in place in
// a copy of A, so that g++ makes a move into the low part of the register
// of A in place of a mask, an extension and an or.
inline void set_al(Cpu& c, uint32_t v) {
  uint32_t a = c.a;
  const auto w = static_cast<uint16_t>(v);
  std::memcpy(&a, &w, 2);
  c.a = a;
}
// The byte logic operations replace the low byte of AL only.
inline void set_al_low_byte(Cpu& c, uint32_t v) {
  uint32_t a = c.a;
  const auto b = static_cast<uint8_t>(v);
  std::memcpy(&a, &b, 1);
  c.a = a;
}
// A load into the accumulator first copies AL into AH.
inline void copy_al_to_ah(Cpu& c) { c.a = al(c) << 16 | al(c); }

// ---- Flags ---------------------------------------------------------------------------

template <bool NoFlags>
inline void store_flags(Cpu& c, const ArithmeticFlags& f) {
  if constexpr (!NoFlags) {
    store_flag_byte(c.c, f.c);
    store_flag_byte(c.v, f.v);
    c.nz = f.nz;
  }
}

// The logic rule: N and Z from the result, V cleared, C kept.
template <bool NoFlags>
inline void store_logic_flags(Cpu& c, const SignFlags& f) {
  if constexpr (!NoFlags) {
    c.nz = f.nz;
    store_flag_byte(c.v, 0);
  }
}

// The move rule: N and Z from the value, V and C kept.
template <bool NoFlags>
inline void store_move_flags(Cpu& c, const SignFlags& f) {
  if constexpr (!NoFlags) {
    c.nz = f.nz;
  }
}

// ---- Transfers of control -------------------------------------------------------------

inline void fall_through(Machine* m, const DecodedInsn* e) { m->run.current_cell = e->next_cell; }

// A branch to a target the pre-decoder resolved in the program bank: the
// branch record (from the instruction's cell, before its cycles count),
// then the target.
inline void branch_to(Machine* m, SimMemoryCell* target) {
  if (m->run.trace_control & kTraceBranches) [[unlikely]]
    trace_branch(*m, target->address);
  m->run.current_cell = target;
}

// A transfer to a computed 24-bit address: SimSetProgramCounter, which
// writes the branch record, switches the program bank and stops with 12
// in a bank without memory.
inline void jump_to(Machine* m, uint32_t address) { SimSetProgramCounter(*m, address); }

// A far transfer to the target the pre-decoder resolved, whose bank it
// found mapped: the branch record, then PCB and the program bank from the
// entry.
inline void far_branch_to(Machine* m, const DecodedInsn* e) {
  SimMemoryCell* const target = e->target_cell;
  if (m->run.trace_control & kTraceBranches) [[unlikely]]
    trace_branch(*m, target->address);
  m->cpu.pcb = static_cast<uint8_t>(target->address >> 16);
  m->run.program = {e->target_bank_data, e->target_bank_cells};
  m->run.current_cell = target;
}

// A conditional branch marks its cell as executed and as taken or not.
inline void mark_branch(Machine* m, bool taken) {
  m->run.current_cell->marks |= kMarkBranchExecuted | (taken ? kMarkBranchTaken : kMarkBranchNotTaken);
}

// ---- Stacks ------------------------------------------------------------------------------

// A push on the current stack: SP first goes down by 2, then the word is
// written as SimWriteWordInBank writes it, the plain case in line.
// Answers the write's extra cycles.
inline uint32_t push_word(Machine* m, uint16_t value) {
  Cpu& c = m->cpu;
  *c.stack_pointer = static_cast<uint16_t>(*c.stack_pointer - 2);
  return write_operand<kWordWrite>(*m, c.stack_bank, m->run.stack.data, m->run.stack.cells, *c.stack_pointer,
                                   reinterpret_cast<const uint8_t*>(&value));
}

// A pop from the current stack: the word is read, then SP goes up by 2.
inline uint32_t pop_word(Machine* m, uint16_t* value) {
  Cpu& c = m->cpu;
  const uint32_t extra = read_operand<kWordRead>(*m, c.stack_bank, m->run.stack.data, m->run.stack.cells,
                                                 *c.stack_pointer, reinterpret_cast<uint8_t*>(value));
  *c.stack_pointer = static_cast<uint16_t>(*c.stack_pointer + 2);
  return extra;
}

// ---- Stops ---------------------------------------------------------------------------

// An abandoning stop: the instruction is left where it stands, the run
// loop catches the exit. A recorded stop (a break hit) only sets the stop
// flags and address, and the instruction completes.
[[noreturn]] inline void abandon(Machine* m, uint32_t stop, uint32_t address) {
  record_abandoning_stop(m->run, stop, address);
  throw RunExit{};
}

// ---- Variants -------------------------------------------------------------------------

// How a body that has a cold path ends: its cycles returned to the
// caller (the long way), or the chain's work done in place (the short
// way), so that the cold path can end the pass itself and the hot path,
// reaching it by a tail call, needs no frame of its own.
// end_at is given the current cell the body just stored, and the cycles
// widened where the body loads them (chain_on_to).
struct EndReturning {
  [[gnu::always_inline]] static uint32_t end(Machine*, uint32_t cycles) { return cycles; }
  [[gnu::always_inline]] static uint32_t end_at(Machine*, SimMemoryCell*, uint64_t cycles) {
    return static_cast<uint32_t>(cycles);
  }
};
struct EndChaining {
  [[gnu::always_inline]] static uint32_t end(Machine* m, uint32_t cycles) { return chain_on(m, cycles); }
  [[gnu::always_inline]] static uint32_t end_at(Machine* m, SimMemoryCell* next, uint64_t cycles) {
    return chain_on_to(m, next, cycles);
  }
};

// A body that ends its pass itself on the short way (by EndChaining).
template <class Op, bool NoFlags>
concept EndsItsOwnPass = requires(Machine* m, DecodedInsn* e) {
  { Op::template run_ending<NoFlags, EndChaining>(m, e) } -> std::same_as<uint32_t>;
};

// The executor of Op after the prefixes a variant slot stands for: NCC
// (slot bit 0) writes no flag, CMR (slot bit 1) works on register bank 0.
template <class Op, bool NoFlags, bool CommonBank>
uint32_t chained_variant(Machine* m, DecodedInsn* e);

template <class Op, bool NoFlags, bool CommonBank>
uint32_t executor_variant(Machine* m, DecodedInsn* e) {
  static_cast<void>(
      &ChainedForm<executor_variant<Op, NoFlags, CommonBank>, chained_variant<Op, NoFlags, CommonBank>>::listed);
  if constexpr (CommonBank) {
    const CommonRegisterBank common(m);
    return Op::template run<NoFlags>(m, e);
  } else {
    return Op::template run<NoFlags>(m, e);
  }
}

// The same on the short way, the run loop's work for the pass after it
// (chained_passes.h). The bank guard ends before the next pass begins.
template <class Op, bool NoFlags, bool CommonBank>
uint32_t chained_variant(Machine* m, DecodedInsn* e) {
  // The bank guard must end before the next pass, so a body under it
  // cannot end the pass itself.
  if constexpr (!CommonBank && EndsItsOwnPass<Op, NoFlags>) return Op::template run_ending<NoFlags, EndChaining>(m, e);
  uint32_t cycles;
  if constexpr (CommonBank) {
    const CommonRegisterBank common(m);
    cycles = Op::template run<NoFlags>(m, e);
  } else {
    cycles = Op::template run<NoFlags>(m, e);
  }
  return chain_on(m, cycles);
}

}  // namespace wv513f3
