#include "debugger/core/exec/program_counter.h"

#include "debugger/engine/registers/register_cache.h"

namespace {
inline constexpr uint32_t kRegPc = 0x0006, kRegPcb = 0x0008;
}  // namespace

int read_program_counter(uint32_t* out) {
  uint32_t pc = 0, pcb = 0;
  if (reg_read(kRegPc, &pc) != 0 || reg_read(kRegPcb, &pcb) != 0) return -1;
  *out = (pcb << 16) | (pc & 0xFFFF);
  return 0;
}
