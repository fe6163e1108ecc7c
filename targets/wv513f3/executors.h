// The executors of words 1-4, by family and variant slot: the
// undefined-instruction trap is built here; every other family is named
// by its row in kBuiltExecutors as it is built, and resolves to the
// placeholder until then. A row gives the routine of each slot the
// family's records use (slot = executor variant: 0 plain, 1 after 0x11,
// 2 after 0x10, 3 after both); slots no record uses stay null.
#pragma once

#include <array>
#include <cstdint>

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
};

constexpr ExecutorRow same_routine(Exec family, SimExecutor x) { return {family, {x, x, x, x}}; }

// The families whose routines exist; a later executor joins by its row.
inline constexpr ExecutorRow kBuiltExecutors[] = {
    same_routine(Exec::kUndefined, SimExecUndefined),
};

namespace detail {
struct ExecutorSlots {
  SimExecutor slot[kVariantCount];
};
constexpr std::array<ExecutorSlots, kExecFamilyCount> executor_array() {
  std::array<ExecutorSlots, kExecFamilyCount> a{};
  for (ExecutorSlots& s : a)
    for (SimExecutor& x : s.slot) x = execute_placeholder;
  for (SimExecutor& x : a[static_cast<int>(Exec::kNone)].slot) x = nullptr;
  for (const ExecutorRow& r : kBuiltExecutors)
    for (int i = 0; i < kVariantCount; ++i) a[static_cast<int>(r.family)].slot[i] = r.slot[i];
  return a;
}
}  // namespace detail

// The routine of every family and slot.
inline constexpr std::array<detail::ExecutorSlots, kExecFamilyCount> kExecutors = detail::executor_array();

constexpr SimExecutor executor_of(Exec family, int slot) { return kExecutors[static_cast<int>(family)].slot[slot]; }

}  // namespace wv513f3
