// The executors of words 1-4, by family and variant slot. A family is
// named by its row in executor_rows::kBuiltExecutors as it is built, and resolves
// to the placeholder until then. A row gives the routine of each slot the
// family's records use (slot = executor variant: 0 plain, 1 after 0x11,
// 2 after 0x10, 3 after both); slots no record uses stay null. The
// semantic executors are those of the exec_*.h headers, each made into
// its variants by executor_frame.h; the undefined-instruction trap is
// built here.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "targets/wv513f3/exec_accumulator.h"
#include "targets/wv513f3/exec_branches.h"
#include "targets/wv513f3/exec_calls.h"
#include "targets/wv513f3/exec_context.h"
#include "targets/wv513f3/exec_decimal.h"
#include "targets/wv513f3/exec_extend_shift.h"
#include "targets/wv513f3/exec_frames.h"
#include "targets/wv513f3/exec_interrupts.h"
#include "targets/wv513f3/exec_moves.h"
#include "targets/wv513f3/executor_frame.h"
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
  return true;
}(), "one row for each built family");

}  // namespace wv513f3
