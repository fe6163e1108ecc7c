// Executors made for one operand routine: the hot executors of memory
// forms (loads and stores of A, the arithmetic and logic into A) as
// instances whose operand access is the routine itself in line, in place
// of the call through the entry; and those of register forms made for
// one register number. The decode looks its executor and
// routine up here once and keeps the instance it finds; the entry's
// routines stay as they were, so that everything else that reads them
// sees the same entry.
#pragma once

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// The executor that does what executor does with the entry's read routine
// (access) or write routine (write_access) in line, or for a register
// form (whose access word is its register number) with the register fixed;
// executor itself when there is none for the pair.
SimExecutor fused_executor(SimExecutor executor, SimOperandAccess access, SimOperandAccess write_access);

}  // namespace wv513f3
