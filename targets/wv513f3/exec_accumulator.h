// The arithmetic, logic and compares of the accumulator with an
// immediate, with its other half or with a direct-page byte, negation,
// and the compare-and-branch instructions on A, as one semantic executor
// over a descriptor: the operation, its width, where its two operands
// come from and where its result goes.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::accumulator {

enum class Alu : uint8_t {
  kAdd,
  kAddCarry,     // a + b + C
  kSubtract,
  kSubCarry,     // a - b - C
  kCompare,      // a - b, not stored
  kAnd,
  kOr,
  kXor,
  kNot,          // NOT a
  kNegate,       // 0 - a
};

// An operand: AL's side (ALb, AL or A by the width), AH's (AHb or AH),
// the immediate, or the byte the read routine answers.
enum class From : uint8_t { kNone, kLow, kHigh, kImmediate, kMemory };

enum class Into : uint8_t {
  kNone,
  kAlZeroExtended,  // byte arithmetic
  kAlSignExtended,  // NEG A
  kAlLowByte,       // byte logic: the high byte of AL stays
  kAl,              // word operations
  kA,               // long operations
};

struct AccOp {
  Alu alu;
  int width;
  From a;
  From b;
  Into result;
};

namespace detail {

template <int Width, From F>
inline uint32_t operand(Machine* m, DecodedInsn* e, uint32_t& extra) {
  constexpr uint32_t mask = WidthBits<Width>::mask;
  if constexpr (F == From::kLow) {
    return m->cpu.a & mask;
  } else if constexpr (F == From::kHigh) {
    return ah(m->cpu) & mask;
  } else if constexpr (F == From::kImmediate) {
    return e->immediate & mask;
  } else if constexpr (F == From::kMemory) {
    const OperandResult r = e->access.routine(m, e, 0);
    extra += static_cast<uint32_t>(r.wait);
    return static_cast<uint32_t>(r.value) & 0xFF;
  } else {
    return 0;
  }
}

template <Into I>
inline void store_result(Cpu& c, uint32_t r) {
  if constexpr (I == Into::kAlZeroExtended) set_al(c, r & 0xFF);
  else if constexpr (I == Into::kAlSignExtended) set_al(c, static_cast<uint32_t>(static_cast<int8_t>(r)));
  else if constexpr (I == Into::kAlLowByte) set_al_low_byte(c, r);
  else if constexpr (I == Into::kAl) set_al(c, r);
  else if constexpr (I == Into::kA) c.a = r;
}

}  // namespace detail

