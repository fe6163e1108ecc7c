#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void dir_section(AsmRun&, uint32_t, uint32_t) {}
void dir_location(AsmRun&, uint32_t, uint32_t) {}
}  // namespace qasm::fe
