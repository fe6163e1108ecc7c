// The arithmetic of the operand maps: the byte, word and long operations
// between A and an operand (maps 4, 8-11), the one-operand operations
// (rotates, increments, decrements, negations and complements of maps
// 5-7, 9 and 11), the compare-and-branch instructions with an operand
// (map 4) and the decrement-and-branch loops (maps 8 and 10). Each is one
// semantic executor (executor_frame.h) over its operation, its width and
// its operand's place (exec_operand_places.h).
//
// A memory form reads its operand first, writes it back (where the
// operation does) before anything else changes, and only then stores A
// and the flags: a refused read leaves everything as it was, a refused
// write leaves A and the flags as they were, the read's register step
// done.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_accumulator.h"
#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

using accumulator::Alu;

// Where the result of a two-operand operation goes.
enum class Into : uint8_t {
  kA,        // A op operand into A (the compares store nothing)
  kOperand,  // operand op A back into the operand
};

namespace detail {

// A result of the given width written to A: a byte sum or difference
// zero-extended into AL, a byte of logic into the low byte of AL alone, a
// word into AL, a long into A.
template <Alu Op, int Width>
inline void store_into_a(Cpu& c, uint32_t r) {
  if constexpr (Width == 32) c.a = r;
  else if constexpr (Width == 16) set_al(c, r);
  else if constexpr (Op == Alu::kAnd || Op == Alu::kOr || Op == Alu::kXor) set_al_low_byte(c, r);
  else set_al(c, r & 0xFF);
}

}  // namespace detail

