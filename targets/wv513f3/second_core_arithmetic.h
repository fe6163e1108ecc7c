// The second core's own divide, multiply and shifts by R0. They compute
// what the first core's do, with the same routines; what differs is
// their timing, which follows the operand values: a zero factor takes a
// short path, a negative product or dividend costs more, a division
// tells a zero divisor, an overflow caught early, one found late and a
// result, and a shift costs a cycle a place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "targets/wv513f3/exec_multiply_divide.h"
#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/exec_shift_count.h"
#include "targets/wv513f3/second_core_executors.h"
#include "targets/wv513f3/second_core_variants.h"

namespace wv513f3::second_core {

namespace arithmetic {

using operands::AccumulatorHigh;
using operands::Divide;
using operands::DivideCycles;
using operands::DivideOutcome;
using operands::MultiplyCycles;
using operands::MultiplyTimed;
using operands::Signedness;
using shift_count::NormalizeCycles;
using shift_count::NormalizeTimed;
using shift_count::Shift;
using shift_count::ShiftByR0Timed;
using shift_count::ShiftCycles;

constexpr Signedness kU = Signedness::kUnsigned, kS = Signedness::kSigned;
using R8 = moves::ByteRegister;
using R16 = moves::WordRegister;
using M8 = moves::Memory<8>;
using M16 = moves::Memory<16>;

// DIVU A and DIV A divide AH by AL's low byte and leave the remainder in
// AH: their divisor and remainder are two places.
struct AccumulatorDivisor {
  static uint32_t read(Machine* m, DecodedInsn*, uint32_t&) { return m->cpu.a & 0xFF; }
  static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t& extra) {
    AccumulatorHigh<16>::write(m, e, v, extra);
  }
};
template <Signedness S, DivideCycles K>
using DivideHalves = Divide<S, 8, AccumulatorDivisor, K, AccumulatorHigh<16>>;

// ---- Multiply: the product / the short path, the test and what a negative
// product adds.
using T = MultiplyCycles::Test;
inline constexpr MultiplyCycles kMuluA{7, 3, T::kOperand};
inline constexpr MultiplyCycles kMuluwA{11, 3, T::kOperand};
inline constexpr MultiplyCycles kMulA{12, 3, T::kAccumulator, 1};
inline constexpr MultiplyCycles kMulwA{16, 3, T::kAccumulator};
inline constexpr MultiplyCycles kMuluR{8, 4, T::kOperand};
inline constexpr MultiplyCycles kMuluM{9, 5, T::kOperand};
// The word forms with a memory operand test AL, not the word.
inline constexpr MultiplyCycles kMuluwR{12, 4, T::kOperand};
inline constexpr MultiplyCycles kMuluwM{13, 5, T::kAccumulator};
inline constexpr MultiplyCycles kMulR{13, 4, T::kOperand, 1};
inline constexpr MultiplyCycles kMulM{14, 5, T::kOperand, 1};
inline constexpr MultiplyCycles kMulwR{17, 4, T::kOperand, 3};
inline constexpr MultiplyCycles kMulwM{18, 5, T::kAccumulator, 3};

// ---- Divide: zero divisor, overflow caught early, overflow stored, result,
// overflow found late, and the outcomes a negative dividend makes dearer.
using O = DivideOutcome;
inline constexpr DivideCycles kDivuA{3, 7, 0, 15};
inline constexpr DivideCycles kDivuR{4, 8, 0, 16};
inline constexpr DivideCycles kDivuM{6, 9, 0, 19};
inline constexpr DivideCycles kDivuwR{4, 7, 0, 22};
inline constexpr DivideCycles kDivuwM{6, 8, 0, 26};
inline constexpr DivideCycles kDivA{3, 8, 18, 18, 18};
inline constexpr DivideCycles kDivR{4, 11, 22, 23, 22};
inline constexpr DivideCycles kDivM{5, 12, 24, 24, 23};
// A word overflow is always caught early.
inline constexpr DivideCycles kDivwR{4, 11, 11, 31, 0,
                                     operands::divide_outcomes({O::kOutOfRange, O::kStoredOutOfRange, O::kInRange})};
inline constexpr DivideCycles kDivwM{5, 12, 32, 32, 0, operands::divide_outcomes({O::kStoredOutOfRange, O::kInRange})};

// ---- Shifts: a cycle a place.
inline constexpr ShiftCycles kShiftShort{6, 5, true};  // bytes and words
inline constexpr ShiftCycles kShiftLong{6, 6, true};
inline constexpr NormalizeCycles kNormalize{4, 6, 1};

// The operation groups of map 12 (bits 7-5 of the byte): the register
// forms (ea 0-7), the memory forms, and ea 30 and 31, which use no
// register and so keep the plain routines after CMR.
inline constexpr uint8_t kMap12 = 12;
constexpr uint8_t group_byte(int group, int ea) { return static_cast<uint8_t>(group * 32 + ea); }

// The three ranges of an operation: after CMR the register and memory
// forms run on register bank 0, those of ea 30 and 31 as without it. A
// divide writes V and C, so NCC chooses other routines; a multiply none.
template <class AtRegister, class AtMemory, bool WritesFlags>
constexpr std::array<OwnExecutorRow, 3> operation_rows(int group) {
  constexpr Pattern with_registers = WritesFlags ? Pattern::kBoth : Pattern::kBank;
  constexpr Pattern without = WritesFlags ? Pattern::kFlags : Pattern::kSame;
  return {row<with_registers, AtRegister>(kMap12, group_byte(group, 0), group_byte(group, 7)),
          row<with_registers, AtMemory>(kMap12, group_byte(group, 8), group_byte(group, 29)),
          row<without, AtMemory>(kMap12, group_byte(group, 30), group_byte(group, 31))};
}
template <Signedness S, int Width, class O, MultiplyCycles K>
using Mul = MultiplyTimed<S, Width, O, K>;
template <Signedness S, int Width, class O, DivideCycles K>
using Div = Divide<S, Width, O, K>;

inline constexpr uint8_t kMap0 = 0, kMap3 = 3;

inline constexpr std::array<OwnExecutorRow, 6> kAccumulatorRows{{
    row<Pattern::kFlags, DivideHalves<kU, kDivuA>>(kMap0, 0x26, 0x26),
    row<Pattern::kSame, MultiplyTimed<kU, 8, AccumulatorHigh<8>, kMuluA>>(kMap0, 0x27, 0x27),
    row<Pattern::kSame, MultiplyTimed<kU, 16, AccumulatorHigh<16>, kMuluwA>>(kMap0, 0x2F, 0x2F),
    row<Pattern::kSame, MultiplyTimed<kS, 8, AccumulatorHigh<8>, kMulA>>(kMap3, 0x78, 0x78),
    row<Pattern::kSame, MultiplyTimed<kS, 16, AccumulatorHigh<16>, kMulwA>>(kMap3, 0x79, 0x79),
    row<Pattern::kFlags, DivideHalves<kS, kDivA>>(kMap3, 0x7A, 0x7A),
}};

inline constexpr std::array<OwnExecutorRow, 10> kShiftRows{{
    row<Pattern::kBoth, ShiftByR0Timed<16, Shift::kLeft, kShiftShort>>(kMap3, 0x0C, 0x0C),
    row<Pattern::kBoth, ShiftByR0Timed<16, Shift::kArithmeticRight, kShiftShort>>(kMap3, 0x0E, 0x0E),
    row<Pattern::kBoth, ShiftByR0Timed<16, Shift::kLogicalRight, kShiftShort>>(kMap3, 0x0F, 0x0F),
    row<Pattern::kBoth, ShiftByR0Timed<32, Shift::kLeft, kShiftLong>>(kMap3, 0x1C, 0x1C),
    row<Pattern::kBoth, ShiftByR0Timed<32, Shift::kArithmeticRight, kShiftLong>>(kMap3, 0x1E, 0x1E),
    row<Pattern::kBoth, ShiftByR0Timed<32, Shift::kLogicalRight, kShiftLong>>(kMap3, 0x1F, 0x1F),
    row<Pattern::kBoth, ShiftByR0Timed<8, Shift::kLeft, kShiftShort>>(kMap3, 0x2C, 0x2C),
    row<Pattern::kBoth, NormalizeTimed<kNormalize>>(kMap3, 0x2D, 0x2D),
    row<Pattern::kBoth, ShiftByR0Timed<8, Shift::kArithmeticRight, kShiftShort>>(kMap3, 0x2E, 0x2E),
    row<Pattern::kBoth, ShiftByR0Timed<8, Shift::kLogicalRight, kShiftShort>>(kMap3, 0x2F, 0x2F),
}};

}  // namespace arithmetic

