#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void instruction_statement(AsmRun&, uint32_t) {}
}  // namespace qasm::fe
