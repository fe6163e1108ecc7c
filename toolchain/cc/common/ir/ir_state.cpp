/*
 * Binds an IrState to the run's pools and phase and makes its records in the perm pool;
 * ir_state_bind must run before ir_new_record, which follows the pools pointer without testing it.
 */
#include "toolchain/cc/common/ir/ir_state.h"

#include <cstdio>
#include <cstring>

#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"

namespace cc {

void ir_state_bind(IrState& ir, Pools& pools, const PhaseState& phase, const std::string& program) {
  ir.pools = &pools;
  ir.phase = &phase;
  ir.program = program;
}

IrRecord* ir_new_record(IrState& ir, uint8_t kind, uint8_t data_kind, size_t size) {
  auto* r = static_cast<IrRecord*>(perm_zalloc_host(*ir.pools, size));
  r->kind = kind;
  r->data_kind = data_kind;
  // Raised before it is stored, so the first record gets 1.
  r->serial = ++ir.serial;
  return r;
}

void ir_internal_error(const IrState& ir, uint32_t code) {
  if (ir.phase) print_phase_name(*ir.phase, stdout);
  internal_error(ir.program, code);
}

}  // namespace cc
