#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void dir_equ(AsmRun&, uint32_t, uint32_t) {}
void dir_reg(AsmRun&, uint32_t, uint32_t) {}
void dir_declare(AsmRun&, uint32_t, uint32_t) {}
}  // namespace qasm::fe
