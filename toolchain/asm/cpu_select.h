// The target core chosen from the chip's CPU type, and the flags the
// chip's name carries.
#pragma once

#include <optional>
#include <string>

#include "toolchain/asm/run_context.h"

namespace qasm {

// The start-up defaults: core kind 3, branch-size optimisation and its
// warning on, floating-point type.
void cpu_defaults(CpuState& cpu);

// The chip-name analysis, then the core kind from the CPU
// type (nullopt when the chip has no CPU-information record). A chip
// without a record, or a type that names no core, is fatal 860.
void cpu_set_core(AsmRun& run, const std::optional<std::string>& cpu_type);

// The chip-name flags alone (used by cpu_set_core; exposed for tests).
void analyse_chip_name(CpuState& cpu);

}  // namespace qasm