// ADDL, SUBL, CMPL, ANDL, ORL, XORL A,ea; ADD, SUB, ADDC, CMP, AND, OR,
// XOR A,ea and ADD, SUB, AND, OR, XOR ea,A; SUBC A,ea; the word operations
// of maps 10 and 11. After NCC a compare only reads its operand, so that
// a memory operand still sees its hooks, breaks, marks and step.
template <Alu Op, int Width, class Operand, Into Dest>
struct WithA {
  static_assert(Op != Alu::kNot && Op != Alu::kNegate);
  static_assert(Dest == Into::kA || Op != Alu::kCompare);

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t x = Operand::read(m, e, extra) & mask;
    if constexpr (!(NoFlags && Op == Alu::kCompare)) {
      const uint32_t acc = c.a & mask;
      const uint32_t a = Dest == Into::kA ? acc : x;
      const uint32_t b = Dest == Into::kA ? x : acc;
      uint32_t r = 0;
      [[maybe_unused]] ArithmeticFlags f{};
      // A word sum or difference into AL is worked in a copy of the whole
      // of A, whose AH it leaves as it was (flag_rules.h).
      constexpr bool kInLowWord = Dest == Into::kA && Width == 16 && (Op == Alu::kAdd || Op == Alu::kSubtract);
      [[maybe_unused]] uint32_t a_word = c.a;
      if constexpr (Op == Alu::kAdd && kInLowWord) {
        const Arithmetic<Width> sum = add_in_low_word(a_word, b);
        r = sum.r;
        f = sum.f;
      } else if constexpr (Op == Alu::kAdd) {
        const Arithmetic<Width> sum = add_of<Width>(a, b);
        r = sum.r;
        f = sum.f;
      } else if constexpr (Op == Alu::kSubtract && kInLowWord) {
        const Arithmetic<Width> difference = subtract_in_low_word(a_word, b);
        r = difference.r;
        f = difference.f;
      } else if constexpr (Op == Alu::kSubtract || Op == Alu::kCompare) {
        const Arithmetic<Width> difference = subtract_of<Width>(a, b);
        r = difference.r;
        f = difference.f;
      } else if constexpr (Op == Alu::kAddCarry) {
        const WholeOf<Width> whole = WholeOf<Width>{a} + b + c.c;
        r = static_cast<uint32_t>(whole) & mask;
        f = add_rule_of_whole<Width>(a, b, whole);
      } else if constexpr (Op == Alu::kSubCarry) {
        const WholeOf<Width> whole = WholeOf<Width>{a} - b - c.c;
        r = static_cast<uint32_t>(whole) & mask;
        f = subtract_rule_of_whole<Width>(a, b, whole);
      } else if constexpr (Op == Alu::kAnd) {
        r = a & b;
      } else if constexpr (Op == Alu::kOr) {
        r = a | b;
      } else {
        r = a ^ b;
      }
      if constexpr (Dest == Into::kOperand) Operand::write(m, e, r, extra);
      // The flags before A, which nothing can watch in between: in the
      // other order g++ extends the carry and the overflow once more each.
      if constexpr (Op == Alu::kAnd || Op == Alu::kOr || Op == Alu::kXor) store_logic_flags<NoFlags>(c, sign_rule<Width>(r));
      else store_flags<NoFlags>(c, f);
      if constexpr (kInLowWord) c.a = a_word;
      else if constexpr (Dest == Into::kA && Op != Alu::kCompare) detail::store_into_a<Op, Width>(c, r);
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

enum class Unary : uint8_t {
  kRotateLeft,   // ROLC: (x << 1) | C, C from the top bit
  kRotateRight,  // RORC: (x >> 1) | C << top, C from bit 0
  kIncrement,    // INC, INCW, INCL: N Z V, C kept
  kDecrement,    // DEC, DECW, DECL: N Z V, C kept
  kNegate,       // NEG, NEGW: the subtract rule of 0 - x
  kNot,          // NOT, NOTW: the logic rule
};

// An operation on one operand, written back to it. After NCC the rotates
// still take C in, but the bit that leaves the operand is lost.
template <Unary Op, int Width, class Operand>
struct OnOperand {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    using W = WidthBits<Width>;
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t x = Operand::read(m, e, extra) & W::mask;
    uint32_t r = 0;
    if constexpr (Op == Unary::kRotateLeft) r = ((x << 1) | c.c) & W::mask;
    else if constexpr (Op == Unary::kRotateRight) r = (x >> 1) | c.c << (Width - 1);
    else if constexpr (Op == Unary::kIncrement) r = (x + 1) & W::mask;
    else if constexpr (Op == Unary::kDecrement) r = (x - 1) & W::mask;
    else if constexpr (Op == Unary::kNegate) r = (0 - x) & W::mask;
    else r = ~x & W::mask;
    Operand::write(m, e, r, extra);
    if constexpr (!NoFlags) {
      const SignFlags s = sign_rule<Width>(r);
      if constexpr (Op == Unary::kRotateLeft || Op == Unary::kRotateRight) {
        c.c = Op == Unary::kRotateLeft ? (W::sign(x) ? 1 : 0) : x & 1;
        c.nz = s.nz;
      } else if constexpr (Op == Unary::kIncrement || Op == Unary::kDecrement) {
        c.nz = s.nz;
        c.v = Op == Unary::kIncrement ? (!W::sign(x) && W::sign(r)) : (W::sign(x) && !W::sign(r));
      } else if constexpr (Op == Unary::kNegate) {
        store_flags<false>(c, subtract_rule<Width>(0, x, r));
      } else {
        store_logic_flags<false>(c, s);
      }
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// CWBNE and CBNE with a register or memory operand: the operand minus the
// immediate decides the branch; the marks and the branch record as every
// conditional branch writes them, then the compare's flags (not after
// NCC). A refused read stops before any mark.
template <int Width, class Operand>
struct CompareBranchWith {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    uint32_t extra = 0;
    const uint32_t a = Operand::read(m, e, extra) & mask;
    const uint32_t b = e->immediate & mask;
    const bool taken = a != b;
    mark_branch(m, taken);
    uint32_t cycles;
    if (taken) {
      branch_to(m, e->target_cell);
      cycles = static_cast<uint32_t>(e->cycles);
    } else {
      fall_through(m, e);
      cycles = static_cast<uint32_t>(e->cycles_not_taken);
    }
    store_flags<NoFlags>(m->cpu, subtract_of<Width>(a, b).f);
    return cycles + extra;
  }
};

// DBNZ and DWBNZ: the operand is decremented and written back before the
// branch is decided; taken while it is not 0. N, Z and V as a decrement
// sets them, C kept. A refused write stops before any mark.
template <int Width, class Operand>
struct DecrementBranch {
  template <bool NoFlags>
  static void store_decrement_flags(Cpu& c, uint32_t r, bool overflow) {
    if constexpr (!NoFlags) {
      c.nz = sign_rule<Width>(r).nz;
      // V: the sign bit went from 1 to 0, which a decrement does from
      // the smallest negative value alone.
      store_flag_byte(c.v, overflow);
    }
  }

  // The taken branch while branches are traced, out of line and reached
  // by a tail call with the pass's end in it, so that the common path
  // makes no call and needs no frame: the branch record, the target, then
  // the flags.
  template <bool NoFlags, class End>
  [[gnu::noinline, gnu::cold]] static uint32_t taken_traced(Machine* m, DecodedInsn* e, uint32_t r, bool overflow,
                                                            uint32_t extra) {
    branch_to(m, e->target_cell);
    store_decrement_flags<NoFlags>(m->cpu, r, overflow);
    return End::end(m, static_cast<uint32_t>(e->cycles) + extra);
  }

  template <bool NoFlags, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    using W = WidthBits<Width>;
    uint32_t extra = 0;
    const uint32_t old = Operand::read(m, e, extra) & W::mask;
    // The decrement at the width, so that the value written, the value
    // tested and V are one subtraction.
    bool zero, overflow;
    const uint32_t r = decrement_of<Width>(old, zero, overflow);
    Operand::write(m, e, r, extra);
    // The marks with a constant each way, so that each is one or into the
    // cell.
    SimMemoryCell* const cell = m->run.current_cell;
    if (!zero) {
      cell->marks |= kMarkBranchExecuted | kMarkBranchTaken;
      if (m->run.trace_control & kTraceBranches) [[unlikely]]
        return taken_traced<NoFlags, End>(m, e, r, overflow, extra);
      m->run.current_cell = e->target_cell;
      store_decrement_flags<NoFlags>(m->cpu, r, overflow);
      return End::end(m, static_cast<uint32_t>(e->cycles) + extra);
    }
    cell->marks |= kMarkBranchExecuted | kMarkBranchNotTaken;
    fall_through(m, e);
    store_decrement_flags<NoFlags>(m->cpu, r, overflow);
    return End::end(m, static_cast<uint32_t>(e->cycles_not_taken) + extra);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

}  // namespace wv513f3::operands
