// The executors of words 1-4, by family and variant slot. A family is
// named by its row in executor_rows::kBuiltExecutors as it is built, and resolves
// to the placeholder until then. A row gives the routine of each slot the
// family's records use (slot = executor variant: 0 plain, 1 after 0x11,
// 2 after 0x10, 3 after both); slots no record uses stay null. The
// semantic executors are those of the exec_*.h headers, each made into
// its variants by executor_frame.h; the undefined-instruction trap is
// built here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "targets/wv513f3/exec_accumulator.h"
#include "targets/wv513f3/exec_accumulator_muldiv.h"
#include "targets/wv513f3/exec_bank_moves.h"
#include "targets/wv513f3/exec_bits.h"
#include "targets/wv513f3/exec_branches.h"
#include "targets/wv513f3/exec_calls.h"
#include "targets/wv513f3/exec_context.h"
#include "targets/wv513f3/exec_decimal.h"
#include "targets/wv513f3/exec_extend_shift.h"
#include "targets/wv513f3/exec_frames.h"
#include "targets/wv513f3/exec_interrupts.h"
#include "targets/wv513f3/exec_moves.h"
#include "targets/wv513f3/exec_multiply_divide.h"
#include "targets/wv513f3/exec_operand_alu.h"
#include "targets/wv513f3/exec_operand_jumps.h"
#include "targets/wv513f3/exec_operand_moves.h"
#include "targets/wv513f3/exec_shift_count.h"
#include "targets/wv513f3/exec_strings.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/joined_rows.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/opcode_ids.h"
#include "targets/wv513f3/placeholders.h"

