#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void FMAsetup_register(AsmRun&) {}
void FOPsetup_operand(AsmRun&) {}
}  // namespace qasm::fe
