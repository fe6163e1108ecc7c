// DBNZ Ri and DWBNZ RWi, the loops of compiled code: the register
// decremented, the branch marks, the transfer and the flags as the
// operand form (exec_operand_alu.h) gives them, without its general
// operand path. A register is never watched, so that only the branch
// trace sends an execution the long way, the operand form itself, tested
// before anything changes and reached by a tail call. Whatever e and the
// machine hold is read before the register is stored, as a store of
// bytes could change it for all the compiler knows.
#pragma once

#include <cstdint>
#include <cstring>

#include "targets/wv513f3/exec_operand_alu.h"
#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::loops {

template <int Width>
struct DecrementRegisterBranch {
  static_assert(Width == 8 || Width == 16);
  using Operand = operands::Reg<Width>;
  using LongWay = operands::DecrementBranch<Width, Operand>;

  template <bool NoFlags>
  [[gnu::noinline, gnu::cold]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    return LongWay::template run<NoFlags>(m, e);
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    if (m->run.trace_control & kTraceBranches) [[unlikely]]
      return in_full<NoFlags>(m, e);
    constexpr uint32_t kBytes = Width / 8;
    const auto number = static_cast<uint32_t>(e->access.reg);
    uint8_t* const place = m->cpu.register_bank + (Width == 8 ? 8 + number : 2 * number);
    uint32_t old = 0;
    std::memcpy(&old, place, kBytes);
    const uint32_t r = (old - 1) & WidthBits<Width>::mask;
    // r is 0 exactly when the register held 1.
    const bool taken = old != 1;
    SimMemoryCell* const cell = m->run.current_cell;
    cell->marks |= kMarkBranchExecuted | (taken ? kMarkBranchTaken : kMarkBranchNotTaken);
    m->run.current_cell = taken ? e->target_cell : e->next_cell;
    const auto cycles = static_cast<uint32_t>(taken ? e->cycles : e->cycles_not_taken);
    LongWay::template store_decrement_flags<NoFlags>(m->cpu, old, r);
    std::memcpy(place, &r, kBytes);
    return cycles;
  }
};

}  // namespace wv513f3::loops