namespace wv513f3 {

// The undefined-instruction trap through the vector at 0xFFFFD4, whatever
// TBR holds: the interrupt frame with the instruction's own address (its
// first prefix byte's after prefixes) on the system stack, I cleared, the
// program counter at the vector's low 24 bits. It adds the frame writes'
// and vector reads' extra cycles to the cycle count itself and answers 0.
// Without bank 0xFF the run stops with stop flags 9 at 0xFFFFD4.
uint32_t SimExecUndefined(Machine* m, DecodedInsn* entry);

struct ExecutorRow {
  Exec family;
  SimExecutor slot[kVariantCount];
  uint8_t filled;  // bit v set: slot v holds a routine
};

constexpr ExecutorRow same_routine(Exec family, SimExecutor x) { return {family, {x, x, x, x}, 0xF}; }

// The instances of a semantic executor Op (executor_frame.h) that its
// family's variant pattern (opcode_rows.h) names: "same" the plain one
// in every word, "flags" the plain and the NCC one, "bank" the plain and
// the CMR one, "both" all four. Words that a pattern makes equal thus
// hold the very same routine.
template <class Op, int Slot>
inline constexpr SimExecutor kInstance = executor_variant<Op, (Slot & 1) != 0, (Slot & 2) != 0>;

template <class Op>
constexpr ExecutorRow same_instance(Exec f) {
  return {f, {kInstance<Op, 0>, nullptr, nullptr, nullptr}, 0b0001};
}
template <class Op>
constexpr ExecutorRow flags_instances(Exec f) {
  return {f, {kInstance<Op, 0>, kInstance<Op, 1>, nullptr, nullptr}, 0b0011};
}
template <class Op>
constexpr ExecutorRow bank_instances(Exec f) {
  return {f, {kInstance<Op, 0>, nullptr, kInstance<Op, 2>, nullptr}, 0b0101};
}
template <class Op>
constexpr ExecutorRow both_instances(Exec f) {
  return {f, {kInstance<Op, 0>, kInstance<Op, 1>, kInstance<Op, 2>, kInstance<Op, 3>}, 0b1111};
}

namespace executor_rows {

using X = Exec;
using namespace moves;
template <accumulator::AccOp D>
using Acc = accumulator::Accumulate<D>;
namespace op = accumulator::ops;
using InterruptTo = software_interrupts::Target;
template <InterruptTo T>
using Interrupt = software_interrupts::SoftwareInterrupt<T>;

// The byte and word memory operands of the moves.
using Byte = Memory<8>;
using Word = Memory<16>;

// The families whose routines exist; a later executor joins by its row.
inline constexpr ExecutorRow kBuiltExecutors[] = {
    same_routine(X::kUndefined, SimExecUndefined),

    // Moves between A and memory, immediates and SP.
    flags_instances<LoadA<Byte, Extend::kZeroByte>>(X::kMovADir),
    flags_instances<StoreA<8, Byte>>(X::kMovDirA),
    flags_instances<LoadA<Immediate, Extend::kZeroByte>>(X::kMovAImm8),
    flags_instances<LoadA<Immediate, Extend::kSignByte>>(X::kMovxAImm8),
    same_instance<MemoryImmediate<8>>(X::kMovDirImm8),
    flags_instances<LoadA<Byte, Extend::kSignByte>>(X::kMovxADir),
    flags_instances<LoadA<StackPointer, Extend::kWord>>(X::kMovwASp),
    flags_instances<StoreA<16, StackPointer>>(X::kMovwSpA),
    flags_instances<LoadA<Word, Extend::kWord>>(X::kMovwADir),
    flags_instances<StoreA<16, Word>>(X::kMovwDirA),
    flags_instances<LoadA<Immediate, Extend::kWord>>(X::kMovwAImm16),
    flags_instances<LoadLongA<Immediate>>(X::kMovlAImm32),
    flags_instances<LoadA<Byte, Extend::kZeroByte>>(X::kMovAIo),
    flags_instances<StoreA<8, Byte>>(X::kMovIoA),
    flags_instances<LoadA<Byte, Extend::kZeroByte>>(X::kMovAAddr16),
    flags_instances<StoreA<8, Byte>>(X::kMovAddr16A),
    same_instance<MemoryImmediate<8>>(X::kMovIoImm8),
    flags_instances<LoadA<Byte, Extend::kSignByte>>(X::kMovxAIo),
    same_instance<MemoryImmediate<16>>(X::kMovwIoImm16),
    flags_instances<LoadA<Byte, Extend::kSignByte>>(X::kMovxAAddr16),
    flags_instances<LoadA<Word, Extend::kWord>>(X::kMovwAIo),
    flags_instances<StoreA<16, Word>>(X::kMovwIoA),
    flags_instances<LoadA<Word, Extend::kWord>>(X::kMovwAAddr16),
    flags_instances<StoreA<16, Word>>(X::kMovwAddr16A),
    flags_instances<LoadA<Immediate, Extend::kWord>>(X::kMovnAImm4),

    // Moves between A and the registers, immediates into registers, and
    // the moves through @RWi+disp8.
    both_instances<LoadA<ByteRegister, Extend::kZeroByte>>(X::kMovARi),
    both_instances<LoadA<WordRegister, Extend::kWord>>(X::kMovwARwi),
    both_instances<StoreA<8, ByteRegister>>(X::kMovRiA),
    both_instances<StoreA<16, WordRegister>>(X::kMovwRwiA),
    both_instances<StoreImmediate<8, ByteRegister>>(X::kMovRiImm8),
    both_instances<StoreImmediate<16, WordRegister>>(X::kMovwRwiImm16),
    both_instances<LoadA<ByteRegister, Extend::kSignByte>>(X::kMovxARi),
    both_instances<LoadA<Word, Extend::kWord>>(X::kMovwARwiDisp8),
    both_instances<LoadA<Byte, Extend::kSignByte>>(X::kMovxARwiDisp8),
    both_instances<StoreA<16, Word>>(X::kMovwRwiDisp8A),

    // Arithmetic, logic and compares on A.
    flags_instances<Acc<op::kNegA>>(X::kNegA),
    flags_instances<Acc<op::kNegwA>>(X::kNegwA),
    flags_instances<Acc<op::kAddlImm32>>(X::kAddlAImm32),
    flags_instances<Acc<op::kSublImm32>>(X::kSublAImm32),
    flags_instances<Acc<op::kCmplImm32>>(X::kCmplAImm32),
    flags_instances<Acc<op::kAddDir>>(X::kAddADir),
    flags_instances<Acc<op::kSubDir>>(X::kSubADir),
    flags_instances<Acc<op::kAddcA>>(X::kAddcA),
    flags_instances<Acc<op::kCmpA>>(X::kCmpA),
    flags_instances<Acc<op::kAddwA>>(X::kAddwA),
    flags_instances<Acc<op::kSubwA>>(X::kSubwA),
    flags_instances<accumulator::CompareBranch<8>>(X::kCbneAImm8),
    flags_instances<Acc<op::kCmpwA>>(X::kCmpwA),
    flags_instances<Acc<op::kAndwA>>(X::kAndwA),
    flags_instances<Acc<op::kOrwA>>(X::kOrwA),
    flags_instances<Acc<op::kXorwA>>(X::kXorwA),
    flags_instances<Acc<op::kAddImm8>>(X::kAddAImm8),
    flags_instances<Acc<op::kSubImm8>>(X::kSubAImm8),
    flags_instances<Acc<op::kSubcA>>(X::kSubcA),
    flags_instances<Acc<op::kCmpImm8>>(X::kCmpAImm8),
    flags_instances<Acc<op::kAndImm8>>(X::kAndAImm8),
    flags_instances<Acc<op::kOrImm8>>(X::kOrAImm8),
    flags_instances<Acc<op::kXorImm8>>(X::kXorAImm8),
    flags_instances<Acc<op::kNotA>>(X::kNotA),
    flags_instances<Acc<op::kAddwImm16>>(X::kAddwAImm16),
    flags_instances<Acc<op::kSubwImm16>>(X::kSubwAImm16),
    flags_instances<accumulator::CompareBranch<16>>(X::kCwbneAImm16),
    flags_instances<Acc<op::kCmpwImm16>>(X::kCmpwAImm16),
    flags_instances<Acc<op::kAndwImm16>>(X::kAndwAImm16),
    flags_instances<Acc<op::kOrwImm16>>(X::kOrwAImm16),
    flags_instances<Acc<op::kXorwImm16>>(X::kXorwAImm16),
    flags_instances<Acc<op::kNotwA>>(X::kNotwA),

    same_instance<branches::Always>(X::kBra),

    // The processor state: NOP, RP, ILM and CCR from an immediate, JCTX.
    same_instance<context::Nop>(X::kNop),
    same_instance<context::LoadRp>(X::kMovRpImm8),
    same_instance<context::LoadIlm>(X::kMovIlmImm8),
    same_instance<context::CombineCcr<context::CcrOp::kAnd>>(X::kAndCcrImm8),
    same_instance<context::CombineCcr<context::CcrOp::kOr>>(X::kOrCcrImm8),
    same_instance<context::SwitchContext>(X::kJctxAtA),

    // Stack frames, pushes and pops.
    same_instance<frames::Link>(X::kLinkImm8),
    same_instance<frames::Unlink>(X::kUnlink),
    same_instance<frames::AddToSp>(X::kAddspImm8),
    same_instance<frames::AddToSp>(X::kAddspImm16),
    same_instance<frames::Push<frames::Word::kAl>>(X::kPushwA),
    same_instance<frames::Push<frames::Word::kAh>>(X::kPushwAh),
    same_instance<frames::Push<frames::Word::kPs>>(X::kPushwPs),
    both_instances<frames::RegisterList<frames::Direction::kPush>>(X::kPushwRegList),
    same_instance<frames::Pop<frames::Word::kAl>>(X::kPopwA),
    same_instance<frames::Pop<frames::Word::kAh>>(X::kPopwAh),
    same_instance<frames::PopPs>(X::kPopwPs),
    both_instances<frames::RegisterList<frames::Direction::kPop>>(X::kPopwRegList),

    // Decimal arithmetic, multiply and divide on the halves of A.
    flags_instances<halves::DecimalAdjust<halves::Decimal::kAdd>>(X::kAdddcA),
    flags_instances<halves::DecimalAdjust<halves::Decimal::kSubtract>>(X::kSubdcA),
    same_instance<halves::MultiplyHalves<8>>(X::kMuluA),
    same_instance<halves::MultiplyHalves<16>>(X::kMuluwA),
    flags_instances<halves::DivideHalves>(X::kDivuA),

    // Shifts by one place, extensions and swaps.
    flags_instances<reshape::ShiftAl<reshape::Shift::kLeft>>(X::kLslwA),
    flags_instances<reshape::ShiftAl<reshape::Shift::kArithmeticRight>>(X::kAsrwA),
    flags_instances<reshape::ShiftAl<reshape::Shift::kLogicalRight>>(X::kLsrwA),
    flags_instances<reshape::Extend<reshape::Extension::kSignByte>>(X::kExt),
    flags_instances<reshape::Extend<reshape::Extension::kZeroByte>>(X::kZext),
    flags_instances<reshape::Extend<reshape::Extension::kSignWord>>(X::kExtw),
    flags_instances<reshape::Extend<reshape::Extension::kZeroWord>>(X::kZextw),
    same_instance<reshape::SwapBytes>(X::kSwap),
    same_instance<reshape::SwapHalves>(X::kSwapw),

    // Jumps, calls and returns.
    same_instance<calls::JumpToAl>(X::kJmpAtA),
    same_instance<calls::NearJump>(X::kJmpAddr16),
    same_instance<calls::FarJump>(X::kJmppAddr24),
    same_instance<calls::NearCall>(X::kCallAddr16),
    same_instance<calls::FarCall>(X::kCallpAddr24),
    same_instance<calls::FarReturn>(X::kRetp),
    same_instance<calls::NearReturn>(X::kRet),
    same_instance<calls::VectorCall>(X::kCallvVct4),

    // Software interrupts and the interrupt return.
    same_instance<Interrupt<InterruptTo::kVectorCountedFirst>>(X::kInt9),
    same_instance<Interrupt<InterruptTo::kVectorCountedAfter>>(X::kIntVct8),
    same_instance<Interrupt<InterruptTo::kResolved>>(X::kIntAddr16),
    same_instance<Interrupt<InterruptTo::kResolved>>(X::kIntpAddr24),
    same_instance<software_interrupts::ReturnFromInterrupt>(X::kReti),
};

// The sixteen conditional branches, in the order of their condition table.
template <size_t... I>
constexpr std::array<ExecutorRow, sizeof...(I)> condition_rows(std::index_sequence<I...>) {
  return {same_instance<branches::When<static_cast<int>(I)>>(exec_at(X::kBz, static_cast<int>(I)))...};
}
inline constexpr auto kConditionExecutors = condition_rows(std::make_index_sequence<std::size(branches::kConditions)>{});

// The operand maps 4-19: each operation's register form and memory form,
// in the order of the families. Where a row is one of the one-byte map's
// shapes, it is the very routine of that map (MOV A,ea as MOV A,dir, ADD
// A,ea as ADD A,dir).
namespace operand_rows {
using namespace operands;
using accumulator::Alu;
using R8 = Reg<8>;
using R16 = Reg<16>;
using R32 = Reg<32>;
using I8 = Reg<8, NumberIn::kImmediate>;    // Ri of maps 13-19
using I16 = Reg<16, NumberIn::kImmediate>;  // RWi of map 11 and maps 13-19
using M8 = Mem<8>;
using M16 = Mem<16>;
using M32 = Mem<32>;  // also the 24-bit pointer and the effective address
template <Alu Op, int W, class O>
using IntoA = WithA<Op, W, O, Into::kA>;
template <Alu Op, int W, class O>
using IntoOperand = WithA<Op, W, O, Into::kOperand>;
template <Unary Op, int W, class O>
using On = OnOperand<Op, W, O>;
template <int W, class From, class To>
using Move = Transfer<W, From, To, MoveFlags::kMoveRule>;
template <class From>
using MoveAddress = Transfer<16, From, I16, MoveFlags::kNone>;
template <Signedness S, int W, class O, DivideCycles K>
using Div = Divide<S, W, O, K>;
constexpr Signedness kU = Signedness::kUnsigned, kS = Signedness::kSigned;
}  // namespace operand_rows

inline constexpr auto kOperandMapExecutors = [] {
  using namespace operand_rows;
  using enum Alu;
  using moves::Extend;
  const ExecutorRow rows[] = {
      // Map 4: long arithmetic with A, compare and branch.
      both_instances<IntoA<kAdd, 32, R32>>(X::kAddlARl), both_instances<IntoA<kAdd, 32, M32>>(X::kAddlAEa),
      both_instances<IntoA<kSubtract, 32, R32>>(X::kSublARl),
      both_instances<IntoA<kSubtract, 32, M32>>(X::kSublAEa),
      both_instances<CompareBranchWith<16, R16>>(X::kCwbneRwImm16),
      both_instances<CompareBranchWith<16, M16>>(X::kCwbneEaImm16),
      both_instances<IntoA<kCompare, 32, R32>>(X::kCmplARl), both_instances<IntoA<kCompare, 32, M32>>(X::kCmplAEa),
      both_instances<IntoA<kAnd, 32, R32>>(X::kAndlARl), both_instances<IntoA<kAnd, 32, M32>>(X::kAndlAEa),
      both_instances<IntoA<kOr, 32, R32>>(X::kOrlARl), both_instances<IntoA<kOr, 32, M32>>(X::kOrlAEa),
      both_instances<IntoA<kXor, 32, R32>>(X::kXorlARl), both_instances<IntoA<kXor, 32, M32>>(X::kXorlAEa),
      both_instances<CompareBranchWith<8, R8>>(X::kCbneRImm8), both_instances<CompareBranchWith<8, M8>>(X::kCbneEaImm8),

      // Map 5: far jumps and calls, long operations, moves, MOVEA.
      bank_instances<FarJump<R32>>(X::kJmppAtRl), bank_instances<FarJump<M32>>(X::kJmppAtEa),
      bank_instances<FarCall<R32>>(X::kCallpAtRl), bank_instances<FarCall<M32>>(X::kCallpAtEa),
      both_instances<On<Unary::kIncrement, 32, R32>>(X::kInclRl), both_instances<On<Unary::kIncrement, 32, M32>>(X::kInclEa),
      both_instances<On<Unary::kDecrement, 32, R32>>(X::kDeclRl), both_instances<On<Unary::kDecrement, 32, M32>>(X::kDeclEa),
      both_instances<LoadLongA<R32>>(X::kMovlARl), both_instances<LoadLongA<M32>>(X::kMovlAEa),
      both_instances<StoreA<32, R32>>(X::kMovlRlA), both_instances<StoreA<32, M32>>(X::kMovlEaA),
      both_instances<StoreImmediate<8, R8>>(X::kMovRImm8), bank_instances<MemoryImmediate<8>>(X::kMovEaImm8),
      bank_instances<LoadAddressA<RegisterAddress<NumberIn::kAccess>>>(X::kMoveaARw),
      bank_instances<LoadAddressA<M32>>(X::kMoveaAEa),

      // Map 6: byte operations on one operand, moves and exchange with A.
      both_instances<On<Unary::kRotateLeft, 8, R8>>(X::kRolcR), both_instances<On<Unary::kRotateLeft, 8, M8>>(X::kRolcEa),
      both_instances<On<Unary::kRotateRight, 8, R8>>(X::kRorcR), both_instances<On<Unary::kRotateRight, 8, M8>>(X::kRorcEa),
      both_instances<On<Unary::kIncrement, 8, R8>>(X::kIncR), both_instances<On<Unary::kIncrement, 8, M8>>(X::kIncEa),
      both_instances<On<Unary::kDecrement, 8, R8>>(X::kDecR), both_instances<On<Unary::kDecrement, 8, M8>>(X::kDecEa),
      both_instances<LoadA<R8, Extend::kZeroByte>>(X::kMovAR), both_instances<LoadA<M8, Extend::kZeroByte>>(X::kMovAEa),
      both_instances<StoreA<8, R8>>(X::kMovRA), both_instances<StoreA<8, M8>>(X::kMovEaA),
      both_instances<LoadA<R8, Extend::kSignByte>>(X::kMovxAR),
      both_instances<LoadA<M8, Extend::kSignByte>>(X::kMovxAEa),
      bank_instances<Exchange<8, AccumulatorLow<8>, R8>>(X::kXchAR),
      bank_instances<Exchange<8, AccumulatorLow<8>, M8>>(X::kXchAEa),

      // Map 7: near jumps and calls, word operations, moves and exchange
      // with A.
      bank_instances<NearJump<R16>>(X::kJmpAtRw), bank_instances<NearJump<M16>>(X::kJmpAtEa),
      bank_instances<NearCall<R16>>(X::kCallAtRw), bank_instances<NearCall<M16>>(X::kCallAtEa),
      both_instances<On<Unary::kIncrement, 16, R16>>(X::kIncwRw), both_instances<On<Unary::kIncrement, 16, M16>>(X::kIncwEa),
      both_instances<On<Unary::kDecrement, 16, R16>>(X::kDecwRw), both_instances<On<Unary::kDecrement, 16, M16>>(X::kDecwEa),
      both_instances<LoadA<R16, Extend::kWord>>(X::kMovwARw), both_instances<LoadA<M16, Extend::kWord>>(X::kMovwAEa),
      both_instances<StoreA<16, R16>>(X::kMovwRwA), both_instances<StoreA<16, M16>>(X::kMovwEaA),
      both_instances<StoreImmediate<16, R16>>(X::kMovwRwImm16),
      bank_instances<MemoryImmediate<16>>(X::kMovwEaImm16),
      bank_instances<Exchange<16, AccumulatorLow<16>, R16>>(X::kXchwARw),
      bank_instances<Exchange<16, AccumulatorLow<16>, M16>>(X::kXchwAEa),

      // Map 8: byte arithmetic into A, decrement and branch.
      both_instances<IntoA<kAdd, 8, R8>>(X::kAddAR), both_instances<Acc<op::kAddDir>>(X::kAddAEa),
      both_instances<IntoA<kSubtract, 8, R8>>(X::kSubAR), both_instances<Acc<op::kSubDir>>(X::kSubAEa),
      both_instances<IntoA<kAddCarry, 8, R8>>(X::kAddcAR), both_instances<IntoA<kAddCarry, 8, M8>>(X::kAddcAEa),
      both_instances<IntoA<kCompare, 8, R8>>(X::kCmpAR), both_instances<IntoA<kCompare, 8, M8>>(X::kCmpAEa),
      both_instances<IntoA<kAnd, 8, R8>>(X::kAndAR), both_instances<IntoA<kAnd, 8, M8>>(X::kAndAEa),
      both_instances<IntoA<kOr, 8, R8>>(X::kOrAR), both_instances<IntoA<kOr, 8, M8>>(X::kOrAEa),
      both_instances<IntoA<kXor, 8, R8>>(X::kXorAR), both_instances<IntoA<kXor, 8, M8>>(X::kXorAEa),
      both_instances<DecrementBranch<8, R8>>(X::kDbnzR), both_instances<DecrementBranch<8, M8>>(X::kDbnzEa),

      // Map 9: byte arithmetic into the operand, SUBC, NEG, NOT.
      both_instances<IntoOperand<kAdd, 8, R8>>(X::kAddRA), both_instances<IntoOperand<kAdd, 8, M8>>(X::kAddEaA),
      both_instances<IntoOperand<kSubtract, 8, R8>>(X::kSubRA),
      both_instances<IntoOperand<kSubtract, 8, M8>>(X::kSubEaA),
      both_instances<IntoA<kSubCarry, 8, R8>>(X::kSubcAR), both_instances<IntoA<kSubCarry, 8, M8>>(X::kSubcAEa),
      both_instances<On<Unary::kNegate, 8, R8>>(X::kNegR), both_instances<On<Unary::kNegate, 8, M8>>(X::kNegEa),
      both_instances<IntoOperand<kAnd, 8, R8>>(X::kAndRA), both_instances<IntoOperand<kAnd, 8, M8>>(X::kAndEaA),
      both_instances<IntoOperand<kOr, 8, R8>>(X::kOrRA), both_instances<IntoOperand<kOr, 8, M8>>(X::kOrEaA),
      both_instances<IntoOperand<kXor, 8, R8>>(X::kXorRA), both_instances<IntoOperand<kXor, 8, M8>>(X::kXorEaA),
      both_instances<On<Unary::kNot, 8, R8>>(X::kNotR), both_instances<On<Unary::kNot, 8, M8>>(X::kNotEa),

      // Map 10: word arithmetic into A, decrement and branch.
      both_instances<IntoA<kAdd, 16, R16>>(X::kAddwARw), both_instances<IntoA<kAdd, 16, M16>>(X::kAddwAEa),
      both_instances<IntoA<kSubtract, 16, R16>>(X::kSubwARw),
      both_instances<IntoA<kSubtract, 16, M16>>(X::kSubwAEa),
      both_instances<IntoA<kAddCarry, 16, R16>>(X::kAddcwARw),
      both_instances<IntoA<kAddCarry, 16, M16>>(X::kAddcwAEa),
      both_instances<IntoA<kCompare, 16, R16>>(X::kCmpwARw), both_instances<IntoA<kCompare, 16, M16>>(X::kCmpwAEa),
      both_instances<IntoA<kAnd, 16, R16>>(X::kAndwARw), both_instances<IntoA<kAnd, 16, M16>>(X::kAndwAEa),
      both_instances<IntoA<kOr, 16, R16>>(X::kOrwARw), both_instances<IntoA<kOr, 16, M16>>(X::kOrwAEa),
      both_instances<IntoA<kXor, 16, R16>>(X::kXorwARw), both_instances<IntoA<kXor, 16, M16>>(X::kXorwAEa),
      both_instances<DecrementBranch<16, R16>>(X::kDwbnzRw), both_instances<DecrementBranch<16, M16>>(X::kDwbnzEa),

      // Map 11: word arithmetic into the operand, SUBCW, NEGW, NOTW; the
      // register forms' number is in immediate.
      both_instances<IntoOperand<kAdd, 16, I16>>(X::kAddwRwA), both_instances<IntoOperand<kAdd, 16, M16>>(X::kAddwEaA),
      both_instances<IntoOperand<kSubtract, 16, I16>>(X::kSubwRwA),
      both_instances<IntoOperand<kSubtract, 16, M16>>(X::kSubwEaA),
      both_instances<IntoA<kSubCarry, 16, I16>>(X::kSubcwARw),
      both_instances<IntoA<kSubCarry, 16, M16>>(X::kSubcwAEa),
      both_instances<On<Unary::kNegate, 16, I16>>(X::kNegwRw), both_instances<On<Unary::kNegate, 16, M16>>(X::kNegwEa),
      both_instances<IntoOperand<kAnd, 16, I16>>(X::kAndwRwA), both_instances<IntoOperand<kAnd, 16, M16>>(X::kAndwEaA),
      both_instances<IntoOperand<kOr, 16, I16>>(X::kOrwRwA), both_instances<IntoOperand<kOr, 16, M16>>(X::kOrwEaA),
      both_instances<IntoOperand<kXor, 16, I16>>(X::kXorwRwA), both_instances<IntoOperand<kXor, 16, M16>>(X::kXorwEaA),
      both_instances<On<Unary::kNot, 16, I16>>(X::kNotwRw), both_instances<On<Unary::kNot, 16, M16>>(X::kNotwEa),

      // Map 12: multiply (fixed counts) and divide (counts by outcome:
      // zero divisor, out of range, out of range stored, in range).
      bank_instances<Multiply<kU, 8, R8, 2>>(X::kMuluAR), bank_instances<Multiply<kU, 8, M8, 3>>(X::kMuluAEa),
      bank_instances<Multiply<kU, 16, R16, 4>>(X::kMuluwARw), bank_instances<Multiply<kU, 16, M16, 5>>(X::kMuluwAEa),
      bank_instances<Multiply<kS, 8, R8, 4>>(X::kMulAR), bank_instances<Multiply<kS, 8, M8, 5>>(X::kMulAEa),
      bank_instances<Multiply<kS, 16, R16, 6>>(X::kMulwARw), bank_instances<Multiply<kS, 16, M16, 7>>(X::kMulwAEa),
      both_instances<Div<kU, 8, R8, DivideCycles{4, 4, 0, 9}>>(X::kDivuAR),
      both_instances<Div<kU, 8, M8, DivideCycles{6, 5, 0, 11}>>(X::kDivuAEa),
      both_instances<Div<kU, 16, R16, DivideCycles{4, 4, 0, 17}>>(X::kDivuwARw),
      both_instances<Div<kU, 16, M16, DivideCycles{6, 5, 0, 19}>>(X::kDivuwAEa),
      both_instances<Div<kS, 8, R8, DivideCycles{4, 5, 5, 11}>>(X::kDivAR),
      both_instances<Div<kS, 8, M8, DivideCycles{5, 5, 13, 13}>>(X::kDivAEa),
      both_instances<Div<kS, 16, R16, DivideCycles{4, 5, 5, 19}>>(X::kDivwARw),
      both_instances<Div<kS, 16, M16, DivideCycles{5, 6, 21, 21}>>(X::kDivwAEa),

      // Maps 13-19: register i (in immediate) and an operand. The
      // flag-free words of MOVW RWi,ea are MOVEA's memory executors.
      bank_instances<MoveAddress<RegisterAddress<NumberIn::kAccess>>>(X::kMoveaRwiRwk),
      bank_instances<MoveAddress<M32>>(X::kMoveaRwiEa),
      both_instances<Move<8, R8, I8>>(X::kMovRiRk), both_instances<Move<8, M8, I8>>(X::kMovRiEa),
      both_instances<Move<16, R16, I16>>(X::kMovwRwiRwk), bank_instances<Move<16, M16, I16>>(X::kMovwRwiEa),
      both_instances<Move<8, I8, R8>>(X::kMovRkRi), both_instances<Move<8, I8, M8>>(X::kMovEaRi),
      both_instances<Move<16, I16, R16>>(X::kMovwRwkRwi), both_instances<Move<16, I16, M16>>(X::kMovwEaRwi),
      bank_instances<Exchange<8, I8, R8>>(X::kXchRiRk), bank_instances<Exchange<8, I8, M8>>(X::kXchRiEa),
      bank_instances<Exchange<16, I16, R16>>(X::kXchwRwiRwk), bank_instances<Exchange<16, I16, M16>>(X::kXchwRwiEa),
  };
  std::array<ExecutorRow, std::size(rows)> a{};
  for (size_t i = 0; i < std::size(rows); ++i) a[i] = rows[i];
  return a;
}();

// Maps 1 and 3: the bit instructions, the moves with the bank registers
// and through @A, @AL and @RLn+disp8, the shifts by R0, ROLC, RORC,
// NRML, and the multiply and divide between A's halves. The pointer moves
// are the move shapes of map 0 on their own operand routines.
inline constexpr auto kBitAndAccumulatorExecutors = [] {
  using namespace bits;
  using namespace bank_moves;
  using namespace shift_count;
  using moves::Extend;
  using BR = BankRegister;
  const ExecutorRow rows[] = {
      // Map 1.
      flags_instances<BitToA>(X::kMovbAIoBit), flags_instances<BitToA>(X::kMovbADirBit),
      flags_instances<BitToA>(X::kMovbAAddr16Bit), flags_instances<AToBit>(X::kMovbIoBitA),
      flags_instances<AToBit>(X::kMovbDirBitA), flags_instances<AToBit>(X::kMovbAddr16BitA),
      same_instance<ChangeBit<Change::kClear>>(X::kClrbIo), same_instance<ChangeBit<Change::kClear>>(X::kClrbDir),
      same_instance<ChangeBit<Change::kClear>>(X::kClrbAddr16), same_instance<ChangeBit<Change::kSet>>(X::kSetbIo),
      same_instance<ChangeBit<Change::kSet>>(X::kSetbDir), same_instance<ChangeBit<Change::kSet>>(X::kSetbAddr16),
      flags_instances<BitBranch<false>>(X::kBbcIo), flags_instances<BitBranch<false>>(X::kBbcDir),
      flags_instances<BitBranch<false>>(X::kBbcAddr16), flags_instances<BitBranch<true>>(X::kBbsIo),
      flags_instances<BitBranch<true>>(X::kBbsDir), flags_instances<BitBranch<true>>(X::kBbsAddr16),
      same_instance<WaitForBit<true>>(X::kWbtsIo), same_instance<WaitForBit<false>>(X::kWbtcIo),
      flags_instances<SetBitBranch>(X::kSbbsAddr16),

      // Map 3.
      flags_instances<LoadBankRegister<BR::kDtb>>(X::kMovADtb), flags_instances<LoadBankRegister<BR::kAdb>>(X::kMovAAdb),
      flags_instances<LoadBankRegister<BR::kSsb>>(X::kMovASsb), flags_instances<LoadBankRegister<BR::kUsb>>(X::kMovAUsb),
      flags_instances<LoadBankRegister<BR::kDpr>>(X::kMovADpr), flags_instances<LoadBankRegister<BR::kPcb>>(X::kMovAPcb),
      flags_instances<StoreBankRegister<BR::kDtb>>(X::kMovDtbA), flags_instances<StoreBankRegister<BR::kAdb>>(X::kMovAdbA),
      flags_instances<StoreBankRegister<BR::kSsb>>(X::kMovSsbA), flags_instances<StoreBankRegister<BR::kUsb>>(X::kMovUsbA),
      flags_instances<StoreBankRegister<BR::kDpr>>(X::kMovDprA),
      flags_instances<LoadThroughA<8, Extend::kZeroByte>>(X::kMovAAtA),
      flags_instances<LoadThroughA<16, Extend::kWord>>(X::kMovwAAtA),
      flags_instances<LoadThroughA<8, Extend::kSignByte>>(X::kMovxAAtA),
      flags_instances<StoreAh<8>>(X::kMovAtAlAh), flags_instances<StoreAh<16>>(X::kMovwAtAlAh),
      both_instances<LoadA<Byte, Extend::kSignByte>>(X::kMovxARlDisp8),
      both_instances<StoreA<8, Byte>>(X::kMovRlDisp8A), both_instances<StoreA<16, Word>>(X::kMovwRlDisp8A),
      both_instances<LoadA<Byte, Extend::kZeroByte>>(X::kMovARlDisp8),
      both_instances<LoadA<Word, Extend::kWord>>(X::kMovwARlDisp8),
      flags_instances<RotateA<Rotate::kLeft>>(X::kRolcA), flags_instances<RotateA<Rotate::kRight>>(X::kRorcA),
      both_instances<ShiftByR0<8, Shift::kLeft>>(X::kLslAR0),
      both_instances<ShiftByR0<8, Shift::kArithmeticRight>>(X::kAsrAR0),
      both_instances<ShiftByR0<8, Shift::kLogicalRight>>(X::kLsrAR0),
      both_instances<ShiftByR0<16, Shift::kLeft>>(X::kLslwAR0),
      both_instances<ShiftByR0<16, Shift::kArithmeticRight>>(X::kAsrwAR0),
      both_instances<ShiftByR0<16, Shift::kLogicalRight>>(X::kLsrwAR0),
      both_instances<ShiftByR0<32, Shift::kLeft>>(X::kLsllAR0),
      both_instances<ShiftByR0<32, Shift::kArithmeticRight>>(X::kAsrlAR0),
      both_instances<ShiftByR0<32, Shift::kLogicalRight>>(X::kLsrlAR0),
      both_instances<Normalize>(X::kNrmlAR0),
      same_instance<signed_halves::MultiplyBytes>(X::kMulA), same_instance<signed_halves::MultiplyWords>(X::kMulwA),
      flags_instances<signed_halves::DivideHalves>(X::kDivA),
  };
  std::array<ExecutorRow, std::size(rows)> a{};
  for (size_t i = 0; i < std::size(rows); ++i) a[i] = rows[i];
  return a;
}();

// Map 2: an executor for each opcode, its width, direction and banks
// fixed. The string executors are their own frame: NCC changes nothing,
// and the CMR words keep RP's bank (strings::take_rp_bank), so words 1
// and 2 are one routine and words 3 and 4 another.
namespace string_rows {
using strings::Bank;
using strings::Direction;

template <class Plain, class FromRp>
constexpr ExecutorRow string_row(Exec f) {
  const SimExecutor plain = kInstance<Plain, 0>, from_rp = kInstance<FromRp, 0>;
  return {f, {plain, plain, from_rp, from_rp}, 0b1111};
}

// The sixteen bank pairs of a block move: destination in bits 3-2 of the
// byte, source in bits 1-0. MOVSWD within PCB and from DTB into PCB (0x30,
// 0x31) run without the duties.
template <int Width, Direction D, Exec First, size_t... I>
constexpr std::array<ExecutorRow, sizeof...(I)> moves(std::index_sequence<I...>) {
  constexpr bool kDownWords = Width == 16 && D == Direction::kDown;
  return {string_row<strings::BlockMove<Width, D, Bank(I >> 2), Bank(I & 3), !(kDownWords && I < 2), false>,
                     strings::BlockMove<Width, D, Bank(I >> 2), Bank(I & 3), !(kDownWords && I < 2), true>>(
      exec_at(First, static_cast<int>(I)))...};
}
template <int Width, Direction D, Exec First, size_t... I>
constexpr std::array<ExecutorRow, sizeof...(I)> scans(std::index_sequence<I...>) {
  return {string_row<strings::Scan<Width, D, Bank(I), false>, strings::Scan<Width, D, Bank(I), true>>(
      exec_at(First, static_cast<int>(I)))...};
}
template <int Width, Exec First, size_t... I>
constexpr std::array<ExecutorRow, sizeof...(I)> fills(std::index_sequence<I...>) {
  return {string_row<strings::Fill<Width, Bank(I), false>, strings::Fill<Width, Bank(I), true>>(
      exec_at(First, static_cast<int>(I)))...};
}

}  // namespace string_rows

inline constexpr auto kStringExecutors = [] {
  using namespace string_rows;
  constexpr auto b16 = std::make_index_sequence<16>{};
  constexpr auto b4 = std::make_index_sequence<4>{};
  return joined(moves<8, Direction::kUp, X::kMovsiPcbPcb>(b16), moves<8, Direction::kDown, X::kMovsdPcbPcb>(b16),
                moves<16, Direction::kUp, X::kMovswiPcbPcb>(b16), moves<16, Direction::kDown, X::kMovswdPcbPcb>(b16),
                scans<8, Direction::kUp, X::kSceqiPcb>(b4), scans<8, Direction::kDown, X::kSceqdPcb>(b4),
                scans<16, Direction::kUp, X::kScweqiPcb>(b4), scans<16, Direction::kDown, X::kScweqdPcb>(b4),
                fills<8, X::kFilsiPcb>(b4), fills<16, X::kFilswiPcb>(b4));
}();

}  // namespace executor_rows

namespace detail {
struct ExecutorSlots {
  SimExecutor slot[kVariantCount];
  uint8_t filled;
};
constexpr void take_row(std::array<ExecutorSlots, kExecFamilyCount>& a, const ExecutorRow& r) {
  ExecutorSlots& s = a[static_cast<int>(r.family)];
  for (int i = 0; i < kVariantCount; ++i) s.slot[i] = r.slot[i];
  s.filled = r.filled;
}
constexpr std::array<ExecutorSlots, kExecFamilyCount> executor_array() {
  std::array<ExecutorSlots, kExecFamilyCount> a{};
  for (ExecutorSlots& s : a) {
    for (SimExecutor& x : s.slot) x = execute_placeholder;
    s.filled = 0xF;
  }
  ExecutorSlots& none = a[static_cast<int>(Exec::kNone)];
  for (SimExecutor& x : none.slot) x = nullptr;
  none.filled = 0;
  for (const ExecutorRow& r : executor_rows::kBuiltExecutors) take_row(a, r);
  for (const ExecutorRow& r : executor_rows::kConditionExecutors) take_row(a, r);
  for (const ExecutorRow& r : executor_rows::kOperandMapExecutors) take_row(a, r);
  for (const ExecutorRow& r : executor_rows::kBitAndAccumulatorExecutors) take_row(a, r);
  for (const ExecutorRow& r : executor_rows::kStringExecutors) take_row(a, r);
  return a;
}
}  // namespace detail

// The routine of every family and slot.
inline constexpr std::array<detail::ExecutorSlots, kExecFamilyCount> kExecutors = detail::executor_array();

constexpr SimExecutor executor_of(Exec family, int slot) { return kExecutors[static_cast<int>(family)].slot[slot]; }
// Whether the slot holds a routine (a placeholder counts); told by name,
// so that the table's checks need not compare routines.
constexpr bool executor_filled(Exec family, int slot) {
  return (kExecutors[static_cast<int>(family)].filled >> slot & 1) != 0;
}

// Each family has at most one row.
static_assert([] {
  bool seen[kExecFamilyCount] = {};
  auto once = [&](const ExecutorRow& r) {
    const bool first = !seen[static_cast<int>(r.family)];
    seen[static_cast<int>(r.family)] = true;
    return first;
  };
  for (const ExecutorRow& r : executor_rows::kBuiltExecutors)
    if (!once(r)) return false;
  for (const ExecutorRow& r : executor_rows::kConditionExecutors)
    if (!once(r)) return false;
  for (const ExecutorRow& r : executor_rows::kOperandMapExecutors)
    if (!once(r)) return false;
  for (const ExecutorRow& r : executor_rows::kBitAndAccumulatorExecutors)
    if (!once(r)) return false;
  for (const ExecutorRow& r : executor_rows::kStringExecutors)
    if (!once(r)) return false;
  return true;
}(), "one row for each built family");

}  // namespace wv513f3