// One operation on A: the memory operand is read before anything is
// computed, so a refused read stops the run with A and the flags as
// they were.
template <AccOp D>
struct Accumulate {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr int W = D.width;
    constexpr uint32_t mask = WidthBits<W>::mask;
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    // The NCC compares only go on to the next instruction.
    if constexpr (!(NoFlags && D.alu == Alu::kCompare)) {
      const uint32_t b = detail::operand<W, D.b>(m, e, extra);
      const uint32_t a = detail::operand<W, D.a>(m, e, extra);
      uint32_t r = 0;
      // AL plus or minus a word into AL is worked in a copy of the whole
      // of A, whose AH it leaves as it was (flag_rules.h).
      constexpr bool kInLowWord = D.result == Into::kAl && W == 16 && D.a == From::kLow &&
                                  (D.alu == Alu::kAdd || D.alu == Alu::kSubtract);
      [[maybe_unused]] uint32_t a_word = c.a;
      if constexpr (kInLowWord) {
        const Arithmetic<W> result = D.alu == Alu::kAdd ? add_in_low_word(a_word, b) : subtract_in_low_word(a_word, b);
        store_flags<NoFlags>(c, result.f);
      } else if constexpr (D.alu == Alu::kAdd) {
        const Arithmetic<W> sum = add_of<W>(a, b);
        r = sum.r;
        store_flags<NoFlags>(c, sum.f);
      } else if constexpr (D.alu == Alu::kCompare) {
        // The flags alone: a whole difference kept for a result never
        // stored leaves g++ a dead store of its sign word.
        store_flags<NoFlags>(c, subtract_of<W>(a, b).f);
      } else if constexpr (D.alu == Alu::kSubtract) {
        const Arithmetic<W> difference = subtract_of<W>(a, b);
        r = difference.r;
        store_flags<NoFlags>(c, difference.f);
      } else if constexpr (D.alu == Alu::kAddCarry) {
        const WholeOf<W> whole = WholeOf<W>{a} + b + c.c;
        r = static_cast<uint32_t>(whole) & mask;
        store_flags<NoFlags>(c, add_rule_of_whole<W>(a, b, whole));
      } else if constexpr (D.alu == Alu::kSubCarry) {
        const WholeOf<W> whole = WholeOf<W>{a} - b - c.c;
        r = static_cast<uint32_t>(whole) & mask;
        store_flags<NoFlags>(c, subtract_rule_of_whole<W>(a, b, whole));
      } else if constexpr (D.alu == Alu::kNegate) {
        r = (0 - a) & mask;
        store_flags<NoFlags>(c, subtract_rule<W>(0, a, r));
      } else {
        if constexpr (D.alu == Alu::kAnd) r = a & b;
        else if constexpr (D.alu == Alu::kOr) r = a | b;
        else if constexpr (D.alu == Alu::kXor) r = a ^ b;
        else r = ~a & mask;
        store_logic_flags<NoFlags>(c, sign_rule<W>(r));
      }
      if constexpr (kInLowWord) c.a = a_word;
      else detail::store_result<D.result>(c, r);
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// CBNE and CWBNE with A: the compare's flags, then the branch when AL's
// byte or word differs from the immediate. After NCC the branch is the
// same, marks and trace record included.
template <int Width>
struct CompareBranch {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    Cpu& c = m->cpu;
    const uint32_t a = c.a & mask, b = e->immediate & mask;
    store_flags<NoFlags>(c, subtract_of<Width>(a, b).f);
    const bool taken = a != b;
    mark_branch(m, taken);
    if (!taken) {
      fall_through(m, e);
      return static_cast<uint32_t>(e->cycles_not_taken);
    }
    branch_to(m, e->target_cell);
    return static_cast<uint32_t>(e->cycles);
  }
};

// The operations of map 0, by the opcodes that run them.
namespace ops {
using enum Alu;
using F = From;
using I = Into;
inline constexpr AccOp kNegA{kNegate, 8, F::kLow, F::kNone, I::kAlSignExtended};                  // 0x03
inline constexpr AccOp kNegwA{kNegate, 16, F::kLow, F::kNone, I::kAl};                            // 0x0B
inline constexpr AccOp kAddlImm32{kAdd, 32, F::kLow, F::kImmediate, I::kA};                        // 0x18
inline constexpr AccOp kSublImm32{kSubtract, 32, F::kLow, F::kImmediate, I::kA};                   // 0x19
inline constexpr AccOp kCmplImm32{kCompare, 32, F::kLow, F::kImmediate, I::kNone};                 // 0x1B
inline constexpr AccOp kAddDir{kAdd, 8, F::kLow, F::kMemory, I::kAlZeroExtended};                  // 0x20
inline constexpr AccOp kSubDir{kSubtract, 8, F::kLow, F::kMemory, I::kAlZeroExtended};             // 0x21
inline constexpr AccOp kAddcA{kAddCarry, 8, F::kHigh, F::kLow, I::kAlZeroExtended};                // 0x22
inline constexpr AccOp kCmpA{kCompare, 8, F::kHigh, F::kLow, I::kNone};                            // 0x23
inline constexpr AccOp kAddwA{kAdd, 16, F::kLow, F::kHigh, I::kAl};                                // 0x28
inline constexpr AccOp kSubwA{kSubtract, 16, F::kHigh, F::kLow, I::kAl};                           // 0x29
inline constexpr AccOp kCmpwA{kCompare, 16, F::kHigh, F::kLow, I::kNone};                          // 0x2B
inline constexpr AccOp kAndwA{kAnd, 16, F::kLow, F::kHigh, I::kAl};                                // 0x2C
inline constexpr AccOp kOrwA{kOr, 16, F::kLow, F::kHigh, I::kAl};                                  // 0x2D
inline constexpr AccOp kXorwA{kXor, 16, F::kLow, F::kHigh, I::kAl};                                // 0x2E
inline constexpr AccOp kAddImm8{kAdd, 8, F::kLow, F::kImmediate, I::kAlZeroExtended};              // 0x30
inline constexpr AccOp kSubImm8{kSubtract, 8, F::kLow, F::kImmediate, I::kAlZeroExtended};         // 0x31
inline constexpr AccOp kSubcA{kSubCarry, 8, F::kHigh, F::kLow, I::kAlZeroExtended};                // 0x32
inline constexpr AccOp kCmpImm8{kCompare, 8, F::kLow, F::kImmediate, I::kNone};                    // 0x33
inline constexpr AccOp kAndImm8{kAnd, 8, F::kLow, F::kImmediate, I::kAlLowByte};                   // 0x34
inline constexpr AccOp kOrImm8{kOr, 8, F::kLow, F::kImmediate, I::kAlLowByte};                     // 0x35
inline constexpr AccOp kXorImm8{kXor, 8, F::kLow, F::kImmediate, I::kAlLowByte};                   // 0x36
inline constexpr AccOp kNotA{kNot, 8, F::kLow, F::kNone, I::kAlLowByte};                           // 0x37
inline constexpr AccOp kAddwImm16{kAdd, 16, F::kLow, F::kImmediate, I::kAl};                       // 0x38
inline constexpr AccOp kSubwImm16{kSubtract, 16, F::kLow, F::kImmediate, I::kAl};                  // 0x39
inline constexpr AccOp kCmpwImm16{kCompare, 16, F::kLow, F::kImmediate, I::kNone};                 // 0x3B
inline constexpr AccOp kAndwImm16{kAnd, 16, F::kLow, F::kImmediate, I::kAl};                       // 0x3C
inline constexpr AccOp kOrwImm16{kOr, 16, F::kLow, F::kImmediate, I::kAl};                         // 0x3D
inline constexpr AccOp kXorwImm16{kXor, 16, F::kLow, F::kImmediate, I::kAl};                       // 0x3E
inline constexpr AccOp kNotwA{kNot, 16, F::kLow, F::kNone, I::kAl};                                // 0x3F
}  // namespace ops

}  // namespace wv513f3::accumulator
