#include "targets/wv513f3/fused_executors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/exec_moves.h"
#include "targets/wv513f3/exec_operand_alu.h"
#include "targets/wv513f3/operand_routines.h"

namespace wv513f3 {
namespace {

// The routine that owns the entry of (operation, no prefix, column), and
// its plain case apart.
template <EaOp Op, int Column>
struct Routine {
  static constexpr int kOwner = ea_owner(ea_entry(Op, 0, Column));
  static_assert(kOwner >= 0);
  using Plain = PlainOperand<OperandForms, static_cast<EaOp>(kOwner / kEaOpStride), kOwner % kEaOpStride / kEaColumns,
                             kOwner % kEaColumns>;
  static SimOperandAccess pointer() { return EaAccessTable[ea_entry(Op, 0, Column)]; }
};

// The memory place of an executor whose access is known to be plain: the
// routine's plain case in line.
template <int Width, class R>
struct PlainPlace {
  static constexpr bool kQuiet = true;
  [[gnu::always_inline]] static uint32_t read(Machine* m, DecodedInsn* e, uint32_t& extra) {
    const OperandResult r = R::Plain::access(m, e, 0);
    extra += static_cast<uint32_t>(r.wait);
    return static_cast<uint32_t>(r.value) & WidthBits<Width>::mask;
  }
  [[gnu::always_inline]] static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t& extra) {
    extra += static_cast<uint32_t>(R::Plain::access(m, e, v & WidthBits<Width>::mask).wait);
  }
};

// The executor of Shape for one routine: while the access is plain, the
// shape over the plain place; otherwise the shape's own executor, which
// goes through the entry's routine, taken by a tail call. Nothing the
// shapes do before their access changes what the test looks at.
// Out of line, so that the test's failure is a jump to it and the plain
// path saves no registers.
template <template <class> class Shape, int Width>
[[gnu::noinline]] uint32_t through_routine(Machine* m, DecodedInsn* e) {
  return executor_variant<Shape<moves::Memory<Width>>, false, false>(m, e);
}

template <template <class> class Shape, int Width, class R>
uint32_t chained_fused_run(Machine* m, DecodedInsn* e);

template <template <class> class Shape, int Width, class R>
uint32_t fused_run(Machine* m, DecodedInsn* e) {
  static_cast<void>(&ChainedForm<fused_run<Shape, Width, R>, chained_fused_run<Shape, Width, R>>::listed);
  if (!R::Plain::plain(m, e)) [[unlikely]]
    return through_routine<Shape, Width>(m, e);
  return Shape<PlainPlace<Width, R>>::template run<false>(m, e);
}

// The same on the short way (chained_passes.h).
template <template <class> class Shape, int Width, class R>
uint32_t chained_fused_run(Machine* m, DecodedInsn* e) {
  if (!R::Plain::plain(m, e)) [[unlikely]]
    return chain_on(m, through_routine<Shape, Width>(m, e));
  return chain_on(m, Shape<PlainPlace<Width, R>>::template run<false>(m, e));
}

struct Fusion {
  SimExecutor executor;
  SimOperandAccess routine;
  SimExecutor fused;
  bool operator<(const Fusion& o) const {
    return executor != o.executor ? std::less<>{}(executor, o.executor) : std::less<>{}(routine, o.routine);
  }
};

template <class Op>
inline constexpr SimExecutor kPlain = executor_variant<Op, false, false>;

using moves::Extend;
using operands::Into;
using accumulator::Alu;

// The columns whose bank is a bank register and whose offset is formed
// from the registers and the entry: dir, @A, @RWj, @RWj+, @RWi+disp8,
// @RWj+disp16, @RW0+RW7, @RW1+RW7, @PC+disp16 (reads), addr16.
inline constexpr int kColumns[] = {1,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                   21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

template <int Width>
constexpr EaOp read_op() {
  return Width == 8 ? EaOp::kReadByte : Width == 16 ? EaOp::kReadWord : EaOp::kReadLong;
}
template <int Width>
constexpr EaOp write_op() {
  return Width == 8 ? EaOp::kWriteByte : Width == 16 ? EaOp::kWriteWord : EaOp::kWriteLong;
}

// The reads: a shape over its memory place, instantiated for the place
// and for each column's routine.
template <template <class> class Shape, int Width, size_t... I>
void add_reads(std::vector<Fusion>& v, std::index_sequence<I...>) {
  (v.push_back({kPlain<Shape<moves::Memory<Width>>>, Routine<read_op<Width>(), kColumns[I]>::pointer(),
                &fused_run<Shape, Width, Routine<read_op<Width>(), kColumns[I]>>}),
   ...);
}

// @PC+disp16 has no write.
template <template <class> class Shape, int Width, size_t... I>
void add_writes(std::vector<Fusion>& v, std::index_sequence<I...>) {
  (
      [&] {
        if constexpr (kColumns[I] != 30)
          v.push_back({kPlain<Shape<moves::Memory<Width>>>, Routine<write_op<Width>(), kColumns[I]>::pointer(),
                       &fused_run<Shape, Width, Routine<write_op<Width>(), kColumns[I]>>});
      }(),
      ...);
}

template <class P>
using LoadWord = moves::LoadA<P, Extend::kWord>;
template <class P>
using LoadByte = moves::LoadA<P, Extend::kZeroByte>;
template <class P>
using LoadSignedByte = moves::LoadA<P, Extend::kSignByte>;
template <class P>
using StoreWord = moves::StoreA<16, P>;
template <class P>
using StoreByte = moves::StoreA<8, P>;
template <Alu Op, int Width>
struct IntoA {
  template <class P>
  using Shape = operands::WithA<Op, Width, P, Into::kA>;
};

struct Reads {
  std::vector<Fusion> fusions;
  std::vector<Fusion> writes;
  Reads() {
    constexpr auto columns = std::make_index_sequence<std::size(kColumns)>{};
    add_reads<LoadWord, 16>(fusions, columns);
    add_reads<LoadByte, 8>(fusions, columns);
    add_reads<LoadSignedByte, 8>(fusions, columns);
    add_reads<IntoA<Alu::kAdd, 16>::Shape, 16>(fusions, columns);
    add_reads<IntoA<Alu::kSubtract, 16>::Shape, 16>(fusions, columns);
    add_reads<IntoA<Alu::kCompare, 16>::Shape, 16>(fusions, columns);
    add_reads<IntoA<Alu::kAnd, 16>::Shape, 16>(fusions, columns);
    add_reads<IntoA<Alu::kOr, 16>::Shape, 16>(fusions, columns);
    add_reads<IntoA<Alu::kXor, 16>::Shape, 16>(fusions, columns);
    add_writes<StoreWord, 16>(writes, columns);
    add_writes<StoreByte, 8>(writes, columns);
    std::sort(fusions.begin(), fusions.end());
    std::sort(writes.begin(), writes.end());
  }
};

const Reads& table() {
  static const Reads t;
  return t;
}

// ---- Register forms ----------------------------------------------------------------

// A register of the current bank whose number the decode fixed: Ri or
// RWi at a constant place in the register bank, in place of the number
// read from the entry. Nothing watches a register, so that a load from
// one may write A once (moves::quiet_place).
template <int Width, int I>
struct FixedRegister {
  static_assert(Width == 8 || Width == 16);
  static constexpr bool kQuiet = true;
  [[gnu::always_inline]] static uint32_t read(Machine* m, DecodedInsn*, uint32_t&) {
    if constexpr (Width == 8) return registers(m).r(I);
    else return registers(m).rw(I);
  }
  [[gnu::always_inline]] static void write(Machine* m, DecodedInsn*, uint32_t v, uint32_t&) {
    if constexpr (Width == 8) registers(m).set_r(I, v);
    else registers(m).set_rw(I, v);
  }
};

// The place of the register forms a shape takes: the one-byte map's, which
// the operand maps share (operands::Reg).
template <int Width>
using NumberedRegister = std::conditional_t<Width == 8, moves::ByteRegister, moves::WordRegister>;

struct RegisterFusion {
  SimExecutor executor;
  std::array<SimExecutor, 8> by_number;
  bool operator<(const RegisterFusion& o) const { return std::less<>{}(executor, o.executor); }
};

template <template <class> class Shape, int Width, size_t... I>
RegisterFusion register_fusion(std::index_sequence<I...>) {
  return {kPlain<Shape<NumberedRegister<Width>>>, {kPlain<Shape<FixedRegister<Width, static_cast<int>(I)>>>...}};
}

template <template <class> class Shape, int Width>
void add_registers(std::vector<RegisterFusion>& v) {
  v.push_back(register_fusion<Shape, Width>(std::make_index_sequence<8>{}));
}

template <class P>
using StoreImmediateWord = moves::StoreImmediate<16, P>;
template <class P>
using StoreImmediateByte = moves::StoreImmediate<8, P>;
template <class P>
using DecrementBranchWord = operands::DecrementBranch<16, P>;
template <class P>
using DecrementBranchByte = operands::DecrementBranch<8, P>;
template <Alu Op>
struct ByteIntoA {
  template <class P>
  using Shape = operands::WithA<Op, 8, P, Into::kA>;
};

// The register forms the compiled code runs most: the moves between A,
// immediates and the registers, the loops and the arithmetic into A.
struct Registers {
  std::vector<RegisterFusion> fusions;
  Registers() {
    add_registers<LoadWord, 16>(fusions);
    add_registers<LoadByte, 8>(fusions);
    add_registers<LoadSignedByte, 8>(fusions);
    add_registers<StoreWord, 16>(fusions);
    add_registers<StoreByte, 8>(fusions);
    add_registers<StoreImmediateWord, 16>(fusions);
    add_registers<StoreImmediateByte, 8>(fusions);
    add_registers<DecrementBranchWord, 16>(fusions);
    add_registers<DecrementBranchByte, 8>(fusions);
    add_registers<IntoA<Alu::kAdd, 16>::Shape, 16>(fusions);
    add_registers<IntoA<Alu::kSubtract, 16>::Shape, 16>(fusions);
    add_registers<IntoA<Alu::kCompare, 16>::Shape, 16>(fusions);
    add_registers<IntoA<Alu::kAnd, 16>::Shape, 16>(fusions);
    add_registers<IntoA<Alu::kOr, 16>::Shape, 16>(fusions);
    add_registers<IntoA<Alu::kXor, 16>::Shape, 16>(fusions);
    add_registers<ByteIntoA<Alu::kAdd>::Shape, 8>(fusions);
    add_registers<ByteIntoA<Alu::kSubtract>::Shape, 8>(fusions);
    add_registers<ByteIntoA<Alu::kCompare>::Shape, 8>(fusions);
    std::sort(fusions.begin(), fusions.end());
  }
};

const Registers& registers_table() {
  static const Registers t;
  return t;
}

SimExecutor find_register(SimExecutor executor, uintptr_t number) {
  const std::vector<RegisterFusion>& v = registers_table().fusions;
  const RegisterFusion key{executor, {}};
  const auto it = std::lower_bound(v.begin(), v.end(), key);
  return it != v.end() && it->executor == executor && number < 8 ? it->by_number[number] : nullptr;
}

SimExecutor find(const std::vector<Fusion>& v, SimExecutor executor, SimOperandAccess routine) {
  const Fusion key{executor, routine, nullptr};
  const auto it = std::lower_bound(v.begin(), v.end(), key);
  return it != v.end() && it->executor == executor && it->routine == routine ? it->fused : nullptr;
}

}  // namespace

SimExecutor fused_executor(SimExecutor executor, SimOperandAccess access, SimOperandAccess write_access) {
  const Reads& t = table();
  if (SimExecutor f = find(t.fusions, executor, access)) return f;
  if (SimExecutor f = find(t.writes, executor, write_access)) return f;
  // A register form's access word is its register number.
  if (SimExecutor f = find_register(executor, reinterpret_cast<uintptr_t>(access))) return f;
  return executor;
}

}  // namespace wv513f3