inline constexpr auto kArithmeticRows = [] {
  using namespace arithmetic;
  std::array<OwnExecutorRow, kAccumulatorRows.size() + kShiftRows.size() + 8 * 3> a{};
  size_t i = 0;
  auto add = [&](const auto& rows) {
    for (const OwnExecutorRow& r : rows) a[i++] = r;
  };
  add(kAccumulatorRows);
  add(kShiftRows);
  // Map 12 by operation: MULU, MULUW, MUL, MULW, DIVU, DIVUW, DIV, DIVW.
  add(operation_rows<Mul<kU, 8, R8, kMuluR>, Mul<kU, 8, M8, kMuluM>, false>(0));
  add(operation_rows<Mul<kU, 16, R16, kMuluwR>, Mul<kU, 16, M16, kMuluwM>, false>(1));
  add(operation_rows<Mul<kS, 8, R8, kMulR>, Mul<kS, 8, M8, kMulM>, false>(2));
  add(operation_rows<Mul<kS, 16, R16, kMulwR>, Mul<kS, 16, M16, kMulwM>, false>(3));
  add(operation_rows<Div<kU, 8, R8, kDivuR>, Div<kU, 8, M8, kDivuM>, true>(4));
  add(operation_rows<Div<kU, 16, R16, kDivuwR>, Div<kU, 16, M16, kDivuwM>, true>(5));
  add(operation_rows<Div<kS, 8, R8, kDivR>, Div<kS, 8, M8, kDivM>, true>(6));
  add(operation_rows<Div<kS, 16, R16, kDivwR>, Div<kS, 16, M16, kDivwM>, true>(7));
  return a;
}();

// Every record of map 12, the ten shifts and the six instructions between
// A's halves, each once.
static_assert(covers_each_once(kArithmeticRows, 256 + 10 + 6));

}  // namespace wv513f3::second_core
