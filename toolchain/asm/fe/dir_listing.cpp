#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void dir_heading(AsmRun&, uint32_t, uint32_t) {}
void dir_form(AsmRun&, uint32_t, uint32_t) {}
void dir_list(AsmRun&, uint32_t, uint32_t) {}
void dir_page(AsmRun&, uint32_t, uint32_t) {}
void dir_space(AsmRun&, uint32_t, uint32_t) {}
}  // namespace qasm::fe
